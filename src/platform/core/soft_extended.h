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
//
// The calculator's common case, normal values well inside the range, is
// computed here in the header so that a whole step (two doubles widened, an
// operation, the result narrowed) inlines into its caller; zeros, infinities,
// NaNs, denormals and results below the range go to soft_extended.cpp. The
// wide integers are U128 (wide_uint.h): the same numbers with or without the
// compiler's 128-bit integer.
#pragma once

#include "platform/core/bit_cast.h"
#include "platform/core/extended_bits.h"
#include "platform/core/wide_uint.h"

#include <cstdint>
#include <utility>

class SoftExtended {
public:
  constexpr SoftExtended() = default; // +0

  static SoftExtended FromDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF)
      return FromUnusualDouble(value);
    // A normal double: the same value with the integer bit made explicit.
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & x87::kSign);
    return SoftExtended(x87::kIntegerBit | (bits << 11),
                        static_cast<std::uint16_t>(sign | (biased - 1023 + x87::kBias)));
  }
  static SoftExtended FromUInt64(std::uint64_t value);
  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    return SoftExtended(bits.significand, bits.signExponent);
  }
  // The nearest extended value to 10^n, n from 0 to kMaxPowerOfTen.
  static SoftExtended PowerOfTen(int n);

  constexpr ExtendedBits Bits() const { return {significand_, signExponent_}; }
  double ToDouble() const {
    // A normal value in the double's normal range; the others (zeros,
    // infinities, NaNs, denormals, values beyond the double's range and the
    // encodings the unit refuses) are sorted out of line.
    const int biased = signExponent_ & x87::kExponentMask;
    if (biased < x87::kBias + kMinDoubleExponent || biased > x87::kBias + kMaxDoubleExponent ||
        (significand_ & x87::kIntegerBit) == 0)
      return UnusualToDouble();
    return RoundedToDouble(static_cast<std::uint64_t>(signExponent_ & x87::kSign) << 48, Exponent(),
                           significand_, false);
  }

  constexpr bool IsNaN() const {
    return (signExponent_ & x87::kExponentMask) == x87::kExponentMask && (significand_ << 1) != 0;
  }
  constexpr bool IsInf() const {
    return (signExponent_ & x87::kExponentMask) == x87::kExponentMask && (significand_ << 1) == 0;
  }
  constexpr bool IsZero() const {
    return (signExponent_ & x87::kExponentMask) == 0 && significand_ == 0;
  }

  constexpr SoftExtended operator-() const {
    return SoftExtended(significand_, static_cast<std::uint16_t>(signExponent_ ^ x87::kSign));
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

  // Finite, nonzero and not denormal, with the integer bit set.
  constexpr bool IsNormal() const {
    const int biased = signExponent_ & x87::kExponentMask;
    return biased != 0 && biased != x87::kExponentMask && (significand_ & x87::kIntegerBit) != 0;
  }
  constexpr bool IsNegative() const { return (signExponent_ & x87::kSign) != 0; }
  // Of a normal value: the value is significand × 2^(Exponent() - 63).
  constexpr int Exponent() const { return (signExponent_ & x87::kExponentMask) - x87::kBias; }

  // A double whose exponent field is all zeros or all ones.
  static SoftExtended FromUnusualDouble(double value);
  double UnusualToDouble() const;

  // The double's normal exponents.
  static constexpr int kMinDoubleExponent = -1022;
  static constexpr int kMaxDoubleExponent = 1023;

  // significand × 2^(exponent - 63), the significand's top bit set and sticky
  // telling whether nonzero bits lie below it, rounded once to the nearest
  // double (ties to even) and given sign, the double's sign bit in place:
  // below 2^-1022 shifted to that exponent first (out of line), then rounded
  // to a subnormal or zero; beyond the range an infinity. Every narrowing to
  // a double comes here. The significand kept, integer bit included, is
  // added to the exponent field one below: a rounding carry to 2^53 moves it
  // on by one (to the infinity's field at the top of the range), and a
  // subnormal, with no integer bit, keeps the field 0 unless it rounds up to
  // 2^-1022.
  static double RoundedToDouble(std::uint64_t sign, int exponent, std::uint64_t significand,
                                bool sticky) {
    if (exponent < kMinDoubleExponent)
      return SubnormalDouble(sign, exponent, significand, sticky);
    if (exponent > kMaxDoubleExponent)
      return BitCast<double>(sign | 0x7FF0000000000000u); // an infinity
    std::uint64_t kept = significand >> 11;
    if (RoundsUp(kept, significand & 0x7FF, 0x400, sticky))
      ++kept;
    return BitCast<double>(
        sign | ((static_cast<std::uint64_t>(exponent - kMinDoubleExponent) << 52) + kept));
  }
  // Rounded below the double's normal range: shifted to 2^-1022's exponent,
  // then rounded.
  static double SubnormalDouble(std::uint64_t sign, int exponent, std::uint64_t significand,
                                bool sticky);

  // Whether a value cut to kept rounds up to nearest, ties to even: rest is
  // the part cut off (half the weight of kept's last bit), and sticky tells
  // whether nonzero bits lie below rest.
  static constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t rest, std::uint64_t half,
                                 bool sticky) {
    return rest > half || (rest == half && (sticky || (kept & 1) != 0));
  }

  // x shifted right by n bits (n >= 0), sticky set when a nonzero bit is
  // shifted out.
  static constexpr U128 ShiftedRight(U128 x, int n, bool& sticky) {
    if (n >= 128) {
      sticky = sticky || !x.IsZero();
      return U128();
    }
    if (n > 0) {
      sticky = sticky || !(x << (128 - n)).IsZero();
      x = x >> n;
    }
    return x;
  }

  static SoftExtended Sum(SoftExtended a, SoftExtended b, bool subtract) {
    if (a.IsNormal() && b.IsNormal())
      return ShiftedSum(a.IsNegative(), a.Exponent(), a.significand_, b.IsNegative() != subtract,
                        b.Exponent(), b.significand_);
    return UnusualSum(a, b, subtract);
  }
  static SoftExtended UnusualSum(SoftExtended a, SoftExtended b, bool subtract);

  // The sum of two finite nonzero values, each (-1)^negative × significand ×
  // 2^(exponent - 63) with the significand's top bit set: the larger
  // magnitude's top bit at 126, one bit of room above it for a carry, the
  // smaller shifted to its exponent with the bits shifted out kept as one
  // sticky bit.
  static SoftExtended ShiftedSum(bool negativeA, int exponentA, std::uint64_t a, bool negativeB,
                                 int exponentB, std::uint64_t b) {
    if (exponentA < exponentB || (exponentA == exponentB && a < b)) {
      std::swap(negativeA, negativeB);
      std::swap(exponentA, exponentB);
      std::swap(a, b);
    }
    const U128 large = U128(a) << 63;
    bool lost = false;
    U128 small = ShiftedRight(U128(b) << 63, exponentA - exponentB, lost);
    if (lost)
      small = small | U128(1); // only that it is there counts
    const U128 sum = negativeA == negativeB ? large + small : large - small;
    if (sum.IsZero())
      return SoftExtended(); // an exact cancellation is +0 when rounding to nearest
    const int shift = sum.LeadingZeros();
    return Rounded(negativeA, exponentA + 1 - shift, sum << shift, false);
  }

  // (-1)^negative × significand × 2^(exponent - 127), the significand's top
  // bit set and sticky telling whether nonzero bits lie below it, rounded to
  // the nearest extended value (ties to even): below the normal range
  // denormalised first (out of line), beyond it an infinity.
  static SoftExtended Rounded(bool negative, int exponent, U128 significand, bool sticky) {
    if (exponent < x87::kMinExponent)
      return Denormalised(negative, exponent, significand, sticky);
    auto kept = significand.High();
    if (RoundsUp(kept, significand.Low(), x87::kIntegerBit, sticky) && ++kept == 0) {
      kept = x87::kIntegerBit;
      ++exponent;
    }
    const std::uint16_t sign = negative ? x87::kSign : 0;
    if (exponent > x87::kMaxExponent)
      return SoftExtended(x87::kIntegerBit, // an infinity
                          static_cast<std::uint16_t>(sign | x87::kExponentMask));
    // A denormal has no integer bit; one rounded up to 2^-16382 has it and is normal.
    const int biased = (kept & x87::kIntegerBit) != 0 ? exponent + x87::kBias : 0;
    return SoftExtended(kept, static_cast<std::uint16_t>(sign | biased));
  }
  // Rounded below the normal range: shifted to 2^-16382's exponent, then rounded.
  static SoftExtended Denormalised(bool negative, int exponent, U128 significand, bool sticky);

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};
