// SPDX-License-Identifier: MIT
#include "platform/ui/win32/dpi.h"

namespace {

// A function of user32 that older Windows lack, looked up once.
template <class Function>
Function User32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

unsigned SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen)
    ReleaseDC(nullptr, screen);
  // A missing screen context or a zero reading gives 96, so the result is never zero.
  return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// The frame around a client area at dpi: the outer rectangle of an empty one.
RECT FrameForDpi(DWORD style, DWORD exStyle, unsigned dpi) {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  // Null on a Windows without it; AdjustWindowRectEx then gives the same frame whatever dpi is.
  static const auto adjustForDpi = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, 0, 0};
  if (adjustForDpi)
    adjustForDpi(&frame, style, FALSE, exStyle, dpi);
  else
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return frame;
}

} // namespace

unsigned WindowDpi(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32Function<GetDpi>("GetDpiForWindow");
  // Zero means the call failed, and the system's resolution is used.
  if (getDpiForWindow && window)
    if (const UINT dpi = getDpiForWindow(window))
      return dpi;
  return SystemDpi();
}

int ScaledForDpi(int value, unsigned dpi, unsigned designDpi) {
  // A zero designDpi cannot divide, so value stays as it is.
  if (dpi == designDpi || designDpi == 0)
    return value;
  // 7 from 96 to 144 is 10.5, which gives 11.
  return MulDiv(value, static_cast<int>(dpi), static_cast<int>(designDpi));
}

RECT ControlRectForDpi(const ControlDescription& d, unsigned dpi, unsigned designDpi) {
  // Right and bottom are scaled as edges, not as left plus a scaled width: from 96 to 120, left 10
  // and width 10 give 13 and 25, just where a neighbour at 20 starts.
  return {ScaledForDpi(d.left, dpi, designDpi), ScaledForDpi(d.top, dpi, designDpi),
          ScaledForDpi(d.left + d.width, dpi, designDpi),
          ScaledForDpi(d.top + d.height, dpi, designDpi)};
}

SIZE FormSizeForDpi(const FormDescription& d, DWORD style, DWORD exStyle, unsigned dpi) {
  const auto designDpi = static_cast<unsigned>(d.pixelsPerInch);
  if (dpi == designDpi)
    return {d.width, d.height};
  const RECT designFrame = FrameForDpi(style, exStyle, designDpi);
  const RECT frame = FrameForDpi(style, exStyle, dpi);
  // Only the client area scales: the frame comes off at designDpi and goes back on at dpi. With
  // frames 16 and 22 wide, 216 at 96 becomes 200 * 1.5 + 22 = 322 at 144, not 324.
  const int clientWidth = d.width - (designFrame.right - designFrame.left);
  const int clientHeight = d.height - (designFrame.bottom - designFrame.top);
  return {ScaledForDpi(clientWidth, dpi, designDpi) + (frame.right - frame.left),
          ScaledForDpi(clientHeight, dpi, designDpi) + (frame.bottom - frame.top)};
}
