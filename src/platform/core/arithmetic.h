// The four operations of the calculator: computed in extended precision from two
// doubles and rounded to a double, with the faults the calculator reports.
//
//   a result beyond the 64-bit range  → EOverflow (raised at once)
//   a nonzero value divided by zero   → EZeroDivide
//   0 ÷ 0                             → EInvalidOp
//   a result too small for 64 bits    → a subnormal or 0, no error
//
// No trap is ever enabled, and the floating-point flags are clear when any of
// these returns or throws.
#pragma once

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);

// Rounds an extended value to a double; EOverflow when it does not fit.
double RoundToDouble(long double value);
