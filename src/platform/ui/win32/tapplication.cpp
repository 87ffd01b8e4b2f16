// SPDX-License-Identifier: MIT
#include "platform/ui/tapplication.h"

#include "platform/core/win32/wide.h"
#include "platform/ui/win32/accessibility.h"
#include "platform/ui/win32/tform.h"
#include "platform/ui/win32/toolkit_process.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace {

// A message for one of forms goes to the dialog manager first, which takes the
// keys of the keyboard rules (Tab, the arrow keys, Enter, Escape).
void Dispatch(MSG& msg, const std::vector<TForm*>& forms) {
  HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  const bool ours = root && std::any_of(forms.begin(), forms.end(),
                                        [&](TForm* form) { return form->Handle() == root; });
  if (ours && IsDialogMessageW(root, &msg))
    return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

} // namespace

std::string LowerCase(std::string_view text) {
  std::wstring lower = WideFromUtf8(text);
  if (!lower.empty())
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
  return Utf8FromWide(lower);
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return Utf8FromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

ToolkitProcess::ToolkitProcess(int&, char**) {
  // The manifest asks for common controls 6 and makes the process scale its
  // windows itself, per monitor (TForm); the controls' classes are registered
  // here, and screen readers get the controls' names (accessibility.h).
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  UseAccessibilityAnnotator(SystemAccessibilityAnnotator());
}

void TApplication::Run() {
  if (!mainForm_ || !mainForm_->Handle())
    return;
  mainForm_->Show();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    Dispatch(msg, forms_);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam)); // left for the loop
      return;
    }
    Dispatch(msg, forms_);
  }
}
