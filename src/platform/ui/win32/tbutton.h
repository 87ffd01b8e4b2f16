// SPDX-License-Identifier: MIT
// TButton on the Win32 API: a BUTTON control, which keeps the keys' rules
// (backend.h) thus: Click() sends BN_CLICKED to its form, as a mouse click
// does; Space presses it by the system's own behaviour, Enter by its
// WindowProc; its style is BS_PUSHBUTTON, never BS_DEFPUSHBUTTON.
#pragma once

#include "platform/ui/win32/tform.h"

class TButton : public TControl {
public:
  static constexpr const wchar_t* WindowClass = L"BUTTON";
  static constexpr DWORD Style = BS_PUSHBUTTON;
  static constexpr DWORD ExStyle = 0;

  void Click();

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
