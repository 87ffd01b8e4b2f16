// SPDX-License-Identifier: MIT
// The headless backend's part of the harness: no toolkit to start, and the
// edit box's own typing.
#include "harness/windowless_calculator.h"

struct WindowlessToolkit::Running {};

WindowlessToolkit::WindowlessToolkit(std::string_view) {}

WindowlessToolkit::~WindowlessToolkit() = default;

void TypeInto(TEdit& edit, std::string_view utf8) {
  edit.Type(utf8);
}

void SelectAllOf(TEdit& edit) {
  edit.SelectAll();
}

void CursorToEndOf(TEdit& edit) {
  edit.SetCursorPosition(edit.Length());
}

void ActivateWindow(TForm& form) {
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
