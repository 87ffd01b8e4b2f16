// SPDX-License-Identifier: MIT
// The choice between the two routes is made here alone: the build defines
// DENTAKU_NO_FLOAT_TO_CHARS where std::to_chars takes no double.
#include "platform/core/float_chars.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

// snprintf writes the decimal point of the program's locale (LC_NUMERIC),
// which may be "," or longer than one byte; the C locale's "." replaces it.
char* Print(char* first, const char* format, double value) {
  char text[kFloatCharsSize + 8];
  const int length = std::snprintf(text, sizeof text, format, value);
  const char* point = std::localeconv()->decimal_point;
  const std::size_t pointLength = point ? std::strlen(point) : 0;
  char* out = first;
  for (int i = 0; i < length;) {
    if (pointLength > 0 && std::strncmp(text + i, point, pointLength) == 0) {
      *out++ = '.';
      i += static_cast<int>(pointLength);
    } else {
      *out++ = text[i++];
    }
  }
  return out;
}

} // namespace

char* PrintScientific17(char* first, double value) {
  return Print(first, "%.17e", value);
}

char* PrintGeneral17(char* first, double value) {
  return Print(first, "%.17g", value);
}

#ifdef DENTAKU_NO_FLOAT_TO_CHARS

char* WriteScientific17(char* first, double value) {
  return PrintScientific17(first, value);
}

char* WriteGeneral17(char* first, double value) {
  return PrintGeneral17(first, value);
}

#else

char* WriteScientific17(char* first, double value) {
  return std::to_chars(first, first + kFloatCharsSize, value, std::chars_format::scientific, 17)
      .ptr;
}

char* WriteGeneral17(char* first, double value) {
  return std::to_chars(first, first + kFloatCharsSize, value, std::chars_format::general, 17).ptr;
}

#endif
