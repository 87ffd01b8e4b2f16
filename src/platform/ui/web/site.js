// SPDX-License-Identifier: MIT
// The site's start, written into the head of its page: the WebAssembly is
// fetched and compiled at once, while the page is parsed and the script that
// runs it loads (the compiling no longer waits on that script), and fetched
// once: that script is handed the module compiled from this very fetch, and
// only instantiates it. Once the window is live, the service
// worker (sw.js) is registered to keep the site's files for the visits
// without a network, and what the page has fetched goes into its cache (the
// WebAssembly from this fetch), so that a first visit downloads each file once.

/* exported Module */
/* global DentakuWindow */

var Module = (function() {
  "use strict";
  var wasm = fetch("index.wasm").then(function(response) {
    if (!response.ok)
      throw new Error("index.wasm: " + response.status);
    return response;
  });
  function Fail(error) {
    Module.startFailed = error;
    if (typeof DentakuWindow != "undefined")
      DentakuWindow.fail();
  }
  // Said as soon as it fails, whether the script is there yet or not.
  wasm.catch(Fail);
  // Compiled as it arrives. A host that gives .wasm another type than
  // application/wasm still works, compiling once the whole file is there.
  // The response itself stays unread, for the service worker's cache.
  function FromBytes(response) {
    return response.arrayBuffer().then(function(bytes) { return WebAssembly.compile(bytes); });
  }
  var compiled = wasm.then(function(response) {
    var module = WebAssembly.compileStreaming
                     ? WebAssembly.compileStreaming(response.clone())
                           .catch(function() { return FromBytes(response.clone()); })
                     : FromBytes(response.clone());
    return module.then(function(module) {
      performance.mark("dentaku-module-compiled");
      return module;
    });
  });
  compiled.catch(Fail);
  // What the page has already fetched goes into the worker's cache: the
  // WebAssembly from this fetch, the other files from the browser's HTTP
  // cache as the page has them (one it never asked for, from the network: the
  // worker would fetch it all the same). The page itself is asked for at the
  // address it was loaded from (the folder's or index.html), the one the
  // HTTP cache knows, and kept under both.
  // Each as [the address it is fetched from, the names it is kept under].
  var FETCHED = [
    [ location.href.split("#")[0], [ "index.html", "./" ] ], [ "index.js", [ "index.js" ] ],
    [ "manifest.webmanifest", [ "manifest.webmanifest" ] ], [ "icon-192.png", [ "icon-192.png" ] ]
  ];
  function Keep(cache, file) {
    return fetch(file[0], {cache : "force-cache"})
        .then(function(response) {
          if (!response.ok)
            return;
          return Promise.all(
              file[1].map(function(name) { return cache.put(name, response.clone()); }));
        })
        .catch(function() {});
  }
  document.addEventListener("dentaku-live", function() {
    if (!("serviceWorker" in navigator))
      return;
    var kept = Promise.resolve();
    var version = document.querySelector("meta[name=dentaku-version]").content;
    if (!navigator.serviceWorker.controller && window.caches) {
      kept = caches.open("dentaku-" + version).then(function(cache) {
        return Promise.all([
          wasm.then(function(response) { return cache.put("index.wasm", response); })
        ].concat(FETCHED.map(function(file) { return Keep(cache, file); })));
      });
    }
    // A registration that fails (the page left while sw.js loads, the network
    // gone) changes nothing the user has: the page works without its worker,
    // and the next visit registers it again.
    kept.catch(function() {})
        .then(function() { return navigator.serviceWorker.register("sw.js"); })
        .catch(function() {});
  });
  return {
    instantiateWasm : function(imports, instantiated) {
      compiled
          .then(function(module) {
            return WebAssembly.instantiate(module, imports)
                .then(function(instance) { return {instance : instance, module : module}; });
          })
          .then(function(result) {
            performance.mark("dentaku-compiled");
            instantiated(result.instance, result.module);
          }, Fail);
      return {};
    }
  };
})();
