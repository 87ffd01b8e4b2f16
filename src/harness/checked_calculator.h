// SPDX-License-Identifier: MIT
// The headless calculator with the reliability checks after every press (the
// hostile-text table, the soak and the calculator fuzz target). After each
// press Fault() tells what, if anything, went wrong:
//   - a register outside the values the calculator can hold between presses;
//   - a box that is not one the calculator or the platform can show (an error
//     box whose text is not the message of a platform exception proves that
//     something else escaped a handler);
//   - a fault flag (invalid, division by zero, overflow) left raised, or a
//     changed rounding mode, precision or trap mask.
// Inexact and underflow are the two silent conditions of the calculator: their
// flags may stay raised, as they would with those faults masked on any FPU.
// Inexact cannot be avoided anyway (1 ÷ 3 raises it by definition, and the
// toolkit raises it while laying out text), and underflow carries no meaning:
// a value too small simply becomes a subnormal or 0. A fault flag left raised
// is different: it is a fault that was neither reported nor cleaned up, and
// anything that looks at the flags later would take it for its own.
#pragma once

#include "harness/windowless_calculator.h"

#include <initializer_list>
#include <string>

// The floating-point control state: rounding, precision and which faults trap.
struct FpControl {
  int rounding = 0;
  int traps = 0;
  unsigned x87 = 0;   // x87 control word
  unsigned mxcsr = 0; // SSE control bits, the sticky flag bits masked off

  static FpControl Now();
  friend bool operator==(const FpControl&, const FpControl&) = default;
};

// The rule of the registers that registers break, of those that must hold
// between any two presses whatever was pressed or typed; "" when they keep all.
std::string BrokenRegisterRule(const Registers& registers);

class CheckedCalculator : public WindowlessCalculator {
public:
  explicit CheckedCalculator(std::string_view programPath = "dentaku");

  // Presses a key with the fault flags cleared; Boxes() are then the boxes this
  // press showed. Every press goes through it, a token's too.
  void Press(CalculatorKey key) override;
  using WindowlessCalculator::Press;
  void Press(std::initializer_list<int> keys);

  // What went wrong in the last press, or "" when nothing did.
  std::string Fault() const;

private:
  FpControl control_;
};
