// SPDX-License-Identifier: MIT
// Where the setting starts is each system's part (posix/decimal_separator.cpp,
// win32/decimal_separator.cpp, web/decimal_separator.cpp).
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
