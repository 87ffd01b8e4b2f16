// SPDX-License-Identifier: MIT
#include "platform/core/arithmetic.h"

#include "platform/core/exceptions.h"
#include "platform/core/extended.h"
#include "platform/core/float_faults.h"

#include <cmath>

namespace {

// Rounds an extended result of an operation on a and b to a double. A NaN
// made from operands that were not NaN is an invalid operation; an infinity
// made from finite operands is an overflow.
double Narrow(Extended result, double a, double b) {
  if (result.IsNaN() && !std::isnan(a) && !std::isnan(b))
    RaiseWithFlagsCleared(EInvalidOp());
  const double rounded = result.ToDouble();
  if (std::isinf(rounded) && std::isfinite(a) && std::isfinite(b))
    RaiseWithFlagsCleared(EOverflow());
  return rounded;
}

} // namespace

double Add(double a, double b) {
  return Narrow(Extended::FromDouble(a) + Extended::FromDouble(b), a, b);
}

double Subtract(double a, double b) {
  return Narrow(Extended::FromDouble(a) - Extended::FromDouble(b), a, b);
}

double Multiply(double a, double b) {
  return Narrow(Extended::FromDouble(a) * Extended::FromDouble(b), a, b);
}

double Divide(double a, double b) {
  if (b == 0 && std::isfinite(a)) {
    if (a == 0)
      RaiseWithFlagsCleared(EInvalidOp());
    RaiseWithFlagsCleared(EZeroDivide());
  }
  return Narrow(Extended::FromDouble(a) / Extended::FromDouble(b), a, b);
}
