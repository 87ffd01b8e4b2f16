/*
 * Forwards a programmatic press to Qt's click(), which ignores a disabled button.
 */
#include "tbutton.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

void TButton::Click() {
  click();
}
