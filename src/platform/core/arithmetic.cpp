// SPDX-License-Identifier: MIT
// The four operations in extended precision. Faults are found from the operands
// and the results, never from traps: no floating-point exception is ever
// unmasked, and the sticky flags are cleared before a fault is raised, so the
// next operation starts from a clean environment.
#include "platform/core/arithmetic.h"

#include "platform/core/exceptions.h"

#include <cfenv>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision: long double must have a 64-bit significand");

namespace {

template <class Fault>
[[noreturn]] void fault() {
  std::feclearexcept(FE_ALL_EXCEPT);
  throw Fault();
}

// Rounds an extended result of an operation on a and b to a double. A NaN
// made from operands that were not NaN is an invalid operation; an infinity
// made from finite operands is an overflow.
double narrow(long double result, double a, double b) {
  if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
    fault<EInvalidOp>();
  const double rounded = static_cast<double>(result);
  if (std::isinf(rounded) && std::isfinite(a) && std::isfinite(b))
    fault<EOverflow>();
  return rounded;
}

} // namespace

double RoundToDouble(long double value) {
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded) && !std::isinf(value))
    fault<EOverflow>();
  return rounded;
}

double Add(double a, double b) {
  return narrow(static_cast<long double>(a) + b, a, b);
}

double Subtract(double a, double b) {
  return narrow(static_cast<long double>(a) - b, a, b);
}

double Multiply(double a, double b) {
  return narrow(static_cast<long double>(a) * b, a, b);
}

double Divide(double a, double b) {
  if (b == 0 && std::isfinite(a)) {
    if (a == 0)
      fault<EInvalidOp>();
    fault<EZeroDivide>();
  }
  return narrow(static_cast<long double>(a) / b, a, b);
}
