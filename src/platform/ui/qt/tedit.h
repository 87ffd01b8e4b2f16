// SPDX-License-Identifier: MIT
// TEdit: the one-line edit box. Its text is read and written as code page 932;
// a character code page 932 cannot hold reads as "?".
//
// Whenever the focus comes to it from elsewhere in the window other than by a
// mouse click (the window's first activation, Tab, Shift+Tab, the arrow keys of
// a neighbouring key), its whole text is selected. A click puts the cursor where
// it was clicked with nothing selected, and the window becoming active again
// after another window (a message box, another program) leaves the selection
// as it was.
//
// The user can type or paste no more than UserTextLimit characters; the text
// the program sets is never cut, however long. Once the program has set a
// longer text, the user can shorten it but not lengthen it.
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
