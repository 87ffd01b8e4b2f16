// SPDX-License-Identifier: MIT
#include "platform/ui/headless/tform.h"

TForm::TForm(TComponent*) : DescribedForm(*this) {}

void TForm::Show() {
  visible_ = true;
  if (!focused_ && !Controls().empty())
    FocusByKeyboard(0);
}

// The index is not checked: Show passes 0 only when there are controls, and KeyDown wraps its own.
// With a single control, Tab lands on it again and still calls its hook, so an edit box reselects
// its whole text.
void TForm::FocusByKeyboard(std::size_t index) {
  focused_ = Controls()[index].get();
  focused_->FocusedByKeyboard();
}

void TForm::KeyDown(Key key) {
  if (!focused_)
    return;
  // Not zero here, since a control has the focus, so the remainders below are defined.
  const std::size_t count = Controls().size();
  const std::size_t at = focused_->Index();
  const std::size_t next = (at + 1) % count;
  // Adding count first keeps the unsigned sum from wrapping below zero: from 0 of 3, (0 + 3 - 1) %
  // 3 gives 2.
  const std::size_t previous = (at + count - 1) % count;
  const bool onKey = focused_->Description().controlClass == ControlClass::Button;
  switch (key) {
  case Key::Tab:
    FocusByKeyboard(next);
    break;
  case Key::ShiftTab:
    FocusByKeyboard(previous);
    break;
  case Key::Right:
  case Key::Down:
    if (onKey)
      FocusByKeyboard(next);
    else if (key == Key::Right)
      focused_->CursorKey(+1);
    break;
  case Key::Left:
  case Key::Up:
    if (onKey)
      FocusByKeyboard(previous);
    else if (key == Key::Left)
      focused_->CursorKey(-1);
    break;
  case Key::Space:
  case Key::Enter:
    if (onKey)
      ClickedAt(at);
    break;
  case Key::Escape:
    break;
  }
}
