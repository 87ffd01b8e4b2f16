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

// UTF-8 in, code page 932 out, as AnsiString::fromUtf8 does with iconv.
std::string FromUtf8(std::string_view utf8);
// Code page 932 in, UTF-8 out, as AnsiString::toUtf8 does with iconv.
std::string ToUtf8(std::string_view cp932);

// The generated data, from which the conversions build their lookup tables
// on first use (far smaller to carry than the tables themselves).
namespace table {

// kByte: what each byte alone reads as; kLead for a byte that starts a pair;
// kNone where the byte, or a pair, is not valid code page 932.
inline constexpr char16_t kNone = 0xFFFF;
inline constexpr char16_t kLead = 0xFFFE;
extern const char16_t kByte[256];

// Every valid pair in code order (lead byte, then second byte), from
// kFirstPair on, as kTokenCount tokens. A token t below kSmall is the next
// code, reading as the character t - kBelow + 1 after the last one (the
// first one after 0); a token from kSmall to 254 passes over t - kSmall + 1
// codes that read as nothing; 255 is the next code, reading as the character
// kHigh[i] << 8 | kLow[i], i counting these tokens from 0.
extern const std::uint16_t kFirstPair;
extern const unsigned kSmall;
extern const unsigned kBelow;
extern const std::size_t kTokenCount;
extern const unsigned char kTokens[];
extern const unsigned char kHigh[];
extern const unsigned char kLow[];

// The way back is mostly the way there reversed: a character is written as
// the first code, in byte order, that reads as it, but where a code within
// one of the kPreferred ranges reads as it, as that one. kWriteExceptions
// lists, in Unicode order, where glibc writes otherwise: another code (below
// 0x100 one byte, else two, the lead byte first), or kNotHeld where it
// writes "?".
inline constexpr std::uint16_t kNotHeld = 0xFFFF;
struct CodeRange {
  std::uint16_t first;
  std::uint16_t last;
};
extern const CodeRange kPreferred[];
extern const std::size_t kPreferredCount;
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

} // namespace table

} // namespace cp932
