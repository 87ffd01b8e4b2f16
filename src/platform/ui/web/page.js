// SPDX-License-Identifier: MIT
// The page's JavaScript, given to emscripten as a library (--js-library):
// kept small and free of any framework, it adopts the window the page was
// built with (pagegen.py), each element found by its control's
// name, and answers the C++ side's calls (page.h); the page calls back into
// C++ once per event: a press on a key (_DentakuPageClicked(form, index),
// form being the form's element), which the window's own script
// (window.js) hands over, those made before the program was live first, and
// the closing of a box (_DentakuPageBoxClosed). Elements are named by their
// place in the page's list; texts cross in UTF-8. The page's look is the
// shell's style sheet (shell.html).

/* global mergeInto, LibraryManager, UTF8ToString, HEAPU8 */
/* global _DentakuPageClicked, _DentakuPageBoxClosed, DentakuPage, DentakuWindow */

mergeInto(LibraryManager.library, {
  // The page's elements, and one decoder and one encoder for the display's
  // texts, which cross on every press.
  $DentakuPage : {
    elements : [],
    keys : null, // each key's form and index, by its element
    box : null,
    returnFocus : null,
    shown : false,
    caretAtEnd : [], // the text fields whose caret goes to their end when the window shows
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

  DentakuPageAdoptForm__deps : [ "$DentakuPage" ],
  DentakuPageAdoptForm : function(name, title) {
    performance.mark("dentaku-form-created"); // the program has started its window
    var frame = document.getElementById(UTF8ToString(name));
    if (!frame || !frame.classList.contains("form"))
      return -1;
    document.title = UTF8ToString(title);
    return DentakuPage.add(frame);
  },

  DentakuPageAdoptControl__deps : [ "$DentakuPage" ],
  DentakuPageAdoptControl : function(form, isEdit, name, index) {
    var frame = DentakuPage.elements[form];
    var control = document.getElementById(UTF8ToString(name));
    if (!control || !frame.contains(control) || control.tagName != (isEdit ? "INPUT" : "BUTTON"))
      return -1;
    if (isEdit) {
      // Where the text left once the selection is deleted fills the limit (a
      // longer text of the program's), what the user types or pastes over the
      // selection is cut to nothing, and the selection is deleted all the same;
      // Firefox would leave it.
      control.addEventListener("beforeinput", function(event) {
        var start = control.selectionStart, end = control.selectionEnd;
        if (!event.cancelable || !/^insert/.test(event.inputType) || event.data === "" ||
            start == end || control.value.length - (end - start) < control.maxLength)
          return;
        event.preventDefault();
        control.setRangeText("", start, end, "end");
        control.dispatchEvent(new Event("input", {bubbles : true}));
      });
    } else {
      if (!DentakuPage.keys)
        DentakuPage.keys = new Map();
      DentakuPage.keys.set(control, {form : form, index : index});
    }
    return DentakuPage.add(control);
  },

  DentakuPageShowForm__deps : [ "$DentakuPage" ],
  DentakuPageShowForm : function(form, element) {
    var frame = DentakuPage.elements[form];
    // The first control has had the focus since the page showed, unless the
    // user has moved it already. The page is built with it focused and its
    // text selected as here: only what differs is set again (focusing and
    // selecting cost a layout, in WebKit a few milliseconds of the start).
    var control = DentakuPage.elements[element];
    var focused = document.activeElement, selected = null;
    if (control && (focused == control || !frame.contains(focused))) {
      if (focused != control)
        control.focus();
      if (control.select) {
        selected = control;
        if (focused != control || control.selectionStart != 0 ||
            control.selectionEnd != control.value.length)
          control.select();
      }
    }
    DentakuPage.caretAtEnd.forEach(function(field) {
      if (field != selected)
        field.setSelectionRange(field.value.length, field.value.length);
    });
    DentakuPage.caretAtEnd = [];
    DentakuPage.shown = true;
    // What the user pressed before, then every press as it comes (window.js).
    DentakuWindow.live(function(done) {
      var key = DentakuPage.keys && DentakuPage.keys.get(done.key);
      if (key)
        _DentakuPageClicked(key.form, key.index);
    });
  },

  DentakuPageRemove__deps : [ "$DentakuPage" ],
  DentakuPageRemove : function(element) { DentakuPage.elements[element].remove(); },

  DentakuPageSetValue__deps : [ "$DentakuPage" ],
  DentakuPageSetValue : function(element, utf8, length, userLimit) {
    var control = DentakuPage.elements[element], text = DentakuPage.text(utf8, length);
    // The browser never cuts the value a script sets, and gives the user's
    // typing the room maxlength leaves once the selection is deleted: none
    // in a longer text of the program's, however much of it is selected.
    control.maxLength = userLimit;
    // Before the window shows, a text field keeps the text the page was built
    // with when it is this one, and its caret goes to the end when the window
    // shows, unless it is selected then (each costs WebKit a layout).
    if (!DentakuPage.shown && control.value == text) {
      if (DentakuPage.caretAtEnd.indexOf(control) < 0)
        DentakuPage.caretAtEnd.push(control);
      return;
    }
    DentakuPage.caretAtEnd = DentakuPage.caretAtEnd.filter(function(c) { return c != control; });
    control.value = text;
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

  DentakuPageLowerCase : function(utf8, size) {
    var lowered = UTF8ToString(utf8).toLowerCase();
    return new TextEncoder().encodeInto(lowered, HEAPU8.subarray(utf8, utf8 + size)).written;
  }
});
