// SPDX-License-Identifier: MIT
// The Win32 backend's part of the harness: nothing to start (windows are made
// and work without being shown; under Wine, also with its null graphics driver
// and no display at all), and typing as the EDIT control takes a paste.
#include "harness/windowless_calculator.h"

#include "platform/core/win32/wide.h"

struct WindowlessToolkit::Running {};

WindowlessToolkit::WindowlessToolkit(std::string_view) {}

WindowlessToolkit::~WindowlessToolkit() = default;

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

void ActivateWindow(TForm& form) {
  form.Show();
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
