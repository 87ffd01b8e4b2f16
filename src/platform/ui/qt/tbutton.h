// SPDX-License-Identifier: MIT
// TButton: a push button. Click() presses it through the same path as a mouse
// click, so the bound handler runs inside the application's guard.
//
// While it has the focus, Space presses it (Qt's own behaviour) and so does
// Enter, on the main keyboard or the keypad, without other modifiers: Qt's push
// button takes Enter only inside a dialog. A button is never the window's
// default or cancel button.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
  Q_OBJECT
public:
  explicit TButton(QWidget* parent = nullptr);

  void Click();

protected:
  void keyPressEvent(QKeyEvent* e) override;
};
