// SPDX-License-Identifier: MIT
// The screen's resolution, and TForm's scaling to it (TForm::ScaleTo, beside
// the helpers it uses).
#include "platform/ui/win32/dpi.h"

#include "platform/ui/win32/tform.h"
#include "platform/ui/win32/wide.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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
  return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// The frame around a client area at dpi: the outer rectangle of an empty one.
RECT FrameForDpi(DWORD style, DWORD exStyle, unsigned dpi) {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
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
  if (getDpiForWindow && window)
    if (const UINT dpi = getDpiForWindow(window))
      return dpi;
  return SystemDpi();
}

int ScaledForDpi(int value, unsigned dpi, unsigned designDpi) {
  if (dpi == designDpi || designDpi == 0)
    return value;
  return MulDiv(value, static_cast<int>(dpi), static_cast<int>(designDpi));
}

RECT ControlRectForDpi(const ControlDescription& d, unsigned dpi, unsigned designDpi) {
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
  const int clientWidth = d.width - (designFrame.right - designFrame.left);
  const int clientHeight = d.height - (designFrame.bottom - designFrame.top);
  return {ScaledForDpi(clientWidth, dpi, designDpi) + (frame.right - frame.left),
          ScaledForDpi(clientHeight, dpi, designDpi) + (frame.bottom - frame.top)};
}

void TForm::ScaleTo(unsigned dpi) {
  const FormDescription& d = Description();
  const auto designDpi = static_cast<unsigned>(d.pixelsPerInch);
  HFONT font =
      CreateFontW(ScaledForDpi(d.fontHeight, dpi, designDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                  FALSE, CharsetNumber(d.fontCharset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(d.fontFace).c_str());
  if (!font)
    throw std::runtime_error("the font of " + name_ + " could not be made");
  HFONT old = font_;
  font_ = font;
  dpi_ = dpi;
  scale_ = static_cast<double>(dpi) / designDpi;

  // Placed from the client area's corner: what was scrolled at the old
  // resolution means nothing at the new one.
  scrolled_ = {0, 0};
  extent_ = {0, 0};
  for (const auto& control : Controls()) {
    const RECT r = ControlRectForDpi(control->Description(), dpi, designDpi);
    SetWindowPos(control->Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    extent_.cx = std::max<LONG>(extent_.cx, r.right);
    extent_.cy = std::max<LONG>(extent_.cy, r.bottom);
  }
  if (old)
    DeleteObject(old);
  UpdateScrollBars();
}
