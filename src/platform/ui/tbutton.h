// TButton: a push button. Click() presses it through the same path as a mouse
// click, so the bound handler runs inside the application's guard.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
  Q_OBJECT
public:
  explicit TButton(QWidget* parent = nullptr);

  void Click();
};
