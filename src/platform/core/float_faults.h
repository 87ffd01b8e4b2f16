// SPDX-License-Identifier: MIT
// What the arithmetic and the conversions share: both compute in extended
// precision, and both raise a fault only after clearing the floating-point
// flags, so the next operation starts from a clean environment. No trap is
// ever enabled.
#pragma once

#include <cfenv>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision: long double must have a 64-bit significand");

// Throws fault with the floating-point flags cleared first.
template <class Fault>
[[noreturn]] void RaiseWithFlagsCleared(const Fault& fault) {
  std::feclearexcept(FE_ALL_EXCEPT);
  throw fault;
}
