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
// NaNs, denormals and results at the range's edges go to soft_extended.cpp.
#pragma once

#include "platform/core/bit_cast.h"
#include "platform/core/extended_bits.h"

#include <bit>
#include <cstdint>

class SoftExtended {
public:
  constexpr SoftExtended() = default; // +0

  static SoftExtended FromDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF)
      return FromUnusualDouble(value);
    // A normal double: the same value with the integer bit made explicit.
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & kSign);
    return SoftExtended(kIntegerBit | (bits << 11),
                        static_cast<std::uint16_t>(sign | (biased - 1023 + kBias)));
  }
  static SoftExtended FromUInt64(std::uint64_t value);
  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    return SoftExtended(bits.significand, bits.signExponent);
  }
  // The nearest extended value to 10^n, n from 0 to kMaxPowerOfTen.
  static SoftExtended PowerOfTen(int n);

  constexpr ExtendedBits Bits() const { return {significand_, signExponent_}; }
  double ToDouble() const {
    const int biased = signExponent_ & kExponentMask;
    // A normal value in the double's normal range rounds to nearest (ties to
    // even) at 53 bits. The significand kept, integer bit included, is added
    // to the exponent field one below: a rounding carry to 2^53 moves it on
    // by one, to the infinity's field at the top of the range.
    if (biased < kBias - 1022 || biased > kBias + 1023 || (significand_ & kIntegerBit) == 0)
      return UnusualToDouble();
    std::uint64_t kept = significand_ >> 11;
    const std::uint64_t rest = significand_ & 0x7FF;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0))
      ++kept;
    const std::uint64_t sign = static_cast<std::uint64_t>(signExponent_ & kSign) << 48;
    return BitCast<double>(sign |
                           ((static_cast<std::uint64_t>(biased - kBias + 1022) << 52) + kept));
  }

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
  using Wide = unsigned __int128;
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kSign = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr SoftExtended(std::uint64_t significand, std::uint16_t signExponent)
      : significand_(significand), signExponent_(signExponent) {}

  // Finite, nonzero and not denormal, with the integer bit set.
  constexpr bool IsNormal() const {
    const int biased = signExponent_ & kExponentMask;
    return biased != 0 && biased != kExponentMask && (significand_ & kIntegerBit) != 0;
  }

  static SoftExtended FromUnusualDouble(double value);
  double UnusualToDouble() const;

  static SoftExtended Sum(SoftExtended a, SoftExtended b, bool subtract) {
    if (a.IsNormal() && b.IsNormal())
      return NormalSum(a, b, subtract);
    return UnusualSum(a, b, subtract);
  }
  static SoftExtended UnusualSum(SoftExtended a, SoftExtended b, bool subtract);

  // The sum of two normal values: the larger magnitude's top bit at 126, one
  // bit of room above it for a carry, the smaller shifted to its exponent with
  // the bits shifted out kept as one sticky bit.
  static SoftExtended NormalSum(SoftExtended a, SoftExtended b, bool subtract) {
    if ((a.signExponent_ & kExponentMask) < (b.signExponent_ & kExponentMask) ||
        ((a.signExponent_ & kExponentMask) == (b.signExponent_ & kExponentMask) &&
         a.significand_ < b.significand_)) {
      // a ± b as (±b) + a: the larger first.
      const SoftExtended t = a;
      a = subtract ? -b : b;
      b = t;
      subtract = false;
    }
    const bool negative = (a.signExponent_ & kSign) != 0;
    const bool same = negative == (((b.signExponent_ & kSign) != 0) != subtract);
    const int exponent = (a.signExponent_ & kExponentMask) - kBias;
    const int distance = (a.signExponent_ & kExponentMask) - (b.signExponent_ & kExponentMask);
    const Wide large = static_cast<Wide>(a.significand_) << 63;
    Wide small = static_cast<Wide>(b.significand_) << 63;
    if (distance >= 127) {
      small = 1; // far below the rounding point: only that it is there counts
    } else if (distance > 0) {
      const bool lost = (small << (128 - distance)) != 0;
      small = (small >> distance) | (lost ? 1 : 0);
    }
    const Wide sum = same ? large + small : large - small;
    if (sum == 0)
      return SoftExtended(); // an exact cancellation is +0 when rounding to nearest
    const auto high = static_cast<std::uint64_t>(sum >> 64);
    const int shift =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(sum));
    return Rounded(negative, exponent + 1 - shift, sum << shift, false);
  }

  // (-1)^negative × significand × 2^(exponent - 127), the significand's top
  // bit set and sticky telling whether nonzero bits lie below it, rounded to
  // the nearest extended value (ties to even). Below the normal range and
  // beyond it the out-of-line rounding denormalises or gives an infinity.
  static SoftExtended Rounded(bool negative, int exponent, Wide significand, bool sticky) {
    if (exponent < 1 - kBias || exponent > kBias)
      return UnusualRounded(negative, exponent, significand, sticky);
    auto kept = static_cast<std::uint64_t>(significand >> 64);
    const auto rest = static_cast<std::uint64_t>(significand);
    if (rest > kIntegerBit || (rest == kIntegerBit && (sticky || (kept & 1) != 0))) {
      if (++kept == 0)
        return UnusualRounded(negative, exponent, significand, sticky);
    }
    return SoftExtended(kept,
                        static_cast<std::uint16_t>((negative ? kSign : 0) | (exponent + kBias)));
  }
  static SoftExtended UnusualRounded(bool negative, int exponent, Wide significand, bool sticky);

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};
