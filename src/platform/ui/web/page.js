// SPDX-License-Identifier: MIT
// The page's JavaScript, given to emscripten as a library (--js-library):
// kept small and free of any framework, it builds the elements the
// description asks for and answers the C++ side's calls (page.h); the page
// calls back into C++ once per event: a click on a key
// (_DentakuPageClicked(form, index), form being the form's element) and the
// closing of a box (_DentakuPageBoxClosed). Elements are named by their place
// in the page's list; texts cross in UTF-8. The page's look is the shell's
// style sheet (shell.html); here only the description's own values are set.

/* global mergeInto, LibraryManager, UTF8ToString, HEAPU8 */
/* global _DentakuPageClicked, _DentakuPageBoxClosed, DentakuPage */

mergeInto(LibraryManager.library, {
  // The page's elements, and one decoder and one encoder for the display's
  // texts, which cross on every press.
  $DentakuPage : {
    elements : [],
    box : null,
    returnFocus : null,
    coders : null,
    text : function(utf8, length) {
      return DentakuPage.coder().decoder.decode(HEAPU8.subarray(utf8, utf8 + length));
    },
    coder : function() {
      if (!DentakuPage.coders)
        DentakuPage.coders = {decoder : new TextDecoder(), encoder : new TextEncoder()};
      return DentakuPage.coders;
    },
    add : function(element) {
      DentakuPage.elements.push(element);
      return DentakuPage.elements.length - 1;
    }
  },

  DentakuPageBuildForm__deps : [ "$DentakuPage" ],
  DentakuPageBuildForm : function(caption, title, width, height) {
    document.title = UTF8ToString(title);
    var frame = document.createElement("section");
    frame.className = "form";
    frame.hidden = true;
    frame.style.width = width + "px";
    frame.style.height = height + "px";
    var heading = document.createElement("h1");
    heading.className = "caption";
    heading.textContent = UTF8ToString(caption);
    frame.setAttribute("aria-label", heading.textContent);
    var client = document.createElement("div");
    client.className = "client";
    frame.append(heading, client);
    var root = document.getElementById("dentaku") || document.body;
    root.append(frame);
    // The window scales as a whole to fit a narrow screen (a phone's), and on a
    // touch screen grows to fill it; its keys never move against each other.
    var fit = function() {
      var scale = Math.min((window.innerWidth - 8) / width, (window.innerHeight - 8) / height);
      if (scale > 1 && !window.matchMedia("(pointer: coarse)").matches)
        scale = 1;
      scale = Math.max(scale, 0.25);
      frame.style.transform = scale == 1 ? "" : "scale(" + scale + ")";
      root.style.width = Math.ceil(width * scale) + "px";
      root.style.height = Math.ceil(height * scale) + "px";
    };
    fit();
    window.addEventListener("resize", fit);
    // The arrow keys move the focus from a key to the nearest key that way, as
    // the desktop's buttons do: first one that overlaps it across the way, by
    // distance along it, then any other, by straight distance.
    var arrows =
        {ArrowUp : [ 0, -1 ], ArrowDown : [ 0, 1 ], ArrowLeft : [ -1, 0 ], ArrowRight : [ 1, 0 ]};
    var moveFocus = function(from, way) {
      var box = function(e) {
        return {
          x : e.offsetLeft,
          y : e.offsetTop,
          r : e.offsetLeft + e.offsetWidth - 1,
          b : e.offsetTop + e.offsetHeight - 1
        };
      };
      var t = box(from), gx = (t.x + t.r) >> 1, gy = (t.y + t.b) >> 1;
      var best = null, bestScore = -1;
      client.querySelectorAll("button").forEach(function(button) {
        if (button == from || button.disabled)
          return;
        var c = box(button), px = (c.x + c.r) >> 1, py = (c.y + c.b) >> 1, score;
        if (way[1] && c.x < t.r && t.x < c.r)
          score = Math.abs(py - gy) * 65536 + Math.abs(px - gx);
        else if (way[0] && c.y < t.b && t.y < c.b)
          score = Math.abs(px - gx) * 65536 + Math.abs(py - gy);
        else
          score = 1073741824 + (py - gy) * (py - gy) + (px - gx) * (px - gx);
        if (score > bestScore && best)
          return;
        if ((way[0] && (px - gx) * way[0] > 0) || (way[1] && (py - gy) * way[1] > 0)) {
          best = button;
          bestScore = score;
        }
      });
      if (best)
        best.focus();
    };
    // Tab goes round the controls, as in a desktop window.
    client.addEventListener("keydown", function(event) {
      if (event.altKey || event.ctrlKey || event.metaKey)
        return;
      if (arrows[event.key] && event.target.tagName == "BUTTON") {
        event.preventDefault();
        moveFocus(event.target, arrows[event.key]);
        return;
      }
      if (event.key != "Tab")
        return;
      var controls = client.querySelectorAll("input, button");
      var first = controls[0], last = controls[controls.length - 1];
      var to = event.shiftKey ? (event.target == first ? last : null)
                              : (event.target == last ? first : null);
      if (!to)
        return;
      event.preventDefault();
      to.focus();
      if (to.select)
        to.select();
    });
    return DentakuPage.add(frame);
  },

  DentakuPageAddControl__deps : [ "$DentakuPage" ],
  DentakuPageAddControl : function(form, isEdit, name, caption, left, top, width, height,
                                   accessibleName, accessibleDescription, index) {
    var control = document.createElement(isEdit ? "input" : "button");
    control.id = UTF8ToString(name);
    control.style.left = left + "px";
    control.style.top = top + "px";
    control.style.width = width + "px";
    control.style.height = height + "px";
    control.setAttribute("aria-label", UTF8ToString(accessibleName));
    control.setAttribute("aria-description", UTF8ToString(accessibleDescription));
    if (isEdit) {
      control.type = "text";
      control.autocomplete = "off";
      control.spellcheck = false;
      control.setAttribute("autocapitalize", "off");
      // Once the user shortens a text the program made longer than the limit,
      // the limit comes down with it, never below the user's limit.
      control.addEventListener("input", function() {
        var limit = +control.dataset.userLimit;
        if (control.maxLength > limit && control.value.length < control.maxLength)
          control.maxLength = Math.max(limit, control.value.length);
      });
    } else {
      control.type = "button";
      control.textContent = UTF8ToString(caption);
      control.addEventListener("click", function() { _DentakuPageClicked(form, index); });
    }
    DentakuPage.elements[form].querySelector(".client").append(control);
    return DentakuPage.add(control);
  },

  DentakuPageShowForm__deps : [ "$DentakuPage" ],
  DentakuPageShowForm : function(form, element) {
    // The window the page was built with, drawn but not alive, gives way.
    document.querySelectorAll(".form.picture").forEach(function(picture) { picture.remove(); });
    DentakuPage.elements[form].hidden = false;
    var control = DentakuPage.elements[element];
    if (control) {
      control.focus();
      if (control.select)
        control.select();
    }
  },

  DentakuPageRemove__deps : [ "$DentakuPage" ],
  DentakuPageRemove : function(element) { DentakuPage.elements[element].remove(); },

  DentakuPageSetValue__deps : [ "$DentakuPage" ],
  DentakuPageSetValue : function(element, utf8, length, userLimit) {
    var control = DentakuPage.elements[element];
    control.dataset.userLimit = userLimit;
    control.maxLength = 2147483647;
    control.value = DentakuPage.text(utf8, length);
    control.maxLength = Math.max(userLimit, control.value.length);
    control.setSelectionRange(control.value.length, control.value.length);
  },

  DentakuPageValueUnits__deps : [ "$DentakuPage" ],
  DentakuPageValueUnits : function(element) { return DentakuPage.elements[element].value.length; },

  // At most 3 UTF-8 bytes for each UTF-16 unit; a lone surrogate becomes U+FFFD.
  DentakuPageCopyValue__deps : [ "$DentakuPage" ],
  DentakuPageCopyValue : function(element, buffer, size) {
    var value = DentakuPage.elements[element].value;
    return DentakuPage.coder()
        .encoder.encodeInto(value, HEAPU8.subarray(buffer, buffer + size))
        .written;
  },

  DentakuPageOpenBox__deps : [ "$DentakuPage" ],
  DentakuPageOpenBox : function(isError, title, titleLength, text, textLength) {
    var box = DentakuPage.box;
    if (!box) {
      box = DentakuPage.box = document.createElement("dialog");
      box.className = "box";
      box.setAttribute("role", "alertdialog");
      box.setAttribute("aria-modal", "true");
      box.setAttribute("aria-labelledby", "box-title");
      box.setAttribute("aria-describedby", "box-text");
      box.innerHTML = '<h2 class="caption" id="box-title"></h2>' +
                      '<div class="message"><span class="icon" aria-hidden="true"></span>' +
                      '<p id="box-text"></p></div><div class="buttons">' +
                      '<button type="button">OK</button></div>';
      box.querySelector("button").addEventListener("click", function() { box.close(); });
      box.addEventListener("close", function() { _DentakuPageBoxClosed(); });
      document.body.append(box);
    }
    if (!DentakuPage.returnFocus)
      DentakuPage.returnFocus = document.activeElement;
    box.classList.toggle("error", !!isError);
    box.querySelector("#box-title").textContent = DentakuPage.text(title, titleLength);
    box.querySelector("#box-text").textContent = DentakuPage.text(text, textLength);
    box.showModal();
    box.querySelector("button").focus();
  },

  DentakuPageRestoreFocus__deps : [ "$DentakuPage" ],
  DentakuPageRestoreFocus : function() {
    if (DentakuPage.returnFocus && DentakuPage.returnFocus.focus)
      DentakuPage.returnFocus.focus();
    DentakuPage.returnFocus = null;
  },

  DentakuPageLowerCaseAfterFirst : function(utf8, size) {
    var text = Array.from(UTF8ToString(utf8));
    var lowered = text.slice(0, 1).join("") + text.slice(1).join("").toLowerCase();
    return new TextEncoder().encodeInto(lowered, HEAPU8.subarray(utf8, utf8 + size)).written;
  }
});
