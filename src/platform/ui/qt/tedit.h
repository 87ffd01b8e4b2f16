// SPDX-License-Identifier: MIT
// TEdit on Qt: a QLineEdit, which keeps the display's rules (backend.h) thus:
// its maxLength is the user's limit, raised to the length of a longer text
// the program sets and lowered after each edit of the user's; the focus
// reason tells the keyboard from a click, and a focus that left only with the
// window (a box, another program) selects nothing on its return; a validator
// cuts what the user typed or pasted to the room the user's limit leaves once
// the selection is deleted (none in a longer text of the program's, however
// much is selected), and takes back the half character QLineEdit's limit
// leaves when only one unit of room is left for a character of two.
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/qt/tform.h"
#include "platform/ui/text_limit.h"

#include <QLineEdit>

class TEdit : public DescribedControl<TForm, QLineEdit> {
  Q_OBJECT
public:
  explicit TEdit(QWidget* parent = nullptr);

  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // The validator's part: cuts what the edit just made (text, the cursor at
  // cursor) to the user's limit, from the state the edit started in.
  void KeepUserLimit(QString& text, int& cursor) const;

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void LowerLimitAfterEdit();
  void KeepState();

  bool focusLeftWithWindow_ = false; // the focus went away only because the window did
  bool settingText_ = false;         // the program's text going in, never cut
  // The text, and the selection (the cursor twice when none), as the last
  // change left them: the state the next edit starts from.
  QString was_;
  int wasStart_ = 0, wasEnd_ = 0;
};
