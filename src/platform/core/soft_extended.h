// SPDX-License-Identifier: MIT
// Extended precision in software: the x87 unit's arithmetic, computed with
// integers, for processors where long double is something else.
//
// The value is held in the unit's 80-bit format (extended_bits.h). Every
// result is what the unit makes with its precision at 64 bits and rounding to
// nearest: the exact result rounded once to a 64-bit significand (ties to
// even); below 2^-16382 it is denormalised first, then rounded; beyond the
// range it is an infinity. An invalid operation (0 × ∞, ∞ − ∞, 0 ÷ 0,
// ∞ ÷ ∞) gives the unit's default NaN, sign 1 and significand
// 0xC000000000000000; a NaN operand is passed on quieted, and of two NaNs the
// one with the larger significand. A nonzero value divided by zero is an
// infinity. ToDouble is the unit's store to a double: the 64-bit value rounded
// once to 53 bits, to a subnormal below 2^-1022, to an infinity beyond the
// range. No floating-point flag is read or raised: faults are found from the
// operands and the results.
//
// Encodings the unit refuses (an exponent with no integer bit: unnormals,
// pseudo-NaNs, pseudo-infinities) are never made here; as operands they give
// the default NaN, as on the unit.
#pragma once

#include "platform/core/extended_bits.h"

#include <cstdint>

class SoftExtended {
public:
  constexpr SoftExtended() = default; // +0

  static SoftExtended FromDouble(double value);
  static SoftExtended FromUInt64(std::uint64_t value);
  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    return SoftExtended(bits.significand, bits.signExponent);
  }
  // The nearest extended value to 10^n, n from 0 to kMaxPowerOfTen.
  static SoftExtended PowerOfTen(int n);

  constexpr ExtendedBits Bits() const { return {significand_, signExponent_}; }
  double ToDouble() const;

  constexpr bool IsNaN() const {
    return (signExponent_ & 0x7FFF) == 0x7FFF && (significand_ << 1) != 0;
  }
  constexpr bool IsInf() const {
    return (signExponent_ & 0x7FFF) == 0x7FFF && (significand_ << 1) == 0;
  }
  constexpr bool IsZero() const { return (signExponent_ & 0x7FFF) == 0 && significand_ == 0; }

  constexpr SoftExtended operator-() const {
    return SoftExtended(significand_, static_cast<std::uint16_t>(signExponent_ ^ 0x8000));
  }
  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Sum(a, b, false); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Sum(a, b, true); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);

  // IEEE comparisons: a NaN is unordered (every comparison false, != true),
  // and -0 equals +0.
  friend bool operator==(SoftExtended a, SoftExtended b);
  friend bool operator<(SoftExtended a, SoftExtended b);
  friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

private:
  constexpr SoftExtended(std::uint64_t significand, std::uint16_t signExponent)
      : significand_(significand), signExponent_(signExponent) {}
  static SoftExtended Sum(SoftExtended a, SoftExtended b, bool subtract);

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};
