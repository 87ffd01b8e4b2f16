// SPDX-License-Identifier: MIT
// The program's icon as pixels in the executable, generated at build time from
// data/dentaku.svg (see cmake/icon.cmake).
#pragma once

#include "platform/ui/tapplication.h"

#include <span>

// The icon at a few sizes, smallest first.
std::span<const IconImage> DentakuIcon();
