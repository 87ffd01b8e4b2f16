// SPDX-License-Identifier: MIT
// What the arithmetic and the conversions share: both compute in extended
// precision (extended.h), and both raise a fault only after clearing the
// floating-point flags, so the next operation starts from a clean environment.
// No trap is ever enabled, and no fault is ever found from the flags.
#pragma once

#include <cfenv>

// Throws fault with the floating-point flags cleared first.
template <class Fault>
[[noreturn]] void RaiseWithFlagsCleared(const Fault& fault) {
  std::feclearexcept(FE_ALL_EXCEPT);
  throw fault;
}
