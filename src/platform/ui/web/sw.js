// SPDX-License-Identifier: MIT
// The site's service worker: keeps the site's files in a cache named for the
// version, so that the page opens and computes without a network once it has
// been visited. A new version (a new sw.js, which the browser compares on each
// visit) fills its own cache, takes over at once and drops the older ones.
"use strict";

const VERSION = "@PROJECT_VERSION@";
const CACHE = "dentaku-" + VERSION;
const FILES = [
  "./", "index.html", "index.js", "index.wasm", "manifest.webmanifest", "icon-192.png",
  "icon-512.png", "icon-maskable.png"
];

// Each file from the network, asked for with the version in its query so that
// no cache on the way gives the previous version's, and kept under its own name.
async function Keep(cache, file) {
  const response = await fetch(new Request(file + "?v=" + VERSION, {cache : "reload"}));
  if (!response.ok)
    throw new Error(file + ": " + response.status);
  await cache.put(file, response);
}

async function Install() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map((file) => Keep(cache, file)));
  await self.skipWaiting();
}

async function Activate() {
  for (const name of await caches.keys())
    if (name.startsWith("dentaku-") && name !== CACHE)
      await caches.delete(name);
  await self.clients.claim();
}

// The site's own files from the cache, whatever the query (a file is looked up
// by its address without one), anything else from the network.
async function Answer(request) {
  const url = new URL(request.url);
  url.search = "";
  const cached = await (await caches.open(CACHE)).match(url.href);
  return cached || fetch(request);
}

self.addEventListener("install", (event) => event.waitUntil(Install()));
self.addEventListener("activate", (event) => event.waitUntil(Activate()));
self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET")
    event.respondWith(Answer(event.request));
});
