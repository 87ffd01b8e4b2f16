// SPDX-License-Identifier: MIT
// TButton on the Win32 API: a BUTTON control. Click() presses it through the
// same path as a mouse click (BN_CLICKED to its form), so the bound handler
// runs inside the application's guard.
//
// While it has the focus, Space presses it (the system's own behaviour) and so
// does Enter without Ctrl, Alt or Shift. A button is never the window's
// default or cancel button.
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
