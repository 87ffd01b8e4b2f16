// SPDX-License-Identifier: MIT
// TButton on Qt: a push button, which keeps the keys' rules (backend.h) thus:
// Click() is QPushButton's click(); Space presses it by Qt's own behaviour,
// and Enter (main keyboard or keypad) by its keyPressEvent, since Qt's push
// button takes Enter only inside a dialog; it is never made a default button.
#pragma once

#include "platform/ui/qt/tform.h"

#include <QPushButton>

class TButton : public DescribedControl<TForm, QPushButton> {
  Q_OBJECT
public:
  explicit TButton(QWidget* parent = nullptr);

  void Click();

protected:
  void keyPressEvent(QKeyEvent* e) override;
};
