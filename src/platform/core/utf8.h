// SPDX-License-Identifier: MIT
// UTF-8, once for every system and backend: the text that needs no
// conversion, how far a sequence reaches, reading and writing one character,
// and a text measured and cut in UTF-16 units, as the toolkits count a text's
// length, its positions and its limit. Every refused sequence becomes one
// replacement character, on every system.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// ASCII is the same bytes in UTF-8 and in code page 932.
inline bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How far the UTF-8 sequence at the front of at (left bytes) reaches, valid or
// not: its lead byte and the continuation bytes that follow it, as many as
// the lead byte announces. A sequence that is refused reaches as far: one
// replacement for all of it (ValidUtf8SequenceLength says whether it is).
inline std::size_t Utf8SequenceReach(const char* at, std::size_t left) {
  const auto lead = static_cast<unsigned char>(*at);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::size_t n = 1;
  while (n < length && n < left && (static_cast<unsigned char>(at[n]) & 0xC0) == 0x80)
    ++n;
  return n;
}

// The length of the valid UTF-8 sequence at the front of text (not empty), or
// 0 for one that is not: a stray byte, or a truncated, overlong or surrogate
// sequence, or one beyond U+10FFFF.
std::size_t ValidUtf8SequenceLength(std::string_view text);

// The character at the front of valid UTF-8 text (not empty), and in length
// how many bytes it takes (as many as its lead byte says, never past the end).
inline char32_t DecodeUtf8(std::string_view text, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length > text.size())
    length = text.size();
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i)
    c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

// Appends c (at most U+10FFFF) to out in UTF-8.
inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// text as valid UTF-8: each sequence that is not UTF-8 becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

// The UTF-16 units of valid UTF-8 text.
int Utf16Length(std::string_view text);

// The byte offset in valid UTF-8 text at which its first units UTF-16 units
// end, never inside a character: a character that would be cut is left out.
std::size_t Utf8OffsetOfUnits(std::string_view text, int units);
