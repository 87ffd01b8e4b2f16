// SPDX-License-Identifier: MIT
// The site's service worker: keeps the site's files in a cache named for the
// version, so that the page opens and computes without a network once it has
// been visited. A new version (a new sw.js, which the browser compares on each
// visit) fills its own cache, takes over at once and drops the older ones.
// It is registered once the page is live, and the page has put in its cache
// what it already downloaded (the WebAssembly): the rest comes through the
// browser's HTTP cache, asked again of the server only to confirm it is
// current, so that a first visit downloads each file once.
"use strict";

const VERSION = "@PROJECT_VERSION@";
const CACHE = "dentaku-" + VERSION;
// What the page needs to open and compute, and the manifest's icon the browser
// asks for with it (the tab's icon is inside the page); the larger icons are
// kept as they are asked for.
// The site's folder is its page, kept once under both names.
const FILES = [
  [ "index.html", "./" ], [ "index.js" ], [ "index.wasm" ], [ "manifest.webmanifest" ],
  [ "icon-192.png" ]
];

async function Keep(cache, names) {
  if (await cache.match(names[0]))
    return;
  const response = await fetch(names[0], {cache : "no-cache"});
  if (!response.ok)
    throw new Error(names[0] + ": " + response.status);
  for (const name of names.slice(1))
    await cache.put(name, response.clone());
  await cache.put(names[0], response);
}

async function Install() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map((names) => Keep(cache, names)));
  await self.skipWaiting();
}

async function Activate() {
  for (const name of await caches.keys())
    if (name.startsWith("dentaku-") && name !== CACHE)
      await caches.delete(name);
  await self.clients.claim();
}

// The site's own files from the cache, whatever the query (a file is looked up
// by its address without one); one of them not there yet (an icon) is kept
// once fetched; anything else from the network.
async function Answer(request) {
  const url = new URL(request.url);
  url.search = "";
  const cache = await caches.open(CACHE);
  const cached = await cache.match(url.href);
  if (cached)
    return cached;
  const response = await fetch(request);
  if (response.ok && url.origin === self.location.origin && /\.(png|svg)$/.test(url.pathname))
    await cache.put(url.href, response.clone());
  return response;
}

self.addEventListener("install", (event) => event.waitUntil(Install()));
self.addEventListener("activate", (event) => event.waitUntil(Activate()));
self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET")
    event.respondWith(Answer(event.request));
});
