// SPDX-License-Identifier: MIT
// TEdit in the browser: an <input type=text>, whose value is the display's
// only store of the text, read as code page 932 (a character code page 932
// cannot hold reads as "?"). The user types, pastes and selects in it as in any
// text field. The user can type or paste no more than UserTextLimit UTF-16
// units (maxlength counts them as Qt does); the text the program sets is never
// cut, however long, and once it is longer the user can shorten it but not
// lengthen it. Setting the text puts the cursor at its end with nothing
// selected; the keyboard bringing the focus here selects the whole text.
//
// While a box is open, or waits to open, a text the program sets is held and
// shown when the boxes before it are closed (web/boxes.h): the display changes
// when it would on the desktop, after OK.
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/web/tform.h"

#include <string>

class TEdit : public TControl {
public:
  static constexpr int UserTextLimit = ::UserTextLimit;

  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // The text as the input shows it, in UTF-8 (held texts not yet shown).
  std::string ShownUtf8() const;
  // Shows text in the input now (the boxes' queue calls it).
  void Show(const std::string& utf8);
};
