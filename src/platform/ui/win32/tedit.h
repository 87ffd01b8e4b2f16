// SPDX-License-Identifier: MIT
// TEdit on the Win32 API: a one-line EDIT control with a sunken border, its
// text read and written as code page 932 through the wide API (a character
// code page 932 cannot hold reads as "?"). Typing and pasting stop at 32 767
// characters, as on Windows; text set by the program is never cut.
//
// Whenever the keyboard brings the focus to it (the window's first activation,
// Tab, Shift+Tab, the arrow keys of a neighbouring key), its whole text is
// selected (see TForm); a click puts the cursor where it was clicked.
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/win32/tform.h"

class TEdit : public TControl {
public:
  static constexpr const wchar_t* WindowClass = L"EDIT";
  static constexpr DWORD Style = ES_LEFT | ES_AUTOHSCROLL;
  static constexpr DWORD ExStyle = WS_EX_CLIENTEDGE;
  // The most characters the user can type or paste.
  static constexpr int UserTextLimit = ::UserTextLimit;

  AnsiString Text() const;
  void SetText(const AnsiString& text);
};
