// SPDX-License-Identifier: MIT
// The JavaScript of the page, kept small and free of any framework: it builds
// the elements the description asks for and hands the user's clicks and the
// boxes' closing back to C++. The page's look is the shell's style sheet
// (shell.html); here only the description's own values are set.
#include "platform/ui/web/page.h"

#include "platform/ui/web/boxes.h"
#include "platform/ui/web/tform.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

// The description's colours as the browser's system colours.
const char* CssColor(SystemColor color) {
  switch (color) {
  case SystemColor::BtnFace:
    return "ButtonFace";
  case SystemColor::BtnText:
    return "ButtonText";
  case SystemColor::Window:
    return "Field";
  case SystemColor::WindowText:
    return "FieldText";
  case SystemColor::Highlight:
    return "Highlight";
  case SystemColor::HighlightText:
    return "HighlightText";
  case SystemColor::InfoBk:
    return "InfoBackground";
  case SystemColor::InfoText:
    return "InfoText";
  case SystemColor::WindowFrame:
    return "WindowFrame";
  }
  return "ButtonFace";
}

// The description's face first, then the faces that stand for it where it is
// missing (as the desktop substitutes them), then any sans-serif face.
std::string FontFamilies(const char* face) {
  return std::string("\"") + face + "\", \"MS PGothic\", \"IPAPGothic\", sans-serif";
}

} // namespace

// clang-format off
EM_JS(int, JsBuildForm, (const char* caption, const char* title, int width, int height,
                         const char* background, const char* color, const char* font,
                         int fontPixels), {
  // One decoder and one encoder for the display's texts, which cross on every press.
  var page = globalThis.dentakuPage || (globalThis.dentakuPage = {
    elements: [], decoder: new TextDecoder(), encoder: new TextEncoder()});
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
  client.style.background = UTF8ToString(background);
  client.style.color = UTF8ToString(color);
  client.style.fontFamily = UTF8ToString(font);
  client.style.fontSize = fontPixels + "px";
  frame.append(heading, client);
  var root = document.getElementById("dentaku") || document.body;
  root.append(frame);
  // The window scales as a whole to fit a narrow screen (a phone's), and on a
  // touch screen grows to fill it; its keys never move against each other.
  var fit = function() {
    var scale = Math.min((window.innerWidth - 8) / width, (window.innerHeight - 8) / height);
    if (scale > 1 && !window.matchMedia("(pointer: coarse)").matches) scale = 1;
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
  var arrows = {ArrowUp: [0, -1], ArrowDown: [0, 1], ArrowLeft: [-1, 0], ArrowRight: [1, 0]};
  var moveFocus = function(from, way) {
    var box = function(e) {
      return {x: e.offsetLeft, y: e.offsetTop, r: e.offsetLeft + e.offsetWidth - 1,
              b: e.offsetTop + e.offsetHeight - 1};
    };
    var t = box(from), gx = (t.x + t.r) >> 1, gy = (t.y + t.b) >> 1;
    var best = null, bestScore = -1;
    client.querySelectorAll("button").forEach(function(button) {
      if (button == from || button.disabled) return;
      var c = box(button), px = (c.x + c.r) >> 1, py = (c.y + c.b) >> 1, score;
      if (way[1] && c.x < t.r && t.x < c.r)
        score = Math.abs(py - gy) * 65536 + Math.abs(px - gx);
      else if (way[0] && c.y < t.b && t.y < c.b)
        score = Math.abs(px - gx) * 65536 + Math.abs(py - gy);
      else
        score = 1073741824 + (py - gy) * (py - gy) + (px - gx) * (px - gx);
      if (score > bestScore && best) return;
      if ((way[0] && (px - gx) * way[0] > 0) || (way[1] && (py - gy) * way[1] > 0)) {
        best = button;
        bestScore = score;
      }
    });
    if (best) best.focus();
  };
  // Tab goes round the controls, as in a desktop window.
  client.addEventListener("keydown", function(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (arrows[event.key] && event.target.tagName == "BUTTON") {
      event.preventDefault();
      moveFocus(event.target, arrows[event.key]);
      return;
    }
    if (event.key != "Tab") return;
    var controls = client.querySelectorAll("input, button");
    var first = controls[0], last = controls[controls.length - 1];
    var to = event.shiftKey ? (event.target == first ? last : null)
                            : (event.target == last ? first : null);
    if (!to) return;
    event.preventDefault();
    to.focus();
    if (to.select) to.select();
  });
  page.elements.push(frame);
  return page.elements.length - 1;
});

EM_JS(int, JsAddControl, (int form, int isEdit, const char* name, const char* caption,
                          int left, int top, int width, int height,
                          const char* accessibleName, const char* accessibleDescription,
                          int owner, int index), {
  var page = globalThis.dentakuPage;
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
    control.addEventListener("click", function() { _DentakuPageClicked(owner, index); });
  }
  page.elements[form].querySelector(".client").append(control);
  page.elements.push(control);
  return page.elements.length - 1;
});

EM_JS(void, JsShowForm, (int form, int element), {
  var page = globalThis.dentakuPage;
  // The window the page was built with, drawn but not alive, gives way.
  document.querySelectorAll(".form.picture").forEach(function(picture) { picture.remove(); });
  page.elements[form].hidden = false;
  var control = page.elements[element];
  if (control) {
    control.focus();
    if (control.select) control.select();
  }
});

EM_JS(void, JsRemove, (int element), {
  globalThis.dentakuPage.elements[element].remove();
});

EM_JS(void, JsSetValue, (int element, const char* utf8, int length, int userLimit), {
  var page = globalThis.dentakuPage, control = page.elements[element];
  control.dataset.userLimit = userLimit;
  control.maxLength = 2147483647;
  control.value = page.decoder.decode(HEAPU8.subarray(utf8, utf8 + length));
  control.maxLength = Math.max(userLimit, control.value.length);
  control.setSelectionRange(control.value.length, control.value.length);
});

EM_JS(int, JsValueUnits, (int element), {
  return globalThis.dentakuPage.elements[element].value.length;
});

// At most 3 UTF-8 bytes for each UTF-16 unit; a lone surrogate becomes U+FFFD.
EM_JS(int, JsCopyValue, (int element, char* buffer, int size), {
  var page = globalThis.dentakuPage, value = page.elements[element].value;
  return page.encoder.encodeInto(value, HEAPU8.subarray(buffer, buffer + size)).written;
});

EM_JS(void, JsOpenBox, (int isError, const char* title, int titleLength, const char* text,
                        int textLength), {
  var page = globalThis.dentakuPage;
  if (!page.box) {
    var box = page.box = document.createElement("dialog");
    box.className = "box";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-labelledby", "box-title");
    box.setAttribute("aria-describedby", "box-text");
    box.innerHTML = '<h2 class="caption" id="box-title"></h2>' +
        '<div class="message"><span class="icon" aria-hidden="true"></span>' +
        '<p id="box-text"></p></div><div class="buttons"><button type="button">OK</button></div>';
    box.querySelector("button").addEventListener("click", function() { box.close(); });
    box.addEventListener("close", function() { _DentakuPageBoxClosed(); });
    document.body.append(box);
  }
  var box = page.box;
  if (!page.returnFocus) page.returnFocus = document.activeElement;
  box.classList.toggle("error", !!isError);
  var decoder = page.decoder;
  box.querySelector("#box-title").textContent =
      decoder.decode(HEAPU8.subarray(title, title + titleLength));
  box.querySelector("#box-text").textContent =
      decoder.decode(HEAPU8.subarray(text, text + textLength));
  box.showModal();
  box.querySelector("button").focus();
});

EM_JS(void, JsRestoreFocus, (), {
  var page = globalThis.dentakuPage;
  if (page.returnFocus && page.returnFocus.focus) page.returnFocus.focus();
  page.returnFocus = null;
});

EM_JS(int, JsLowerCaseAfterFirst, (char* utf8, int size), {
  var text = Array.from(UTF8ToString(utf8));
  var lowered = text.slice(0, 1).join("") + text.slice(1).join("").toLowerCase();
  return new TextEncoder().encodeInto(lowered, HEAPU8.subarray(utf8, utf8 + size)).written;
});
// clang-format on

int PageBuildForm(const FormDescription& d, std::string_view title) {
  return JsBuildForm(d.caption, std::string(title).c_str(), d.width, d.height, CssColor(d.color),
                     CssColor(d.fontColor), FontFamilies(d.fontFace).c_str(),
                     d.fontHeight < 0 ? -d.fontHeight : d.fontHeight);
}

int PageAddControl(int form, const ControlDescription& d, TForm* owner, int index) {
  return JsAddControl(form, d.controlClass == ControlClass::Edit, d.name, d.caption, d.left, d.top,
                      d.width, d.height, d.accessibleName, d.accessibleDescription,
                      static_cast<int>(reinterpret_cast<std::uintptr_t>(owner)), index);
}

void PageShowForm(int form, int element) {
  JsShowForm(form, element);
}

void PageRemove(int element) {
  JsRemove(element);
}

void PageSetValue(int element, std::string_view utf8, int userLimit) {
  JsSetValue(element, utf8.data(), static_cast<int>(utf8.size()), userLimit);
}

std::string PageValue(int element) {
  std::string value(static_cast<std::size_t>(JsValueUnits(element)) * 3, '\0');
  value.resize(
      static_cast<std::size_t>(JsCopyValue(element, value.data(), static_cast<int>(value.size()))));
  return value;
}

void PageOpenBox(const Box& box) {
  const std::string title = box.title.toUtf8(), text = box.text.toUtf8();
  JsOpenBox(box.kind == BoxKind::Error, title.data(), static_cast<int>(title.size()), text.data(),
            static_cast<int>(text.size()));
}

void PageRestoreFocus() {
  JsRestoreFocus();
}

std::string PageLowerCaseAfterFirst(std::string_view text) {
  // Lower case never takes more than three bytes for each UTF-16 unit.
  std::string out(text);
  out.resize(text.size() * 3 + 1, '\0');
  out.resize(
      static_cast<std::size_t>(JsLowerCaseAfterFirst(out.data(), static_cast<int>(out.size()))));
  return out;
}

// The page's clicks: the control at index of form, through the form's handler
// table and the guard; none while a box is open.
extern "C" EMSCRIPTEN_KEEPALIVE void DentakuPageClicked(int form, int index) {
  if (BoxesPending())
    return;
  if (index >= 0)
    reinterpret_cast<TForm*>(static_cast<std::uintptr_t>(form))
        ->ClickedAt(static_cast<std::size_t>(index));
}
