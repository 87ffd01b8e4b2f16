// SPDX-License-Identifier: MIT
// What is the same on every system; the conversions are each system's
// (posix/ansistring.cpp on Linux, win32/ansistring.cpp on Windows).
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
