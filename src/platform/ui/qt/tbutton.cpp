// SPDX-License-Identifier: MIT
#include "platform/ui/qt/tbutton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : DescribedControl(parent) {
  setAutoDefault(false);
}

void TButton::Click() {
  click();
}

void TButton::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Enter on the keypad carries KeypadModifier, so that bit is masked out; with Shift, Ctrl or Alt
  // held, Enter goes on to QPushButton.
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    e->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}
