// SPDX-License-Identifier: MIT
// AnsiString's conversions through the tables of glibc's CP932 made at build
// time (cp932_table.h), for WebAssembly.
#include "platform/core/ansistring.h"
#include "platform/core/cp932_table.h"

#include <algorithm>

namespace {

// ASCII is the same bytes in UTF-8 and in code page 932.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

AnsiString AnsiString::fromUtf8(std::string_view utf8) {
  if (IsAscii(utf8))
    return AnsiString(std::string(utf8));
  return AnsiString(cp932::FromUtf8(utf8));
}

std::string AnsiString::toUtf8() const {
  if (IsAscii(bytes_))
    return bytes_;
  return cp932::ToUtf8(bytes_);
}
