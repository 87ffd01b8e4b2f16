// SPDX-License-Identifier: MIT
// TEdit with no toolkit: the display's rules (backend.h) kept in memory. The
// text is kept as the user's Unicode (UTF-8), with the cursor, the selection
// and the limit in UTF-16 units, as the toolkits count them; the user's typing
// is Type(), the keyboard's focus FocusedByKeyboard(), the mouse's Click().
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/headless/tform.h"
#include "platform/ui/text_limit.h"

#include <optional>
#include <string>
#include <string_view>

class TEdit : public TControl {
public:
  const AnsiString& Text() const;
  void SetText(const AnsiString& text);

  // What the user types or pastes (UTF-8; a sequence that is not UTF-8 becomes
  // U+FFFD): it replaces the selection and goes in at the cursor, as much of it
  // as the limit leaves room for once the selection is deleted (never half a character), and the
  // cursor follows it.
  void Type(std::string_view utf8);

  void SelectAll();
  // Puts the cursor at position (clamped to the text), nothing selected.
  void SetCursorPosition(int position);
  // Selects from anchor to cursor (each clamped to the text), the cursor at cursor.
  void SetSelection(int anchor, int cursor);
  // The user's click at position: the focus comes here, the cursor at
  // position, nothing selected.
  void Click(int position);

  const std::string& Utf8() const { return text_; }
  int Length() const { return length_; }
  // The user's limit, whatever the text: a longer text the program set is
  // kept, and the user can only shorten it.
  int MaxLength() const { return UserTextLimit; }
  int CursorPosition() const { return cursor_; }
  int SelectionStart() const { return std::min(anchor_, cursor_); }
  int SelectionLength() const { return anchor_ > cursor_ ? anchor_ - cursor_ : cursor_ - anchor_; }

protected:
  void FocusedByKeyboard() override { SelectAll(); }
  // Left and Right: a selection ends at its start or its end, else the cursor
  // moves by one character (one or two UTF-16 units).
  void CursorKey(int step) override;

private:
  void Changed() {
    read_.reset();
    set_.reset();
  }

  std::string text_;
  // The text as last read, until it changes: a press reads the display
  // several times, and each conversion of a long text costs.
  mutable std::optional<AnsiString> read_;
  // The text the program last set, until the user changes it: text_ is its
  // conversion. When it reads back as itself, the program's usual next step,
  // the text read with a few digits appended, converts by appending them.
  std::optional<AnsiString> set_;
  int length_ = 0; // in UTF-16 units
  int cursor_ = 0;
  int anchor_ = 0; // the other end of the selection; the cursor when none
};
