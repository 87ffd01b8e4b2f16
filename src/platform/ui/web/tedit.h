// SPDX-License-Identifier: MIT
// TEdit in the browser: an <input type=text>, which keeps the display's rules
// (backend.h) thus: its value is the text, its maxlength (UTF-16 units) the
// user's limit, which the browser counts on the text left once the selection
// is deleted, and never applies to the value the program sets; the
// page selects the text when the keyboard brings the focus. While a box is
// pending, a text the program sets is held (box_queue.h's HeldText) and shown
// once the boxes before it are closed.
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/box_queue.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/web/tform.h"

#include <string>

class TEdit : public TControl {
public:
  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // The text as the input shows it, in UTF-8 (held texts not yet shown).
  std::string ShownUtf8() const;
  // Shows text in the input now (the boxes' queue calls it).
  void Show(const std::string& utf8);

private:
  HeldText held_;
};
