// SPDX-License-Identifier: MIT
// TEdit on the Win32 API: a one-line EDIT control with a sunken border, which
// keeps the display's rules (backend.h) thus: its text through the wide API,
// the EDIT control's own limit (EM_SETLIMITTEXT, UTF-16 units, which never
// cuts WM_SETTEXT), and the dialog manager's selection when the keyboard
// brings the focus (see TForm). Setting the text puts the cursor at its
// start, as WM_SETTEXT does. The EDIT control's limit can take the first half
// of a character of two UTF-16 units, typed or pasted, when one unit of room
// is left: WindowProc takes such a half back.
#pragma once

#include "platform/core/ansistring.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/win32/tform.h"

class TEdit : public TControl {
public:
  static constexpr const wchar_t* WindowClass = L"EDIT";
  static constexpr DWORD Style = ES_LEFT | ES_AUTOHSCROLL;
  static constexpr DWORD ExStyle = WS_EX_CLIENTEDGE;

  AnsiString Text() const;
  void SetText(const AnsiString& text);

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
