// SPDX-License-Identifier: MIT
// The four operations of the calculator: computed in extended precision from two
// doubles and rounded to a double, with the faults the calculator reports.
//
//   a result beyond the 64-bit range  → EOverflow (raised at once)
//   a nonzero value divided by zero   → EZeroDivide
//   0 ÷ 0                             → EInvalidOp
//   a result too small for 64 bits    → a subnormal or 0, no error
//
// No trap is ever enabled: faults are found from the operands and the result.
// Before a fault is raised the floating-point flags are cleared, so the next
// operation starts from a clean environment. (A result that returns normally
// may leave the inexact or underflow flag set; both are silent.)
#pragma once

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
