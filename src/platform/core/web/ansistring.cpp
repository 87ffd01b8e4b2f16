// SPDX-License-Identifier: MIT
// AnsiString's conversions through the tables of glibc's CP932 made at build
// time (cp932_table.h), for WebAssembly.
#include "platform/core/ansistring.h"
#include "platform/core/cp932_table.h"
#include "platform/core/utf8.h"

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
