// SPDX-License-Identifier: MIT
// The separator of the user's regional settings, as the C library's locale
// (LC_ALL, LC_NUMERIC, LANG) names it.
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
