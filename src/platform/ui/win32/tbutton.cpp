// SPDX-License-Identifier: MIT
#include "platform/ui/win32/tbutton.h"

namespace {

bool OnlyEnter(WPARAM key) {
  // GetKeyState is negative while a key is down, so Enter with Ctrl, Alt or Shift does not count.
  return key == VK_RETURN && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 &&
         GetKeyState(VK_SHIFT) >= 0;
}

} // namespace

void TButton::Click() {
  // SendMessageW returns only after the parent has handled the command, so Click does too.
  SendMessageW(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(Id(), BN_CLICKED),
               reinterpret_cast<LPARAM>(Handle()));
}

LRESULT TButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_GETDLGCODE: {
    // Enter is the button's own, not the dialog manager's.
    const LRESULT code = CallSystemProc(message, wParam, lParam);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    // msg is null when the query is about no particular message.
    if (msg && msg->message == WM_KEYDOWN && OnlyEnter(msg->wParam))
      return code | DLGC_WANTMESSAGE;
    return code;
  }
  case WM_KEYDOWN:
    if (OnlyEnter(wParam)) {
      Click();
      return 0;
    }
    break;
  case WM_CHAR:
    // TranslateMessage also makes a character of Enter; it ends here instead of reaching the
    // system's procedure.
    if (wParam == L'\r')
      return 0;
    break;
  default:
    break;
  }
  return CallSystemProc(message, wParam, lParam);
}
