// SPDX-License-Identifier: MIT
#include "platform/ui/web/tedit.h"

#include "platform/ui/web/boxes.h"
#include "platform/ui/web/page.h"

AnsiString TEdit::Text() const {
  return AnsiString::fromUtf8(ShownUtf8());
}

void TEdit::SetText(const AnsiString& text) {
  const std::string utf8 = text.toUtf8();
  if (!HoldUntilBoxesClosed(*this, utf8, [this](const std::string& held) { Show(held); }))
    Show(utf8);
}

std::string TEdit::ShownUtf8() const {
  // A held text comes before the input's value, so a program that sets the text while a box is
  // open reads back what it set, not what the page still shows.
  if (const std::string* held = HeldText(*this))
    return *held;
  return PageValue(Element());
}

void TEdit::Show(const std::string& utf8) {
  PageSetValue(Element(), utf8, UserTextLimit);
}
