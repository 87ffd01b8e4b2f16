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
