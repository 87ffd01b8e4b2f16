// SPDX-License-Identifier: MIT
// AnsiString's byte-level facts, the same on every system; the conversions
// are in ansistring_iconv.cpp (Linux) and ansistring_win32.cpp (Windows).
#include "platform/core/ansistring.h"

bool AnsiString::LastCharIsDoubleByte() const {
  bool doubleByte = false;
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    doubleByte = IsLeadByte(static_cast<unsigned char>(bytes_[i])) && i + 1 < bytes_.size();
    if (doubleByte)
      ++i;
  }
  return doubleByte;
}
