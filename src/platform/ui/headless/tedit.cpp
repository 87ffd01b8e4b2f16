// SPDX-License-Identifier: MIT
#include "platform/ui/headless/tedit.h"

#include "platform/ui/headless/utf16.h"

#include <algorithm>

const AnsiString& TEdit::Text() const {
  if (!read_)
    read_ = AnsiString::fromUtf8(text_);
  return *read_;
}

void TEdit::SetText(const AnsiString& value) {
  Changed();
  text_ = value.toUtf8();
  length_ = Utf16Length(text_);
  maxLength_ = std::max(UserTextLimit, length_);
  cursor_ = anchor_ = length_;
}

void TEdit::Type(std::string_view utf8) {
  Changed();
  const std::string typed = ValidUtf8(utf8);
  const int start = SelectionStart();
  const std::size_t from = Utf8OffsetOfUnits(text_, start);
  const std::size_t to = Utf8OffsetOfUnits(text_, start + SelectionLength());
  text_.erase(from, to - from);
  length_ -= SelectionLength();
  const std::size_t room = Utf8OffsetOfUnits(typed, maxLength_ - length_);
  text_.insert(from, typed, 0, room);
  const int added = Utf16Length(std::string_view(typed).substr(0, room));
  length_ += added;
  cursor_ = anchor_ = start + added;
  // After the user shortened a text the program made longer than the limit,
  // the limit comes down with it, never below UserTextLimit.
  maxLength_ = std::min(maxLength_, std::max(UserTextLimit, length_));
}

void TEdit::SelectAll() {
  anchor_ = 0;
  cursor_ = length_;
}

void TEdit::SetCursorPosition(int position) {
  cursor_ = anchor_ = std::clamp(position, 0, length_);
}
