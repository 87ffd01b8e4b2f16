// SPDX-License-Identifier: MIT
// Byte-level helpers for the core tests: texts are compared as code page 932
// bytes, written as spaced hexadecimal ("81 60") so a failure shows the bytes.
#pragma once

#include "platform/core/ansistring.h"

#include <cstdio>
#include <string>

inline std::string Hex(const std::string& bytes) {
  std::string out;
  char pair[4];
  for (unsigned char b : bytes) {
    std::snprintf(pair, sizeof pair, out.empty() ? "%02X" : " %02X", b);
    out += pair;
  }
  return out;
}

inline std::string Hex(const AnsiString& text) {
  return Hex(text.bytes());
}

// "81 60" -> the two bytes 0x81 0x60.
inline AnsiString FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 3)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return AnsiString(bytes);
}
