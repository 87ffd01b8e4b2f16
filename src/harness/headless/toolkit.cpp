// SPDX-License-Identifier: MIT
// The headless backend's part of the harness: no toolkit to start, and the
// edit box's own typing.
#include "harness/no_toolkit.h"

#include "platform/ui/tapplication.h"

#include <string>

void TypeInto(TEdit& edit, std::string_view utf8) {
  edit.Type(utf8);
}

void SelectAllOf(TEdit& edit) {
  edit.SelectAll();
}

void CursorToEndOf(TEdit& edit) {
  edit.SetCursorPosition(edit.Length());
}

void SelectRangeOf(TEdit& edit, int from, int to) {
  edit.SetSelection(from, to);
}

void ClickInto(TEdit& edit, int position) {
  edit.Click(position);
}

void ActivateWindow(TForm& form) {
  form.Show();
}

// There is no other window: the form is only shown again.
void ActivateAgain(TForm& form) {
  form.Show();
}

void PressWindowKey(TForm& form, WindowKey key) {
  static constexpr TForm::Key keys[] = {
      TForm::Key::Tab,  TForm::Key::ShiftTab, TForm::Key::Left,  TForm::Key::Right, TForm::Key::Up,
      TForm::Key::Down, TForm::Key::Space,    TForm::Key::Enter, TForm::Key::Escape};
  form.KeyDown(keys[static_cast<int>(key)]);
}

std::string FocusedName(TForm& form) {
  return form.Focused() ? form.Focused()->Name() : std::string();
}

// No toolkit: what assistive technology would be given is the description's.
std::optional<AccessibleText> AccessibleTextOf(TForm& form, const std::string& control) {
  for (const auto& c : form.Controls())
    if (c->Name() == control) {
      const ControlDescription& d = c->Description();
      return AccessibleText{d.accessibleName ? d.accessibleName : "",
                            d.accessibleDescription ? d.accessibleDescription : ""};
    }
  return AccessibleText{};
}

// No toolkit calls back: the backend's only entries (Click, KeyDown) run our
// code inside the guard, and so does this.
bool RunInsideToolkitCallback(TForm&, std::function<void()> work) {
  TApplication::Guard(work);
  return true;
}

// No toolkit: the box is a line on standard error, read nowhere.
std::optional<PresentedBox> PresentThroughToolkit(TForm&, const Box&) {
  return std::nullopt;
}
