// SPDX-License-Identifier: MIT
// The page's side of the web backend: the calculator's window and its
// controls made as HTML elements from the window description, and the modal
// boxes. The C++ side (platform/ui/web) calls these; nothing here knows the
// calculator. No framework; nothing is fetched.
"use strict";
var dentaku = (function () {
  var windowElement = document.getElementById("window");
  var client = document.getElementById("client");
  var box = document.getElementById("box");
  var size = { width: 0, height: 0 };

  // The window scaled as a whole: down to fit a small screen, and up to fill
  // a phone's width; on a desktop at its own pixels.
  function Fit() {
    var width = size.width + 2;
    var height = size.height + 23 + 2 + 16;
    var scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    if (window.innerWidth >= 480 || scale < 1)
      scale = Math.min(scale, 1);
    scale = Math.min(scale, 2);
    windowElement.style.transform = scale === 1 ? "" : "scale(" + scale + ")";
  }

  // desc: { caption, width, height, title }: the form's client size in pixels.
  function CreateForm(desc) {
    document.getElementById("caption").textContent = desc.caption;
    if (desc.title)
      document.title = desc.title;
    size = { width: desc.width, height: desc.height };
    client.style.width = desc.width + "px";
    client.style.height = desc.height + "px";
    windowElement.hidden = false;
    Fit();
    return windowElement;
  }

  // desc: { kind: "edit" | "button", name, x, y, width, height, caption,
  // accessibleName, accessibleDescription, tabIndex, maxLength, onClick }.
  function CreateControl(desc) {
    var element;
    if (desc.kind === "edit") {
      element = document.createElement("input");
      element.type = "text";
      element.spellcheck = false;
      element.autocomplete = "off";
      if (desc.maxLength)
        element.maxLength = desc.maxLength;
    } else {
      element = document.createElement("button");
      element.type = "button";
      element.textContent = desc.caption || "";
      if (desc.onClick)
        element.addEventListener("click", function () { desc.onClick(desc.name); });
    }
    element.id = desc.name;
    element.style.left = desc.x + "px";
    element.style.top = desc.y + "px";
    element.style.width = desc.width + "px";
    element.style.height = desc.height + "px";
    element.tabIndex = desc.tabIndex || 0;
    if (desc.accessibleName)
      element.setAttribute("aria-label", desc.accessibleName);
    if (desc.accessibleDescription)
      element.setAttribute("aria-description", desc.accessibleDescription);
    client.appendChild(element);
    return element;
  }

  // A modal box: kind "error" (with the error icon) or "message"; title and
  // text as plain text, never markup. Resolves when OK, Enter or Escape closes
  // it; focus goes back to the element that had it. While it is open the
  // page outside it is inert (showModal).
  function ShowBox(kind, title, text) {
    var before = document.activeElement;
    document.getElementById("box-title").textContent = title;
    document.getElementById("box-text").textContent = text;
    // An SVG element has no hidden property: its style says whether it shows.
    document.getElementById("box-icon").style.display = kind === "error" ? "" : "none";
    return new Promise(function (resolve) {
      var ok = document.getElementById("box-ok");
      function Ok() {
        box.close();
      }
      // Escape closes the dialog itself; OK closes it here; either way once.
      function Closed() {
        ok.removeEventListener("click", Ok);
        box.removeEventListener("close", Closed);
        if (before && before.focus)
          before.focus();
        resolve();
      }
      ok.addEventListener("click", Ok);
      box.addEventListener("close", Closed);
      box.showModal();
      ok.focus();
    });
  }

  window.addEventListener("resize", Fit);
  return { createForm: CreateForm, createControl: CreateControl, showBox: ShowBox };
})();
