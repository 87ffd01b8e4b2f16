// SPDX-License-Identifier: MIT
// Where the setting starts is each system's part (decimal_separator_posix.cpp,
// decimal_separator_win32.cpp).
#include "platform/core/decimal_separator.h"

namespace {
char& SeparatorInForce() {
  static char separator = DecimalSeparatorFromLocale();
  return separator;
}
} // namespace

char DecimalSeparator() {
  return SeparatorInForce();
}

void SetDecimalSeparator(char separator) {
  SeparatorInForce() = separator;
}
