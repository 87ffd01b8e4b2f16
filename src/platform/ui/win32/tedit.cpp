// SPDX-License-Identifier: MIT
#include "platform/ui/win32/tedit.h"

#include "platform/core/win32/wide.h"

// Reads and replaces an edit window's text; the read buffer has one extra unit for the terminating
// null, and a failed read gives an empty string.
AnsiString TEdit::Text() const {
  const int length = GetWindowTextLengthW(Handle());
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int read = GetWindowTextW(Handle(), text.data(), length + 1);
  text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
  return AnsiFromWide(text);
}

void TEdit::SetText(const AnsiString& text) {
  SetWindowTextW(Handle(), WideFromAnsi(text).c_str());
}
