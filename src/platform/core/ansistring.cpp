// SPDX-License-Identifier: MIT
// What is the same on every system; the conversions are each system's
// (posix/ansistring.cpp on Linux, win32/ansistring.cpp on Windows,
// web/ansistring.cpp in WebAssembly).
#include "platform/core/ansistring.h"

bool AnsiString::LastCharIsDoubleByte() const {
  // Read from the end, not the start, so that a long text costs no more than a
  // short one. A byte that is no lead byte ends a character, whatever it is;
  // the run of lead bytes after it pairs up from its start, so the byte before
  // the last starts a character when the run up to it has odd length.
  if (bytes_.size() < 2)
    return false;
  std::size_t run = 0;
  for (std::size_t i = bytes_.size() - 1;
       i-- > 0 && IsLeadByte(static_cast<unsigned char>(bytes_[i]));)
    ++run;
  return run % 2 == 1;
}
