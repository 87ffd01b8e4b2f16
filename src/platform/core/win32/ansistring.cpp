// SPDX-License-Identifier: MIT
// AnsiString's conversions through Windows' own tables: MultiByteToWideChar
// and WideCharToMultiByte with code page 932 named explicitly (never CP_ACP,
// which is 1252 on a Western system), strict, with no best-fit guesses; and
// the UTF-16 edge the windows and the tools share (wide.h).
#include "platform/core/win32/wide.h"

#include "platform/core/ansistring.h"
#include "platform/core/utf8.h"

#include <windows.h>

#include <stdexcept>

namespace {

constexpr UINT kCp932 = 932;
constexpr wchar_t kReplacementCharacter = L'\uFFFD';

// The strict conversion of a whole piece to UTF-16, or false if any of it is
// not valid in the code page.
bool ToWide(UINT codePage, std::string_view in, std::wstring& out) {
  if (in.empty())
    return true;
  const int size = static_cast<int>(in.size());
  const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), size, nullptr, 0);
  if (n <= 0)
    return false;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(n));
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), size, out.data() + at, n);
  return true;
}

// Converts in to UTF-16. When some of it is not valid, it goes piece by piece:
// piece(at, left) says how many bytes make the character at the front, and a
// piece the system refuses becomes one replacement.
template <class Piece>
std::wstring ToWideReplacing(UINT codePage, std::string_view in, wchar_t replacement, Piece piece) {
  std::wstring out;
  out.reserve(in.size());
  if (ToWide(codePage, in, out))
    return out;
  out.clear();
  for (std::size_t i = 0; i < in.size();) {
    const std::size_t n = std::min(piece(in.data() + i, in.size() - i), in.size() - i);
    if (!ToWide(codePage, in.substr(i, n), out))
      out += replacement;
    i += n;
  }
  return out;
}

// The code page 932 character at the front: a lead byte and its trail, or
// one byte.
std::size_t Cp932Character(const char* at, std::size_t left) {
  return IsLeadByte(static_cast<unsigned char>(*at)) && left > 1 ? 2 : 1;
}

std::string FromWide(UINT codePage, DWORD flags, std::wstring_view in, const char* defaultChar) {
  if (in.empty())
    return {};
  const int size = static_cast<int>(in.size());
  const int n =
      WideCharToMultiByte(codePage, flags, in.data(), size, nullptr, 0, defaultChar, nullptr);
  if (n <= 0)
    throw std::runtime_error("WideCharToMultiByte failed");
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, flags, in.data(), size, out.data(), n, defaultChar, nullptr);
  return out;
}

// The system's own conversion to UTF-16, whatever it makes of what it refuses.
std::wstring ToWideAsTheSystemDoes(UINT codePage, std::string_view in) {
  if (in.empty())
    return {};
  const int size = static_cast<int>(in.size());
  const int n = MultiByteToWideChar(codePage, 0, in.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0)
    MultiByteToWideChar(codePage, 0, in.data(), size, out.data(), n);
  return out;
}

// AnsiFromWide on a text of its own to rewrite.
AnsiString AnsiFromOwnWide(std::wstring wide) {
  // Code page 932 holds nothing beyond the first plane: a surrogate pair (or a
  // lone surrogate) is one character it cannot hold, one "?".
  std::size_t kept = 0;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const wchar_t c = wide[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF)
        ++i;
      wide[kept++] = L'?';
    } else {
      wide[kept++] = c;
    }
  }
  wide.resize(kept);
  return AnsiString(FromWide(kCp932, WC_NO_BEST_FIT_CHARS, wide, "?"));
}

} // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
  return ToWideAsTheSystemDoes(CP_UTF8, utf8);
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty())
    return {};
  return FromWide(CP_UTF8, 0, text, nullptr);
}

std::wstring WideFromAnsi(const AnsiString& text) {
  return ToWideAsTheSystemDoes(kCp932, text.bytes());
}

AnsiString AnsiFromWide(std::wstring_view text) {
  return AnsiFromOwnWide(std::wstring(text));
}

AnsiString AnsiString::fromUtf8(std::string_view utf8) {
  return AnsiFromOwnWide(ToWideReplacing(CP_UTF8, utf8, L'?', Utf8SequenceReach));
}

std::string AnsiString::toUtf8() const {
  std::wstring wide;
  wide.reserve(bytes_.size());
  if (!ToWide(kCp932, bytes_, wide)) {
    // Character by character. A pair that is refused becomes one replacement
    // for its lead byte, and its second byte starts over (it may be a
    // character of its own), as the iconv build does.
    wide.clear();
    for (std::size_t i = 0; i < bytes_.size();) {
      const std::string_view rest = std::string_view(bytes_).substr(i);
      const std::size_t n = Cp932Character(rest.data(), rest.size());
      if (ToWide(kCp932, rest.substr(0, n), wide)) {
        i += n;
      } else {
        if (!ToWide(kCp932, rest.substr(0, 1), wide))
          wide += kReplacementCharacter;
        i += 1;
      }
    }
  }
  return FromWide(CP_UTF8, 0, wide, nullptr);
}
