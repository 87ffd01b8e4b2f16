// SPDX-License-Identifier: MIT
// The one piece of UTF-8 that the code page conversions of both systems need:
// how far a sequence they refuse reaches, so that each refused sequence
// becomes one replacement character on either system.
#pragma once

#include <cstddef>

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
