// SPDX-License-Identifier: MIT
// The Win32 backend's part of the harness: nothing to start (windows are made
// and work without being shown; under Wine, also with its null graphics driver
// and no display at all), and typing as the EDIT control takes a paste.
#include "harness/no_toolkit.h"

#include "platform/core/win32/wide.h"
#include "platform/ui/win32/accessibility.h"

#include <oleacc.h>

#include <string>

void TypeInto(TEdit& edit, std::string_view utf8) {
  SendMessageW(edit.Handle(), EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(WideFromUtf8(utf8).c_str()));
}

void SelectAllOf(TEdit& edit) {
  SendMessageW(edit.Handle(), EM_SETSEL, 0, -1);
}

void CursorToEndOf(TEdit& edit) {
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(edit.Handle()));
  SendMessageW(edit.Handle(), EM_SETSEL, end, static_cast<LPARAM>(end));
}

void SelectRangeOf(TEdit& edit, int from, int to) {
  SendMessageW(edit.Handle(), EM_SETSEL, static_cast<WPARAM>(from), static_cast<LPARAM>(to));
}

// The mouse goes down and up on the point of the character at position (or
// just after the last one), through the application's loop.
void ClickInto(TEdit& edit, int position) {
  HWND handle = edit.Handle();
  const int length = GetWindowTextLengthW(handle);
  POINT at{1, 1};
  if (position < length) {
    const auto point = SendMessageW(handle, EM_POSFROMCHAR, static_cast<WPARAM>(position), 0);
    at = {static_cast<short>(LOWORD(point)) + 1, static_cast<short>(HIWORD(point)) + 1};
  } else if (length > 0) {
    HDC dc = GetDC(handle);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    const auto last = SendMessageW(handle, EM_POSFROMCHAR, static_cast<WPARAM>(length - 1), 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(handle, text.data(), length + 1);
    SIZE size{};
    GetTextExtentPoint32W(dc, &text[static_cast<std::size_t>(length - 1)], 1, &size);
    SelectObject(dc, old);
    ReleaseDC(handle, dc);
    at = {static_cast<short>(LOWORD(last)) + size.cx + 1, static_cast<short>(HIWORD(last)) + 1};
  }
  const LPARAM point = MAKELPARAM(at.x, at.y);
  PostMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(handle, WM_LBUTTONUP, 0, point);
  Application->ProcessMessages();
}

void ActivateWindow(TForm& form) {
  form.Show();
  Application->ProcessMessages();
}

// Another top-level window of the program's takes the activation, and gives
// it back to form as it goes.
void ActivateAgain(TForm& form) {
  HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  SetActiveWindow(other);
  Application->ProcessMessages();
  SetActiveWindow(form.Handle());
  DestroyWindow(other);
  Application->ProcessMessages();
}

void PressWindowKey(TForm&, WindowKey key) {
  static constexpr WPARAM keys[] = {VK_TAB,  VK_TAB,   VK_LEFT,   VK_RIGHT, VK_UP,
                                    VK_DOWN, VK_SPACE, VK_RETURN, VK_ESCAPE};
  // Shift held as the dialog manager reads it (GetKeyState), for Shift+Tab.
  BYTE state[256];
  GetKeyboardState(state);
  const BYTE shift = state[VK_SHIFT];
  if (key == WindowKey::ShiftTab) {
    state[VK_SHIFT] = 0x80;
    SetKeyboardState(state);
  }
  // The key goes to the focused control through the application's loop, as
  // typed keys do.
  const WPARAM vk = keys[static_cast<int>(key)];
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, vk, 1);
  PostMessageW(focus, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
  Application->ProcessMessages();
  if (key == WindowKey::ShiftTab) {
    GetKeyboardState(state);
    state[VK_SHIFT] = shift;
    SetKeyboardState(state);
  }
}

std::string FocusedName(TForm& form) {
  HWND focus = GetFocus();
  for (const auto& control : form.Controls())
    if (control->Handle() == focus)
      return control->Name();
  return std::string();
}

namespace {

// Whether the system's accessibility keeps the annotations a window is given
// (Wine's oleacc does not implement them), tried once on a scratch window.
bool SystemKeepsAnnotations() {
  static const bool keeps = [] {
    AccessibilityAnnotator* system = SystemAccessibilityAnnotator();
    if (!system)
      return false;
    HWND scratch = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    const HRESULT annotated = system->SetHwndPropStr(scratch, static_cast<DWORD>(OBJID_CLIENT),
                                                     CHILDID_SELF, PROPID_ACC_NAME, L"scratch");
    system->ClearHwndProps(scratch, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                           &PROPID_ACC_NAME, 1);
    DestroyWindow(scratch);
    return annotated == S_OK;
  }();
  return keeps;
}

// A property of the control's client object, as a screen reader asks for it
// (oleacc and oleaut32 loaded here: the program itself links neither).
std::string Read(HWND window, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  using FreeString = void(WINAPI*)(BSTR);
  static HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
  static HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
  const auto fromWindow = reinterpret_cast<FromWindow>(
      reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
  const auto freeString = reinterpret_cast<FreeString>(
      reinterpret_cast<void*>(GetProcAddress(oleaut, "SysFreeString")));
  IAccessible* accessible = nullptr;
  if (!fromWindow || !freeString ||
      FAILED(fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                        reinterpret_cast<void**>(&accessible))))
    return "(no accessible object)";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  std::string read = SUCCEEDED((accessible->*get)(self, &text)) && text ? Utf8FromWide(text) : "";
  freeString(text);
  accessible->Release();
  return read;
}

} // namespace

std::optional<AccessibleText> AccessibleTextOf(TForm& form, const std::string& control) {
  if (!SystemKeepsAnnotations())
    return std::nullopt;
  for (const auto& c : form.Controls())
    if (c->Name() == control)
      return AccessibleText{Read(c->Handle(), &IAccessible::get_accName),
                            Read(c->Handle(), &IAccessible::get_accDescription)};
  return AccessibleText{};
}

bool RunInsideToolkitCallback(TForm&, std::function<void()>) {
  return false;
}

namespace {

// The box being read, for the timer's procedure (a thread timer has no object).
PresentedBox* reading = nullptr;
HWND readingOver = nullptr;
UINT_PTR readingTimer = 0;

// The system's message box of this thread that is open, or null.
HWND OpenMessageBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
          *reinterpret_cast<HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return Utf8FromWide(text);
}

// Reads the open box, then presses Escape in it through its dialog loop.
void CALLBACK ReadBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = OpenMessageBox();
  if (!box || !reading)
    return;
  KillTimer(nullptr, readingTimer);
  PresentedBox& seen = *reading;
  reading = nullptr;
  seen.title = TextOf(box);
  seen.text = TextOf(GetDlgItem(box, 0xFFFF)); // the message box's text
  int buttons = 0;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (!IsWindowVisible(child))
      continue;
    buttons += std::wstring(name) == L"Button";
    // The icon: a static control drawing one (its identifier is the system's own).
    if (std::wstring(name) == L"Static" &&
        (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      seen.icon = seen.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
  }
  seen.onlyOkIsDefault =
      buttons == 1 && GetDlgItem(box, IDOK) && LOWORD(SendMessageW(box, DM_GETDEFID, 0, 0)) == IDOK;
  seen.modal = !IsWindowEnabled(readingOver);
  HWND focus = GetFocus();
  PostMessageW(focus ? focus : box, WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageW(focus ? focus : box, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001));
}

} // namespace

std::optional<PresentedBox> PresentThroughToolkit(TForm& form, const Box& box) {
  ActivateWindow(form);
  PresentedBox seen;
  reading = &seen;
  readingOver = form.Handle();
  readingTimer = SetTimer(nullptr, 0, 10, &ReadBox);
  ToolkitBoxPresenter().Present(box);
  // Escape closed it: the box returned with the timer's key, not a user's.
  seen.escapeClosed = reading == nullptr;
  if (reading) {
    KillTimer(nullptr, readingTimer);
    reading = nullptr;
  }
  Application->ProcessMessages();
  seen.focusedAfter = FocusedName(form);
  return seen;
}
