// SPDX-License-Identifier: MIT
// font-link-check: whether the boxes' Japanese is drawn with a face that has
// it, in the prefix it runs in. A message box draws its text in the message
// font (Tahoma under Wine), which has no Japanese: the characters come from
// the face Tahoma links to (FontLink\SystemLink), or are drawn as the missing
// glyph's boxes. Each character of a box's text is drawn in the message font
// and in IPAPGothic at the same size, and the two inks, each cut to its
// bounds, must be the same pixels; a character no face has (drawn as the
// missing glyph) must not be. Prints what it finds; exit status 0 when every
// character was drawn from the linked face.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 64;

struct Ink {
  int left = kSize, top = kSize, right = -1, bottom = -1;
  std::vector<bool> pixels; // within the bounds, row by row

  bool operator==(const Ink& other) const {
    return right - left == other.right - other.left && bottom - top == other.bottom - other.top &&
           pixels == other.pixels;
  }
  bool Empty() const { return right < left; }
};

// The ink of one character drawn black on white in font, on a 32-bit DIB.
Ink Draw(HDC dc, const uint32_t* bits, HFONT font, wchar_t character) {
  RECT all{0, 0, kSize, kSize};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT where{8, 8, kSize, kSize};
  DrawTextW(dc, &character, 1, &where, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
  GdiFlush();
  SelectObject(dc, old);
  const auto inked = [&](int x, int y) { return (bits[y * kSize + x] & 0xffffff) != 0xffffff; };
  Ink ink;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (inked(x, y)) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  for (int y = ink.top; y <= ink.bottom; ++y)
    for (int x = ink.left; x <= ink.right; ++x)
      ink.pixels.push_back(inked(x, y));
  return ink;
}

} // namespace

int main() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    std::puts("FAIL: no message font (SPI_GETNONCLIENTMETRICS)");
    return 1;
  }
  LOGFONTW message = metrics.lfMessageFont;
  message.lfHeight = -24; // large enough that a box of the missing glyph shows
  message.lfQuality = NONANTIALIASED_QUALITY;
  LOGFONTW japanese = message;
  std::wcsncpy(japanese.lfFaceName, L"IPAPGothic", LF_FACESIZE - 1);
  const HFONT messageFont = CreateFontIndirectW(&message);
  const HFONT japaneseFont = CreateFontIndirectW(&japanese);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kSize;
  info.bmiHeader.biHeight = -kSize; // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc || !bitmap || !messageFont || !japaneseFont) {
    std::puts("FAIL: no device context, bitmap or font");
    return 1;
  }
  SelectObject(dc, bitmap);
  const auto* pixels = static_cast<const uint32_t*>(bits);

  char face[LF_FACESIZE * 3] = {};
  WideCharToMultiByte(CP_UTF8, 0, message.lfFaceName, -1, face, sizeof face, nullptr, nullptr);
  int failures = 0;
  // A character no face here has: drawn as the missing glyph.
  const Ink missing = Draw(dc, pixels, messageFont, L'\xE0FF');
  // Characters of the boxes' texts: the error box's (は浮動小数点数) and the
  // warnings' (割れるか).
  for (const wchar_t character :
       std::wstring(L"\u306F\u6D6E\u52D5\u5C0F\u6570\u70B9\u5272\u308C\u308B\u304B")) {
    const Ink drawn = Draw(dc, pixels, messageFont, character);
    const Ink expected = Draw(dc, pixels, japaneseFont, character);
    const bool ok = !drawn.Empty() && drawn == expected && !(drawn == missing);
    std::printf("%s: U+%04X in %s drawn %s\n", ok ? "ok" : "FAIL", static_cast<unsigned>(character),
                face,
                ok                 ? "from IPAPGothic"
                : drawn.Empty()    ? "as nothing"
                : drawn == missing ? "as the missing glyph"
                                   : "with some other face");
    failures += !ok;
  }
  return failures ? 1 : 0;
}
