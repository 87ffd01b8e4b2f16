// SPDX-License-Identifier: MIT
// The site's start, written into the head of its page: the WebAssembly is
// fetched at once, while the script that compiles it loads, and once: that
// script is handed this very fetch. Once the window is live, the service
// worker (sw.js) is registered to keep the site's files for the visits
// without a network, and the WebAssembly goes into its cache from this fetch,
// so that a first visit downloads it once.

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
  function FromBytes(response, imports) {
    return response.arrayBuffer().then(function(
        bytes) { return WebAssembly.instantiate(bytes, imports); });
  }
  document.addEventListener("dentaku-live", function() {
    if (!("serviceWorker" in navigator))
      return;
    var kept = Promise.resolve();
    var version = document.querySelector("meta[name=dentaku-version]").content;
    if (!navigator.serviceWorker.controller && window.caches) {
      kept = Promise.all([ wasm, caches.open("dentaku-" + version) ])
                 .then(function(both) { return both[1].put("index.wasm", both[0]); });
    }
    kept.catch(function() {}).then(function() { navigator.serviceWorker.register("sw.js"); });
  });
  return {
    instantiateWasm : function(imports, instantiated) {
      wasm.then(function(response) {
            // A host that gives .wasm another type than application/wasm
            // still works, compiling once the whole file is there. The
            // response itself stays unread, for the service worker's cache.
            if (!WebAssembly.instantiateStreaming)
              return FromBytes(response.clone(), imports);
            return WebAssembly.instantiateStreaming(response.clone(), imports)
                .catch(function() { return FromBytes(response.clone(), imports); });
          })
          .then(function(result) {
            performance.mark("dentaku-compiled");
            instantiated(result.instance, result.module);
          }, Fail);
      return {};
    }
  };
})();
