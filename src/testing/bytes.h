// SPDX-License-Identifier: MIT
// Bytes written for a reader: texts are compared and reported as code page 932
// bytes in spaced hexadecimal ("81 60"), so a failure shows the bytes.
#pragma once

#include "platform/core/ansistring.h"

#include <string>
#include <string_view>

// The bytes as "31 2E 35"; past limit bytes, the rest is left out and the
// total length said instead.
inline std::string Hex(const std::string& bytes, std::size_t limit = std::string::npos) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == limit)
      return out + " …(" + std::to_string(bytes.size()) + " bytes)";
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (i > 0)
      out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

inline std::string Hex(const AnsiString& text, std::size_t limit = std::string::npos) {
  return Hex(text.bytes(), limit);
}
