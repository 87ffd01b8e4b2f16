// SPDX-License-Identifier: MIT
// The window's own script, written into the page (both the site's page and
// the one-file page) before the window, so that the window works from its
// first paint, before the program is there: it moves the focus with Tab and
// the arrows as a desktop window does, keeps every press on a key and every
// edit of a text field in order until the program takes them
// (DentakuWindow.live, from page.js), and, once the window is there
// (DentakuWindow.start, written after it), scales it to the screen. Presses
// made early and presses made later reach the program by the same function,
// in the order the user made them. While the program is not there the page
// says so, after a short while, outside the window; if it cannot start, the
// page says so and offers to try again. The page's marks (performance.mark)
// show where its start goes: on a site, dentaku-module-compiled and
// dentaku-compiled (site.js: the WebAssembly compiled, then instantiated);
// dentaku-runtime-ready (the static initialisers run), dentaku-form-created
// (page.js: the program's window begun), dentaku-adopted (the window adopted
// and shown), dentaku-live (what was kept taken).

/* exported DentakuWindow */
/* exported Module */

var Module = typeof Module == "undefined" ? {} : Module;

var DentakuWindow = (function() {
  "use strict";
  var SLOW = 1000;     // a start this fast shows no word of it
  var GIVE_UP = 60000; // no program by then: it is not coming
  var kept = [];
  var take = null;
  var failed = false;

  // The window's client area that target is in, or null.
  function ClientOf(target) {
    return target && target.closest ? target.closest("#dentaku .client") : null;
  }

  // Tab goes round the controls, as in a desktop window; on a key the arrows
  // walk the same order, Right and Down forward, Left and Up back (on the
  // display they move its cursor, as the browser does).
  var ARROWS = {ArrowRight : 1, ArrowDown : 1, ArrowLeft : -1, ArrowUp : -1};
  document.addEventListener("keydown", function(event) {
    var client = ClientOf(event.target);
    if (!client || event.altKey || event.ctrlKey || event.metaKey)
      return;
    var arrow = event.target.tagName == "BUTTON" ? ARROWS[event.key] : undefined;
    if (!arrow && event.key != "Tab")
      return;
    var controls = Array.prototype.slice.call(client.querySelectorAll("input, button"));
    var at = controls.indexOf(event.target), to;
    if (arrow) {
      to = controls[(at + arrow + controls.length) % controls.length];
    } else {
      // Within the order the browser's own Tab serves; only the ends wrap.
      var first = controls[0], last = controls[controls.length - 1];
      to = event.shiftKey ? (event.target == first ? last : null)
                          : (event.target == last ? first : null);
      if (!to)
        return;
    }
    event.preventDefault();
    to.focus();
    if (to.select)
      to.select();
  });

  // What the user did, in order: {key} for a press on a key (a click, a tap,
  // Enter or Space), {field, edit, text} for an edit of a text field, which
  // waits as long as the program is not there, the field unchanged.
  document.addEventListener("click", function(event) {
    var key = ClientOf(event.target) && event.target.closest("button");
    if (!key)
      return;
    if (take)
      take({key : key});
    else
      kept.push({key : key});
  });
  // The edits as the browser's editing commands make them again.
  var COMMANDS = {
    insertText : "insertText",
    insertReplacementText : "insertText",
    insertFromPaste : "insertText",
    insertFromDrop : "insertText",
    deleteContentBackward : "delete",
    deleteWordBackward : "delete",
    deleteSoftLineBackward : "delete",
    deleteHardLineBackward : "delete",
    deleteByCut : "delete",
    deleteContentForward : "forwardDelete",
    deleteWordForward : "forwardDelete",
    deleteSoftLineForward : "forwardDelete",
    deleteHardLineForward : "forwardDelete"
  };
  function Field(event) {
    var field = event.target;
    return !take && ClientOf(field) && field.tagName == "INPUT" && !event.isComposing ? field
                                                                                      : null;
  }
  function KeepEdit(field, type, text) {
    if (COMMANDS[type])
      kept.push({field : field, edit : COMMANDS[type], text : text || ""});
  }
  // A paste's text is on the clipboard event, not always on its edit.
  document.addEventListener("paste", function(event) {
    var field = Field(event);
    if (!field)
      return;
    event.preventDefault();
    KeepEdit(field, "insertText", event.clipboardData.getData("text"));
  });
  document.addEventListener("beforeinput", function(event) {
    var field = Field(event);
    if (!field || !event.cancelable)
      return;
    event.preventDefault();
    var text = event.data;
    if (text == null && event.dataTransfer)
      text = event.dataTransfer.getData("text");
    KeepEdit(field, event.inputType, text);
  });
  // An edit that came without a beforeinput it could stop (an editing
  // command in Firefox) is kept all the same, and undone.
  document.addEventListener("input", function(event) {
    var field = Field(event);
    if (!field)
      return;
    KeepEdit(field, event.inputType, event.data);
    field.value = field.defaultValue;
  });

  // The program is there: what was kept goes to it in order, at once, then
  // every press as it comes. An edit is made again as the user's editing
  // makes it, on the text the program shows: the first control's text is
  // selected at the start, as the program shows it, so that an edit before
  // any press replaces it. The focus ends where the user left it, unless a
  // box has it.
  function Live(handler) {
    performance.mark("dentaku-adopted");
    take = handler;
    clearTimeout(slow);
    clearTimeout(late);
    if (!failed)
      Say(null);
    var focused = document.activeElement;
    var first = document.querySelector("#dentaku .client input, #dentaku .client button");
    var pressed = false;
    kept.splice(0).forEach(function(done) {
      if (!done.field) {
        pressed = true;
        return handler(done);
      }
      done.field.focus();
      if (!pressed && done.field == first)
        done.field.select();
      pressed = true;
      document.execCommand(done.edit, false, done.text);
    });
    if (focused && focused != document.activeElement && !document.querySelector("dialog[open]"))
      focused.focus();
    performance.mark("dentaku-live");
    document.dispatchEvent(new Event("dentaku-live"));
  }

  // The word outside the window: null (none), "slow" or "failed".
  function Say(state) {
    var status = document.getElementById("dentaku-status");
    if (!status)
      return;
    status.hidden = !state;
    status.dataset.state = state || "";
    status.dataset.since = Math.round(performance.now());
    status.querySelectorAll("[data-when]")
        .forEach(function(part) { part.hidden = part.dataset.when != state; });
  }
  function Fail() {
    if (take)
      return;
    failed = true;
    clearTimeout(slow);
    clearTimeout(late);
    Say("failed");
  }
  var slow = setTimeout(function() { Say("slow"); }, SLOW);
  var late = setTimeout(Fail, GIVE_UP);
  // The program's script not loaded, or the program stopped before it was live.
  window.addEventListener("error", function(event) {
    if (event.target && event.target.tagName == "SCRIPT")
      Fail();
  }, true);
  var abort = Module.onAbort, ready = Module.onRuntimeInitialized;
  Module.onAbort = function(what) {
    Fail();
    if (abort)
      abort(what);
  };
  Module.onRuntimeInitialized = function() {
    performance.mark("dentaku-runtime-ready");
    if (ready)
      ready();
  };

  // The window and the word outside it are there. The window scales as a
  // whole to fit a narrow screen (a phone's), and on a touch screen grows to
  // fill it; its keys never move against each other. The boxes take the same
  // scale (--window-scale).
  function Start() {
    var root = document.getElementById("dentaku"), frame = root.querySelector(".form");
    var width = frame.offsetWidth, height = frame.offsetHeight;
    var coarse = window.matchMedia("(pointer: coarse)");
    function Fit() {
      var scale = Math.min((window.innerWidth - 8) / width, (window.innerHeight - 8) / height);
      if (scale > 1 && !coarse.matches)
        scale = 1;
      scale = Math.max(scale, 0.25);
      frame.style.transform = scale == 1 ? "" : "scale(" + scale + ")";
      root.style.width = Math.ceil(width * scale) + "px";
      root.style.height = Math.ceil(height * scale) + "px";
      document.documentElement.style.setProperty("--window-scale", coarse.matches ? scale : 1);
    }
    Fit();
    window.addEventListener("resize", Fit);
    document.getElementById("dentaku-retry")
        .addEventListener("click", function() { location.reload(); });
    if (failed || Module.startFailed)
      Fail();
  }

  return {start : Start, live : Live, fail : Fail};
})();
