// SPDX-License-Identifier: MIT
// The window at its monitor's resolution, under Wine, in a program that
// carries the programs' manifest (as this one does):
// - at the prefix's resolution (DENTAKU_EXPECT_DPI: 96, or 144 in the prefix
//   whose LogPixels is 144) the client area, every control's edges and the
//   font are the description's times that resolution over 96, and the
//   controls are common controls 6;
// - WM_DPICHANGED, as Windows sends it when the window moves to a monitor of
//   another scale, puts the window in the suggested rectangle, lays out its
//   controls and font for the new resolution and draws its text bigger or
//   smaller; sent back, every rectangle is exactly as it was, however often
//   the window goes back and forth. (Wine draws a window's frame at the
//   system's resolution, not the window's, so the client area it leaves in the
//   suggested rectangle is not checked there.)
// The expected sizes are computed here from the description's numbers, not by
// the backend's own helpers.
#include "harness/windowless_calculator.h"
#include "platform/core/win32/wide.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int DesignDpi = 96;

int Scaled(int value, unsigned dpi) {
  return static_cast<int>(std::lround(value * static_cast<double>(dpi) / DesignDpi));
}

// A rectangle's left, top, right and bottom edges.
using Edges = std::array<LONG, 4>;
Edges EdgesOf(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// What a window's layout is made of, read back from the system's windows.
struct Layout {
  Edges window;
  Edges client;
  std::vector<Edges> controls; // in the client area, in tab order
  std::vector<LONG> fontHeights;
  bool operator==(const Layout&) const = default;
};

// The frame (title bar and borders) around a client area at dpi.
RECT FrameAt(HWND window, unsigned dpi) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), dpi);
  return frame;
}

// The height of the rows holding dark pixels in the middle third of a key,
// as it draws itself: the height of its caption's ink.
int InkHeight(HWND key) {
  RECT r;
  GetClientRect(key, &r);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(key, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  int first = -1, last = -1;
  // Three pixels off the top and bottom: the key's own edges.
  for (int y = 3; y < r.bottom - 3; ++y)
    for (int x = r.right / 3; x < 2 * r.right / 3; ++x) {
      const std::uint32_t p = pixels[y * r.right + x];
      const int luminance = ((p >> 16 & 0xFF) * 3 + (p >> 8 & 0xFF) * 6 + (p & 0xFF)) / 10;
      if (luminance < 128) {
        if (first < 0)
          first = y;
        last = y;
        break;
      }
    }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return first < 0 ? 0 : last - first + 1;
}

class Win32Scaling : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(calculator.Created()) << "no window"; }

  WindowlessCalculator calculator{"C:\\Program Files\\dentaku\\dentaku.exe"};
  TForm1& form = *Form1;
  HWND window = Form1 ? Form1->Handle() : nullptr;

  HWND Control(const char* name) const {
    for (const auto& control : form.TForm::Controls())
      if (control->Name() == name)
        return control->Handle();
    return nullptr;
  }

  Layout Current() const {
    Layout layout{};
    RECT r;
    GetWindowRect(window, &r);
    layout.window = EdgesOf(r);
    GetClientRect(window, &r);
    layout.client = EdgesOf(r);
    for (const auto& control : form.TForm::Controls()) {
      GetWindowRect(control->Handle(), &r);
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
      layout.controls.push_back(EdgesOf(r));
      LOGFONTW font{};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control->Handle(), WM_GETFONT, 0, 0)),
                 sizeof font, &font);
      layout.fontHeights.push_back(font.lfHeight);
    }
    return layout;
  }

  // The client area the description means: its outer size less the frame at
  // its own resolution.
  SIZE DesignClient() const {
    const RECT frame = FrameAt(window, DesignDpi);
    return {form.Description().width - (frame.right - frame.left),
            form.Description().height - (frame.bottom - frame.top)};
  }

  // Checks the controls and the font against the description at dpi.
  void ExpectLaidOutFor(unsigned dpi, const Layout& layout) {
    SCOPED_TRACE(std::to_string(dpi) + " pixels per inch");
    EXPECT_EQ(form.Dpi(), dpi);
    const auto& controls = form.TForm::Controls();
    ASSERT_EQ(layout.controls.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const ControlDescription& d = controls[i]->Description();
      const Edges expected{Scaled(d.left, dpi), Scaled(d.top, dpi), Scaled(d.left + d.width, dpi),
                           Scaled(d.top + d.height, dpi)};
      EXPECT_EQ(layout.controls[i], expected) << d.name;
      EXPECT_EQ(layout.fontHeights[i], Scaled(form.Description().fontHeight, dpi)) << d.name;
    }
  }

  // The rectangle Windows suggests for the window at dpi: the same top left
  // corner, the client area scaled, the frame of that resolution around it.
  RECT SuggestedFor(unsigned dpi) const {
    RECT now;
    GetWindowRect(window, &now);
    const SIZE design = DesignClient();
    const RECT frame = FrameAt(window, dpi);
    return {now.left, now.top, now.left + Scaled(design.cx, dpi) + frame.right - frame.left,
            now.top + Scaled(design.cy, dpi) + frame.bottom - frame.top};
  }

  void SendDpiChanged(unsigned dpi, RECT suggested) {
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  }
};

TEST_F(Win32Scaling, WindowLaidOutForTheResolutionItOpensAt) {
  const unsigned dpi = GetDpiForWindow(window);
  if (const char* expected = std::getenv("DENTAKU_EXPECT_DPI")) {
    ASSERT_EQ(dpi, static_cast<unsigned>(std::atoi(expected))) << "the prefix's LogPixels";
  }
  const Layout layout = Current();
  ExpectLaidOutFor(dpi, layout);
  const SIZE design = DesignClient();
  EXPECT_EQ(layout.client, (Edges{0, 0, Scaled(design.cx, dpi), Scaled(design.cy, dpi)}));
  // The description's place; at its own resolution, its outer size too.
  EXPECT_EQ(layout.window[0], form.Description().left);
  EXPECT_EQ(layout.window[1], form.Description().top);
  if (dpi == DesignDpi) {
    EXPECT_EQ(layout.window[2] - layout.window[0], form.Description().width);
    EXPECT_EQ(layout.window[3] - layout.window[1], form.Description().height);
  }
  // Everything fits: no scroll bars.
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));

  // The manifest's common controls 6 draw the keys and the display: the
  // comctl32 loaded is the side-by-side assembly's. (Wine's says it is 5.81
  // when asked for its version, so its place is what tells.)
  HMODULE controls = GetModuleHandleW(L"comctl32.dll");
  ASSERT_NE(controls, nullptr) << "no common controls loaded";
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(controls, path.data(), MAX_PATH));
  CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
  EXPECT_NE(path.find(L"\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::wstring::npos)
      << Utf8FromWide(path);
}

TEST_F(Win32Scaling, DpiChangeLaysOutAnewAndBackExactly) {
  const unsigned start = form.Dpi();
  const Layout original = Current();
  const int originalInk = InkHeight(Control("Button8"));
  ASSERT_GT(originalInk, 4);
  // Back and forth through several scales, back to the start each time.
  for (const unsigned dpi : {144u, 120u, 192u, 96u, 168u, 144u}) {
    if (dpi == start)
      continue;
    SCOPED_TRACE("to " + std::to_string(dpi) + " and back");
    const RECT suggested = SuggestedFor(dpi);
    SendDpiChanged(dpi, suggested);
    const Layout moved = Current();
    EXPECT_EQ(moved.window, EdgesOf(suggested));
    ExpectLaidOutFor(dpi, moved);
    // The caption drawn at the new size (within a pixel at either end).
    EXPECT_NEAR(InkHeight(Control("Button8")), originalInk * static_cast<double>(dpi) / start, 2);

    SendDpiChanged(
        start, {original.window[0], original.window[1], original.window[2], original.window[3]});
    EXPECT_TRUE(Current() == original);
    EXPECT_EQ(InkHeight(Control("Button8")), originalInk);
  }
}

TEST_F(Win32Scaling, ScrolledWindowIsLaidOutFromItsCornerAtTheNewResolution) {
  const unsigned start = form.Dpi();
  const unsigned other = start == 144 ? 96 : 144;
  // Smaller than the controls: scroll bars, scrolled to the bottom right.
  SetWindowPos(window, nullptr, 0, 0, Scaled(150, start), Scaled(150, start),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
  SendMessageW(window, WM_HSCROLL, SB_BOTTOM, 0);
  ASSERT_GT(GetScrollPos(window, SB_VERT), 0);
  RECT shrunk;
  GetWindowRect(window, &shrunk);
  shrunk.right = shrunk.left + Scaled(150, other);
  shrunk.bottom = shrunk.top + Scaled(150, other);
  SendDpiChanged(other, shrunk);
  EXPECT_EQ(GetScrollPos(window, SB_VERT), 0);
  EXPECT_EQ(GetScrollPos(window, SB_HORZ), 0);
  const Layout moved = Current();
  const ControlDescription& display = form.TForm::Controls()[0]->Description();
  EXPECT_EQ(moved.controls[0][0], Scaled(display.left, other));
  EXPECT_EQ(moved.controls[0][1], Scaled(display.top, other));
  // Still scrollable to the last key.
  SCROLLINFO info{sizeof info, SIF_RANGE, 0, 0, 0, 0, 0};
  GetScrollInfo(window, SB_VERT, &info);
  EXPECT_EQ(info.nMax + 1, Scaled(248 + 33, other));
}

} // namespace
