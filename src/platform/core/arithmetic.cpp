// Placeholder: replaced by the real arithmetic.
#include "arithmetic.h"

#include "exceptions.h"

#include <cmath>
#include <limits>

double RoundToDouble(long double value) {
  if (std::fabs(value) > std::numeric_limits<double>::max())
    throw EOverflow();
  return static_cast<double>(value);
}
double Add(double a, double b) {
  return RoundToDouble(static_cast<long double>(a) + b);
}
double Subtract(double a, double b) {
  return RoundToDouble(static_cast<long double>(a) - b);
}
double Multiply(double a, double b) {
  return RoundToDouble(static_cast<long double>(a) * b);
}
double Divide(double a, double b) {
  if (b == 0) {
    if (a == 0)
      throw EInvalidOp();
    throw EZeroDivide();
  }
  return RoundToDouble(static_cast<long double>(a) / b);
}
