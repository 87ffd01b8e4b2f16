// SPDX-License-Identifier: MIT
// The decimal separator: one setting for the whole process. It starts as the
// separator of the user's regional settings (LC_NUMERIC / LANG on Linux, the
// Region settings on Windows), "." when those name none or name one that is
// not a single byte.
#pragma once

char DecimalSeparator();
void SetDecimalSeparator(char separator);
// The separator the user's regional settings name, read afresh.
char DecimalSeparatorFromLocale();
