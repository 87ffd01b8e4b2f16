// SPDX-License-Identifier: MIT
// The screen resolution a window is drawn at, and a form's sizes at it. The
// window description gives every size at its own resolution (PixelsPerInch,
// 96); at another, the font, each control's edges and the window's client
// area are the description's values times the resolution over 96, computed
// from the description every time, never from sizes already scaled: a window
// moved to another monitor and back is exactly as it was.
//
// The programs say in their manifest that they scale themselves per monitor
// (PerMonitorV2). The functions that ask for a window's or a monitor's
// resolution came with Windows 10 1607; they are looked up in user32 when
// first needed, and Windows 7 and 8 are given the system's resolution instead.
#pragma once

#include "platform/ui/description.h"

#include <windows.h>

// The resolution window is drawn at (96 where Windows scales its bitmap
// instead).
unsigned WindowDpi(HWND window);

// value, given at designDpi, at dpi: rounded to the nearest pixel, halves away
// from zero.
int ScaledForDpi(int value, unsigned dpi, unsigned designDpi);

// The control's left, top, right and bottom edges in its form's client area at
// dpi: each edge is scaled, so neighbours keep their gaps.
RECT ControlRectForDpi(const ControlDescription& control, unsigned dpi, unsigned designDpi);

// The window's outer size at dpi: the description's own at its resolution;
// elsewhere the frame (title bar, borders) of that resolution around the
// description's client area scaled to it.
SIZE FormSizeForDpi(const FormDescription& form, DWORD style, DWORD exStyle, unsigned dpi);
