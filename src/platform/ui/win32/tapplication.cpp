// SPDX-License-Identifier: MIT
#include "platform/ui/tapplication.h"

#include "platform/ui/boxes.h"
#include "platform/ui/tform.h"
#include "platform/ui/win32/accessibility.h"
#include "platform/ui/win32/wide.h"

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

AnsiString TitleFromExecutablePath(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::wstring title = WideFromUtf8(name);
  // The first character may take two UTF-16 units.
  const std::size_t first = title.empty() ? 0 : (IS_HIGH_SURROGATE(title[0]) ? 2 : 1);
  if (title.size() > first)
    CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
  return AnsiFromWide(title);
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

GuardedApplication::GuardedApplication(int&, char**) {
  // The manifest asks for common controls 6 and makes the process scale its
  // windows itself, per monitor (TForm); the controls' classes are registered
  // here, and screen readers get the controls' names (accessibility.h).
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  UseAccessibilityAnnotator(SystemAccessibilityAnnotator());
}

TApplication::TApplication(std::string_view executablePath)
    : title_(TitleFromExecutablePath(executablePath)) {
  Application = this;
}

void TApplication::SetIcon(std::span<const IconImage>) {}

void TApplication::AdoptForm(TForm* form) {
  forms_.push_back(form);
  if (!mainForm_)
    mainForm_ = form;
  form->DoCreate();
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
