// SPDX-License-Identifier: MIT
// The C++ side of the page's JavaScript (page.js): the description's values
// as the page takes them, and texts across in UTF-8. Calls go one way, from
// here to the page; the page's answers come back through the entries its
// users define (DentakuPageClicked in tform.cpp, DentakuPageBoxClosed in
// boxes.cpp).
#include "platform/ui/web/page.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

// The page's side, in page.js (given to the linker with --js-library); it
// never throws into C++.
extern "C" {
int DentakuPageAdoptForm(const char* name, const char* title) noexcept;
int DentakuPageAdoptControl(int form, int isEdit, const char* name, int index) noexcept;
void DentakuPageShowForm(int form, int element) noexcept;
void DentakuPageRemove(int element) noexcept;
void DentakuPageSetValue(int element, const char* utf8, int length, int userLimit) noexcept;
int DentakuPageValueUnits(int element) noexcept;
int DentakuPageCopyValue(int element, char* buffer, int size) noexcept;
void DentakuPageOpenBox(int isError, const char* title, int titleLength, const char* text,
                        int textLength) noexcept;
void DentakuPageRestoreFocus() noexcept;
int DentakuPageLowerCase(char* utf8, int size) noexcept;
}

namespace {

// The page and the description disagree: the build wrote another window.
[[noreturn]] void NotOnPage(const char* what, const char* name) {
  std::fprintf(stderr,
               "the page holds no %s named %s: the page was built from another description\n", what,
               name);
  std::abort();
}

} // namespace

int PageAdoptForm(const FormDescription& d, std::string_view title) {
  const int form = DentakuPageAdoptForm(d.name, std::string(title).c_str());
  if (form < 0)
    NotOnPage("window", d.name);
  return form;
}

int PageAdoptControl(int form, const ControlDescription& d, int index) noexcept {
  const int control =
      DentakuPageAdoptControl(form, d.controlClass == ControlClass::Edit, d.name, index);
  if (control < 0)
    NotOnPage(d.controlClass == ControlClass::Edit ? "text field" : "button", d.name);
  return control;
}

void PageShowForm(int form, int element) noexcept {
  DentakuPageShowForm(form, element);
}

void PageRemove(int element) noexcept {
  DentakuPageRemove(element);
}

void PageSetValue(int element, std::string_view utf8, int userLimit) noexcept {
  DentakuPageSetValue(element, utf8.data(), static_cast<int>(utf8.size()), userLimit);
}

std::string PageValue(int element) {
  std::string value(static_cast<std::size_t>(DentakuPageValueUnits(element)) * 3, '\0');
  value.resize(static_cast<std::size_t>(
      DentakuPageCopyValue(element, value.data(), static_cast<int>(value.size()))));
  return value;
}

void PageOpenBox(const Box& box) {
  const std::string title = box.title.toUtf8(), text = box.text.toUtf8();
  DentakuPageOpenBox(box.kind == BoxKind::Error, title.data(), static_cast<int>(title.size()),
                     text.data(), static_cast<int>(text.size()));
}

void PageRestoreFocus() noexcept {
  DentakuPageRestoreFocus();
}

std::string PageLowerCase(std::string_view text) {
  // Lower case never takes more than three bytes for each UTF-16 unit.
  std::string out(text);
  out.resize(text.size() * 3 + 1, '\0');
  out.resize(
      static_cast<std::size_t>(DentakuPageLowerCase(out.data(), static_cast<int>(out.size()))));
  return out;
}
