// SPDX-License-Identifier: MIT
// The pieces of UTF-8 that the code page conversions of every system share:
// the text that needs no conversion, and how far a sequence they refuse
// reaches, so that each refused sequence becomes one replacement character on
// every system.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// ASCII is the same bytes in UTF-8 and in code page 932.
inline bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The UTF-8 sequence at the front of at (left bytes): its lead byte and the
// continuation bytes that follow it, as many as the lead byte announces.
inline std::size_t Utf8SequenceLength(const char* at, std::size_t left) {
  const auto lead = static_cast<unsigned char>(*at);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::size_t n = 1;
  while (n < length && n < left && (static_cast<unsigned char>(at[n]) & 0xC0) == 0x80)
    ++n;
  return n;
}
