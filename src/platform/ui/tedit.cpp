#include "tedit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

AnsiString TEdit::Text() const {
  return AnsiString::fromUtf8(text().toStdString());
}

void TEdit::SetText(const AnsiString& value) {
  setText(QString::fromStdString(value.toUtf8()));
}
