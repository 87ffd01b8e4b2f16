// SPDX-License-Identifier: MIT
// TEdit on Qt: a QLineEdit, which keeps the display's rules (backend.h) thus:
// its maxLength is the user's limit, raised to the length of a longer text
// the program sets and lowered after each edit of the user's; the focus
// reason tells the keyboard from a click, and a focus that left only with the
// window (a box, another program) selects nothing on its return. QLineEdit's
// limit cuts a character of two UTF-16 units in half when only one unit is
// left (the half reads as "?"): the one rule of the display not kept here.
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/text_limit.h"

#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT
public:
  static constexpr int UserTextLimit = ::UserTextLimit;

  explicit TEdit(QWidget* parent = nullptr);

  AnsiString Text() const;
  void SetText(const AnsiString& text);

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void LowerLimitAfterEdit();

  bool focusLeftWithWindow_ = false; // the focus went away only because the window did
};
