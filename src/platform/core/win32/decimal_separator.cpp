// SPDX-License-Identifier: MIT
// On Windows, the decimal symbol of the user's locale (Control Panel, Region).
#include "platform/core/decimal_separator.h"

#include <windows.h>

char DecimalSeparatorFromLocale() {
  wchar_t symbol[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                                     static_cast<int>(sizeof symbol / sizeof symbol[0]));
  // length counts the terminating null: one character is 2. A symbol of more
  // than one character, or one outside ASCII, cannot be one byte of the text.
  if (length == 2 && symbol[0] > 0 && symbol[0] < 0x80)
    return static_cast<char>(symbol[0]);
  return '.';
}
