// SPDX-License-Identifier: MIT
#include "platform/ui/headless/tedit.h"

#include "platform/core/utf8.h"

#include <algorithm>
#include <string_view>

const AnsiString& TEdit::Text() const {
  if (!read_)
    read_ = AnsiString::fromUtf8(text_);
  return *read_;
}

namespace {

// Bytes below 0x40 are one character on their own in code page 932 (no
// double-byte character has one as either byte) and the same character in
// UTF-8: appended to a text, they convert to themselves, whatever stands before.
bool IsSelfContained(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x40; });
}

} // namespace

void TEdit::SetText(const AnsiString& value) {
  const std::string_view bytes = value.bytes();
  if (read_ && set_ && bytes.starts_with(read_->bytes()) && *read_ == *set_ &&
      IsSelfContained(bytes.substr(read_->bytes().size()))) {
    // The text read is the text set, so text_ converts both ways to it.
    const std::string_view added = bytes.substr(read_->bytes().size());
    text_ += added;
    length_ += static_cast<int>(added.size());
    read_ = value;
    set_ = value;
  } else {
    Changed();
    text_ = value.toUtf8();
    length_ = Utf16Length(text_);
    set_ = value;
  }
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
  // The room is counted on the text left once the selection is deleted: none
  // while that is still as long as the limit (a longer text the program set).
  const std::size_t room = Utf8OffsetOfUnits(typed, std::max(0, UserTextLimit - length_));
  text_.insert(from, typed, 0, room);
  const int added = Utf16Length(std::string_view(typed).substr(0, room));
  length_ += added;
  cursor_ = anchor_ = start + added;
}

void TEdit::SelectAll() {
  anchor_ = 0;
  cursor_ = length_;
}

void TEdit::SetCursorPosition(int position) {
  cursor_ = anchor_ = std::clamp(position, 0, length_);
}

void TEdit::SetSelection(int anchor, int cursor) {
  anchor_ = std::clamp(anchor, 0, length_);
  cursor_ = std::clamp(cursor, 0, length_);
}

void TEdit::Click(int position) {
  Form().FocusByMouse(*this);
  SetCursorPosition(position);
}

void TEdit::CursorKey(int step) {
  if (SelectionLength() > 0) {
    SetCursorPosition(step < 0 ? SelectionStart() : SelectionStart() + SelectionLength());
    return;
  }
  if (step < 0) {
    if (cursor_ > 0)
      SetCursorPosition(
          Utf16Length(std::string_view(text_).substr(0, Utf8OffsetOfUnits(text_, cursor_ - 1))));
    return;
  }
  if (cursor_ < length_) {
    const std::size_t at = Utf8OffsetOfUnits(text_, cursor_);
    std::size_t n = 0;
    DecodeUtf8(std::string_view(text_).substr(at), n);
    SetCursorPosition(cursor_ + Utf16Length(std::string_view(text_).substr(at, n)));
  }
}
