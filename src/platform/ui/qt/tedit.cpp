// SPDX-License-Identifier: MIT
#include "platform/ui/qt/tedit.h"

#include <QFocusEvent>
#include <QValidator>

#include <algorithm>

namespace {

// QLineEdit's limit cuts what is typed or pasted at the last unit that fits,
// which can be the first half of a character of two UTF-16 units; that half
// is taken out again, so the edit stops before the character instead.
class WholeCharacters : public QValidator {
public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    if (cursor > 0 && cursor <= text.size() && text[cursor - 1].isHighSurrogate() &&
        (cursor == text.size() || !text[cursor].isLowSurrogate())) {
      text.remove(cursor - 1, 1);
      --cursor;
    }
    return Acceptable;
  }
};

} // namespace

TEdit::TEdit(QWidget* parent) : DescribedControl(parent) {
  setMaxLength(UserTextLimit);
  setValidator(new WholeCharacters(this));
  connect(this, &QLineEdit::textEdited, this, &TEdit::LowerLimitAfterEdit);
}

AnsiString TEdit::Text() const {
  return AnsiString::fromUtf8(text().toStdString());
}

// Qt's length limit cuts whatever text it is given, so it is raised to the
// length of the program's text before that text goes in.
void TEdit::SetText(const AnsiString& value) {
  const QString text = QString::fromStdString(value.toUtf8());
  const int limit = static_cast<int>(std::max<qsizetype>(UserTextLimit, text.size()));
  if (maxLength() != limit)
    setMaxLength(limit);
  setText(text);
}

// After the user shortened a text the program made longer than the limit, the
// limit comes down with it, never below UserTextLimit.
void TEdit::LowerLimitAfterEdit() {
  const int limit = static_cast<int>(std::max<qsizetype>(UserTextLimit, text().size()));
  if (limit >= maxLength())
    return;
  const int cursor = cursorPosition();
  setMaxLength(limit); // puts the text in again, which moves the cursor to the end
  setCursorPosition(cursor);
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
