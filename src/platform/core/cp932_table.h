// SPDX-License-Identifier: MIT
// Code page 932 by table, for the systems whose own conversions lack glibc's
// CP932 (WebAssembly: emscripten's iconv has another table). The tables are
// glibc's, asked of the build machine's iconv when the program is built
// (cmake/cp932table.py), and the two conversions follow posix/ansistring.cpp's
// rules to the byte: a character code page 932 cannot hold, or a UTF-8
// sequence iconv refuses, becomes "?" (a character iconv passes over becomes
// nothing); a byte that starts no valid character becomes U+FFFD and reading
// goes on at the next byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp932 {

// kByte: what each byte alone reads as; kLead for a byte that starts a pair,
// whose second byte is looked up in kPair[kLeadRow[byte] - 1]; kNone where
// the byte, or the pair, is not valid code page 932.
inline constexpr char16_t kNone = 0xFFFF;
inline constexpr char16_t kLead = 0xFFFE;
extern const char16_t kByte[256];
extern const unsigned char kLeadRow[256];
extern const char16_t kPair[][256];
extern const std::size_t kLeadCount;

// The way back is mostly the way there reversed: a character is written as
// the first code, in byte order, that reads as it. kWriteExceptions lists,
// in Unicode order, where glibc writes otherwise: another code (below 0x100
// one byte, else two, the lead byte first), or kNotHeld where it writes "?".
inline constexpr std::uint16_t kNotHeld = 0xFFFF;
struct Code {
  char16_t unicode;
  std::uint16_t bytes;
};
extern const Code kWriteExceptions[];
extern const std::size_t kWriteExceptionCount;
// The characters iconv passes over when writing, with no "?" and no error
// (glibc's, for the tag characters U+E0000 to U+E007F): first to last.
struct WrittenAsNothing {
  char32_t first;
  char32_t last;
};
extern const WrittenAsNothing kWrittenAsNothing[];
extern const std::size_t kWrittenAsNothingCount;

// UTF-8 in, code page 932 out, as AnsiString::fromUtf8 does with iconv.
std::string FromUtf8(std::string_view utf8);
// Code page 932 in, UTF-8 out, as AnsiString::toUtf8 does with iconv.
std::string ToUtf8(std::string_view cp932);

} // namespace cp932
