// SPDX-License-Identifier: MIT
#include "platform/ui/tedit.h"

#include <QFocusEvent>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

AnsiString TEdit::Text() const {
  return AnsiString::fromUtf8(text().toStdString());
}

void TEdit::SetText(const AnsiString& value) {
  setText(QString::fromStdString(value.toUtf8()));
}

void TEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  bool selectWhole = false;
  switch (e->reason()) {
  case Qt::TabFocusReason:
  case Qt::BacktabFocusReason:
  case Qt::ShortcutFocusReason:
  case Qt::OtherFocusReason:
    selectWhole = true;
    break;
  case Qt::ActiveWindowFocusReason:
    // The first activation brings the focus here; a return to the window
    // only gives back the focus it had.
    selectWhole = !focusLeftWithWindow_;
    break;
  default: // a mouse click, a popup closing
    break;
  }
  focusLeftWithWindow_ = false;
  if (selectWhole)
    selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* e) {
  focusLeftWithWindow_ =
      e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  QLineEdit::focusOutEvent(e);
}
