// SPDX-License-Identifier: MIT
// The page shows no window icon of its own: the browser's tab carries the page's.
#include "app/icon.h"

std::span<const IconImage> DentakuIcon() {
  return {};
}
