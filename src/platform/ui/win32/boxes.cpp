// SPDX-License-Identifier: MIT
// The boxes on the Win32 API: the system's message box, which keeps the
// boxes' rules (backend.h) by its own styles, through the wide API, title and
// text converted from code page 932.
#include "platform/ui/boxes.h"

#include "platform/core/win32/wide.h"
#include "platform/ui/tapplication.h"

#include <windows.h>

namespace {

// The style of the system message box for a kind of box: one OK, the default
// and the cancel button at once; the error icon for an error, no icon for a
// message.
unsigned SystemBoxStyle(BoxKind kind) {
  return MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | (kind == BoxKind::Error ? MB_ICONERROR : 0);
}

class SystemBoxPresenter : public BoxPresenter {
public:
  void Present(const Box& box) override {
    // Task modal, owned by no window: every window of the application is
    // disabled while it is open, and the box is centred on the screen. The
    // window that was active is active again once it closes.
    HWND active = GetActiveWindow();
    MessageBoxW(nullptr, WideFromAnsi(box.text).c_str(), WideFromAnsi(box.title).c_str(),
                SystemBoxStyle(box.kind));
    if (active && IsWindow(active))
      SetActiveWindow(active);
  }
};

} // namespace

BoxPresenter& ToolkitBoxPresenter() {
  static SystemBoxPresenter systemBoxes;
  return systemBoxes;
}
