// SPDX-License-Identifier: MIT
// The window's own script, written into the page (both the site's page and
// the one-file page) before the window, so that the window works from its
// first paint, before the program is there: it moves the focus with Tab and
// the arrows as a desktop window does, keeps every press on a key, and each
// text field's text as the user edits it between presses, in order until the
// program takes them (DentakuWindow.live, from page.js), and, once the window
// is there (DentakuWindow.start, written after it), shows it as the program
// starts it and scales it to the screen. Presses made early and presses made
// later reach the program by the same function, in the order the user made
// them; a text typed early shows as it is typed, and is the program's once
// it is live. While the program is not there the page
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
  var FINGER = 44;     // CSS pixels: the height of a control a finger presses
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
  // Enter or Space), {field, value, start, end} for a text field as the user
  // left it by editing it (typing, pasting, dropping, deleting): before the
  // program is there a field is a plain one, which shows what is typed as it
  // is typed, and only its last text after each press is kept.
  document.addEventListener("click", function(event) {
    var key = ClientOf(event.target) && event.target.closest("button");
    if (!key)
      return;
    if (take)
      take({key : key});
    else
      kept.push({key : key});
  });
  document.addEventListener("input", function(event) {
    var field = event.target;
    if (take || !ClientOf(field) || field.tagName != "INPUT")
      return;
    var last = kept[kept.length - 1];
    if (!last || last.field != field)
      kept.push(last = {field : field});
    last.value = field.value;
    last.start = field.selectionStart;
    last.end = field.selectionEnd;
  });

  // The program is there: what was kept goes to it in order, at once, then
  // every press as it comes. A field's text as the user left it becomes the
  // program's, at the place the user left it in the order of the presses, so
  // that a key pressed after it reads it. The focus ends where the user left
  // it, unless a box has it.
  function Live(handler) {
    performance.mark("dentaku-adopted");
    take = handler;
    clearTimeout(slow);
    clearTimeout(late);
    failed = false;
    Say(null);
    var focused = document.activeElement, caret = null;
    kept.splice(0).forEach(function(done) {
      caret = done.field ? done : null;
      if (!done.field)
        return handler(done);
      done.field.value = done.value;
    });
    if (focused && focused != document.activeElement && !document.querySelector("dialog[open]"))
      focused.focus();
    if (caret && document.activeElement == caret.field)
      caret.field.setSelectionRange(caret.start, caret.end);
    performance.mark("dentaku-live");
    document.dispatchEvent(new Event("dentaku-live"));
  }

  // The word outside the window: null (none), "slow" or "failed", the window
  // fitted again to leave it room on the screen. A window that failed looks
  // disabled, until a late start makes it live after all.
  var Fit = null;
  function Say(state) {
    var status = document.getElementById("dentaku-status");
    if (!status)
      return;
    status.hidden = !state;
    status.dataset.state = state || "";
    status.dataset.since = Math.round(performance.now());
    status.querySelectorAll("[data-when]")
        .forEach(function(part) { part.hidden = part.dataset.when != state; });
    document.getElementById("dentaku").classList.toggle("failed", state == "failed");
    if (Fit)
      Fit();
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

  // The window and the word outside it are there. The window shows as the
  // program starts it: the control it focuses has the focus, each text
  // field's text selected as the program selects it (pagegen.py writes
  // both). The window scales as a whole to fit a narrow screen (a phone's)
  // with the word outside it, when there is one, below it, and on a touch
  // screen grows to fill it; its keys never move against each other. The
  // boxes take the same scale, the window's width's (--window-scale).
  function Start() {
    var root = document.getElementById("dentaku"), frame = root.querySelector(".form");
    var status = document.getElementById("dentaku-status");
    var width = frame.offsetWidth, height = frame.offsetHeight;
    var coarse = window.matchMedia("(pointer: coarse)");
    var lowest = Math.min.apply(
        null, Array.prototype.map.call(frame.querySelectorAll(".client input, .client button"),
                                       function(c) { return c.offsetHeight; }));
    var focus = root.querySelector("[autofocus]");
    if (focus && !frame.contains(document.activeElement))
      focus.focus();
    root.querySelectorAll("input[data-selection]").forEach(function(field) {
      var range = field.dataset.selection.split(" ");
      field.setSelectionRange(+range[0], +range[1]);
    });
    Fit = function() {
      var below = status.hidden ? 0 : status.offsetHeight + 12;
      var scale =
          Math.min((window.innerWidth - 8) / width, (window.innerHeight - 8 - below) / height);
      if (scale > 1 && !coarse.matches)
        scale = 1;
      scale = Math.max(scale, 0.25);
      // On a touch screen with room to spare below, the window grows taller
      // still, until its lowest key is a finger's height.
      var tall = scale;
      if (coarse.matches)
        tall =
            Math.max(scale, Math.min(FINGER / lowest, (window.innerHeight - 8 - below) / height));
      frame.style.transform = scale == 1 && tall == 1
                                  ? ""
                                  : "scale(" + scale + (tall == scale ? "" : ", " + tall) + ")";
      root.style.width = Math.ceil(width * scale) + "px";
      root.style.height = Math.ceil(height * tall) + "px";
      document.documentElement.style.setProperty("--window-scale", coarse.matches ? scale : 1);
    };
    Fit();
    window.addEventListener("resize", Fit);
    document.getElementById("dentaku-retry")
        .addEventListener("click", function() { location.reload(); });
    if (failed || Module.startFailed)
      Fail();
  }

  return {start : Start, live : Live, fail : Fail};
})();
