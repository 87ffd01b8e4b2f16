// SPDX-License-Identifier: MIT
#include "platform/ui/qt/tedit.h"

#include <QFocusEvent>
#include <QValidator>

#include <algorithm>

namespace {

// Every change of the text is checked here once made: what the user typed or
// pasted is brought within the user's limit (TEdit::KeepUserLimit), and
// QLineEdit's own limit, which cuts it at the last unit that fits and so can
// leave the first half of a character of two UTF-16 units, has that half
// taken out again, so the edit stops before the character instead.
class UserEdits : public QValidator {
public:
  explicit UserEdits(TEdit* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& text, int& cursor) const override {
    edit_->KeepUserLimit(text, cursor);
    if (cursor > 0 && cursor <= text.size() && text[cursor - 1].isHighSurrogate() &&
        (cursor == text.size() || !text[cursor].isLowSurrogate())) {
      text.remove(cursor - 1, 1);
      --cursor;
    }
    return Acceptable;
  }

private:
  TEdit* edit_;
};

} // namespace

TEdit::TEdit(QWidget* parent) : DescribedControl(parent) {
  setMaxLength(UserTextLimit);
  setValidator(new UserEdits(this));
  connect(this, &QLineEdit::textEdited, this, &TEdit::LowerLimitAfterEdit);
  // The state an edit starts from, kept as each change ends (QLineEdit
  // checks a change before it signals it).
  connect(this, &QLineEdit::textChanged, this, &TEdit::KeepState);
  connect(this, &QLineEdit::selectionChanged, this, &TEdit::KeepState);
  connect(this, &QLineEdit::cursorPositionChanged, this, &TEdit::KeepState);
}

void TEdit::KeepState() {
  was_ = text();
  wasStart_ = hasSelectedText() ? selectionStart() : cursorPosition();
  wasEnd_ = hasSelectedText() ? selectionEnd() : cursorPosition();
}

// QLineEdit's limit, raised to a longer text of the program's, would let the
// user replace a part of it by as much again. What went in at the selection
// (the text before it kept, then what was inserted up to the cursor, then the
// text after it) is cut to the room the limit leaves once the selection is
// deleted: none while the rest is as long as the limit, even where the text
// typed is the text selected. A change of another shape (a drag within the
// text) keeps QLineEdit's own limit.
void TEdit::KeepUserLimit(QString& text, int& cursor) const {
  if (settingText_)
    return;
  const QStringView was(was_);
  if (cursor < wasStart_ || cursor > text.size() || text.size() - cursor != was.size() - wasEnd_ ||
      !QStringView(text).startsWith(was.left(wasStart_)) ||
      QStringView(text).mid(cursor) != was.mid(wasEnd_))
    return;
  const qsizetype rest = was.size() - (wasEnd_ - wasStart_);
  const qsizetype room = std::max<qsizetype>(0, UserTextLimit - rest);
  const qsizetype typed = cursor - wasStart_;
  if (typed <= room)
    return;
  qsizetype kept = room;
  if (kept > 0 && text[wasStart_ + kept - 1].isHighSurrogate() &&
      text[wasStart_ + kept].isLowSurrogate())
    --kept;
  text.remove(wasStart_ + kept, typed - kept);
  cursor = static_cast<int>(wasStart_ + kept);
}

AnsiString TEdit::Text() const {
  return AnsiString::fromUtf8(text().toStdString());
}

// Qt's length limit cuts whatever text it is given, so it is raised to the
// length of the program's text before that text goes in.
void TEdit::SetText(const AnsiString& value) {
  const QString text = QString::fromStdString(value.toUtf8());
  const int limit = static_cast<int>(std::max<qsizetype>(UserTextLimit, text.size()));
  settingText_ = true;
  if (maxLength() != limit)
    setMaxLength(limit);
  setText(text);
  settingText_ = false;
  KeepState();
}

// After the user shortened a text the program made longer than the limit, the
// limit comes down with it, never below UserTextLimit.
void TEdit::LowerLimitAfterEdit() {
  const int limit = static_cast<int>(std::max<qsizetype>(UserTextLimit, text().size()));
  if (limit >= maxLength())
    return;
  const int cursor = cursorPosition();
  settingText_ = true;
  setMaxLength(limit); // puts the text in again, which moves the cursor to the end
  settingText_ = false;
  setCursorPosition(cursor);
  KeepState();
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
