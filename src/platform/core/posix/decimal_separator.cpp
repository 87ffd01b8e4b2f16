// SPDX-License-Identifier: MIT
// On Linux, the C library's locale names it: LC_ALL before LC_NUMERIC before
// LANG.
#include "platform/core/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

char DecimalSeparatorFromLocale() {
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (!user)
    return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  const char separator = (radix && std::strlen(radix) == 1) ? radix[0] : '.';
  freelocale(user);
  return separator;
}
