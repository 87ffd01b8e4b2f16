// SPDX-License-Identifier: MIT
#include "platform/ui/win32/tedit.h"

#include "platform/core/win32/wide.h"

#include <string>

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

// After an edit that filled the box to its limit, a lone half of a character
// just before the cursor is what the limit cut: the first half of a pair
// typed or pasted into the last unit of room, or (a pair typed as two
// WM_CHARs) the second half, let in once the first was taken back.
LRESULT TEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = TControl::WindowProc(message, wParam, lParam);
  if (message != WM_CHAR && message != WM_PASTE && message != EM_REPLACESEL &&
      message != WM_IME_CHAR)
    return result;
  const int length = GetWindowTextLengthW(Handle());
  if (length < static_cast<int>(SendMessageW(Handle(), EM_GETLIMITTEXT, 0, 0)))
    return result;
  DWORD cursor = 0;
  SendMessageW(Handle(), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&cursor));
  if (cursor == 0)
    return result;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
  if (cursor > text.size())
    return result;
  const auto high = [&](std::size_t i) { return i < text.size() && IS_HIGH_SURROGATE(text[i]); };
  const auto low = [&](std::size_t i) { return i < text.size() && IS_LOW_SURROGATE(text[i]); };
  const std::size_t before = cursor - 1;
  const bool lone = high(before) ? !low(cursor) : low(before) && (before == 0 || !high(before - 1));
  if (lone) {
    SendMessageW(Handle(), EM_SETSEL, before, cursor);
    SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
  }
  return result;
}
