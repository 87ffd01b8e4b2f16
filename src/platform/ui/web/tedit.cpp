// SPDX-License-Identifier: MIT
#include "platform/ui/web/tedit.h"

#include "platform/ui/web/page.h"

AnsiString TEdit::Text() const {
  return AnsiString::fromUtf8(ShownUtf8());
}

void TEdit::SetText(const AnsiString& text) {
  held_.Set(QueuedBoxes(), text.toUtf8(), [this](const std::string& shown) { Show(shown); });
}

std::string TEdit::ShownUtf8() const {
  // A held text wins over the input's value, so a read after SetText gives the text just set even
  // while a box keeps it from showing.
  if (const std::string* held = held_.Held())
    return *held;
  return PageValue(Element());
}

void TEdit::Show(const std::string& utf8) {
  PageSetValue(Element(), utf8, UserTextLimit);
}
