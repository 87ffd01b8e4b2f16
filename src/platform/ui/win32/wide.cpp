// SPDX-License-Identifier: MIT
#include "platform/ui/win32/wide.h"

#include <windows.h>

namespace {

// Converts between UTF-16 and byte strings in code page 932 or UTF-8. The public functions pick
// the code page and pass the text to ToWide or FromWide, which both measure, allocate and then
// convert.
constexpr UINT Cp932 = 932;

std::wstring ToWide(UINT codePage, std::string_view in) {
  if (in.empty())
    return {};
  const int size = static_cast<int>(in.size());
  // The length is passed explicitly, so embedded nulls survive and no terminator is counted. If
  // measuring fails, n is 0 and the result is empty.
  const int n = MultiByteToWideChar(codePage, 0, in.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0)
    MultiByteToWideChar(codePage, 0, in.data(), size, out.data(), n);
  return out;
}

std::string FromWide(UINT codePage, std::wstring_view in) {
  if (in.empty())
    return {};
  const int size = static_cast<int>(in.size());
  // Code page 932 takes no best-fit guesses: what it cannot hold is "?".
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  // For UTF-8, WideCharToMultiByte accepts no default character and fails if given one.
  const char* fallback = codePage == CP_UTF8 ? nullptr : "?";
  const int n =
      WideCharToMultiByte(codePage, flags, in.data(), size, nullptr, 0, fallback, nullptr);
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(codePage, flags, in.data(), size, out.data(), n, fallback, nullptr);
  return out;
}

} // namespace

std::wstring WideFromAnsi(const AnsiString& text) {
  return ToWide(Cp932, text.bytes());
}

AnsiString AnsiFromWide(std::wstring_view text) {
  return AnsiString(FromWide(Cp932, text));
}

std::wstring WideFromUtf8(std::string_view utf8) {
  return ToWide(CP_UTF8, utf8);
}

std::string Utf8FromWide(std::wstring_view text) {
  return FromWide(CP_UTF8, text);
}
