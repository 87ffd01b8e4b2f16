// SPDX-License-Identifier: MIT
#include "platform/core/soft_extended.h"

#include <array>
#include <bit>
#include <cstddef>

using namespace x87;

namespace {

// The x87 unit's default NaN ("real indefinite").
constexpr ExtendedBits kIndefinite{0xC000000000000000u, 0xFFFF};

constexpr ExtendedBits Infinity(bool negative) {
  // The integer bit has to be set here too: with it clear, Unpack would take the value for
  // Unsupported.
  return {kIntegerBit, static_cast<std::uint16_t>((negative ? kSign : 0) | kExponentMask)};
}

constexpr ExtendedBits Zero(bool negative) {
  return {0, static_cast<std::uint16_t>(negative ? kSign : 0)};
}

// Unsupported stands for a nonzero exponent field with the integer bit clear, an encoding the unit
// refuses as an operand.
enum class Kind { Zero, Finite, Infinity, NaN, Unsupported };

// A value taken apart. For a finite nonzero value the significand is
// normalised (integer bit set) and the value is significand × 2^(exponent - 63).
struct Parts {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Parts Unpack(ExtendedBits bits) {
  const bool negative = (bits.signExponent & kSign) != 0;
  const int biased = bits.signExponent & kExponentMask;
  const std::uint64_t significand = bits.significand;
  if (biased == kExponentMask) {
    if ((significand & kIntegerBit) == 0)
      return {Kind::Unsupported, negative, 0, significand};
    // The shift drops the integer bit, so what is left is the fraction: zero for an infinity,
    // nonzero for a NaN.
    return {(significand << 1) == 0 ? Kind::Infinity : Kind::NaN, negative, 0, significand};
  }
  if (biased == 0) {
    if (significand == 0)
      return {Kind::Zero, negative, 0, 0};
    // A denormal (or a pseudo-denormal, integer bit set): significand × 2^-16445.
    const int shift = std::countl_zero(significand);
    // The smallest denormal, significand 1, is shifted by 63 and gets exponent -16382 - 63 =
    // -16445, so later steps can count on a set top bit.
    return {Kind::Finite, negative, kMinExponent - shift, significand << shift};
  }
  if ((significand & kIntegerBit) == 0)
    return {Kind::Unsupported, negative, 0, significand};
  return {Kind::Finite, negative, biased - kBias, significand};
}

ExtendedBits Quiet(ExtendedBits nan) {
  nan.significand |= kQuietBit;
  return nan;
}

bool IsSignaling(const Parts& p) {
  return (p.significand & kQuietBit) == 0;
}

// The unit's result when an operand is a NaN (or an encoding it refuses): the
// NaN, quieted; of two NaNs a quiet one before a signalling one, then the
// larger significand, then the positive one.
ExtendedBits PassNaN(ExtendedBits a, const Parts& pa, ExtendedBits b, const Parts& pb) {
  if (pa.kind == Kind::Unsupported || pb.kind == Kind::Unsupported)
    return kIndefinite;
  // Callers come here only when at least one operand is a NaN or unsupported, so if a is not a
  // NaN, b must be.
  if (pa.kind != Kind::NaN)
    return Quiet(b);
  if (pb.kind != Kind::NaN)
    return Quiet(a);
  if (IsSignaling(pa) != IsSignaling(pb))
    return IsSignaling(pa) ? Quiet(b) : Quiet(a);
  if (pa.significand != pb.significand)
    return Quiet(pa.significand > pb.significand ? a : b);
  // The significands are equal here. If both are negative the two NaNs are identical, and either
  // will do.
  return Quiet(pa.negative ? b : a);
}

bool IsNaNOrUnsupported(const Parts& p) {
  return p.kind == Kind::NaN || p.kind == Kind::Unsupported;
}

} // namespace

SoftExtended SoftExtended::FromUnusualDouble(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const std::uint16_t sign = negative ? kSign : 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    if (fraction == 0)
      return FromBits(Infinity(negative));
    // A NaN keeps its payload and is quieted by the load.
    return SoftExtended(kIntegerBit | kQuietBit | (fraction << 11),
                        static_cast<std::uint16_t>(sign | kExponentMask));
  }
  // Else the exponent field is 0 (FromDouble loads a normal double itself).
  if (fraction == 0)
    return FromBits(Zero(negative));
  // A subnormal double, fraction × 2^-1074, is a normal extended value.
  const int shift = std::countl_zero(fraction);
  const int exponent = -1074 + 63 - shift;
  return SoftExtended(fraction << shift, static_cast<std::uint16_t>(sign | (exponent + kBias)));
}

SoftExtended SoftExtended::Denormalised(bool negative, int exponent, U128 significand,
                                        bool sticky) {
  // Shifting before rounding makes the result round once, at the last bit a denormal can hold. A
  // value with exponent -16385 is shifted by 3.
  significand = ShiftedRight(significand, kMinExponent - exponent, sticky);
  return Rounded(negative, kMinExponent, significand, sticky);
}

double SoftExtended::SubnormalDouble(std::uint64_t sign, int exponent, std::uint64_t significand,
                                     bool sticky) {
  significand = ShiftedRight(U128(significand), kMinDoubleExponent - exponent, sticky).Low();
  return RoundedToDouble(sign, kMinDoubleExponent, significand, sticky);
}

SoftExtended SoftExtended::FromUInt64(std::uint64_t value) {
  // Zero has no top bit to normalise, and its shift would be 64, which is undefined for a 64-bit
  // integer.
  if (value == 0)
    return SoftExtended();
  // For 10, shift is 60 and the exponent 63 - 60 = 3. Every 64-bit integer fits the significand,
  // so this is exact.
  const int shift = std::countl_zero(value);
  return SoftExtended(value << shift, static_cast<std::uint16_t>(63 - shift + kBias));
}

namespace {

// A power of ten cut to 128 bits: value about (high × 2^64 + low) ×
// 2^(exponent - 127), the top bit of high set, never above the exact power.
struct Cut128 {
  std::uint64_t high;
  std::uint64_t low;
  int exponent;
};

struct PowerException {
  int n;
  ExtendedBits bits;
};

#include "powers_of_ten_bits.inc"

// 5^0 ... 5^(kPowerStep - 1), each below 2^64.
constexpr auto kFives = [] {
  std::array<std::uint64_t, kPowerStep> fives{};
  fives[0] = 1;
  for (std::size_t i = 1; i < fives.size(); ++i)
    fives[i] = fives[i - 1] * 5;
  return fives;
}();

// x × y, cut to 128 bits: the top 128 bits of the exact 256-bit product,
// shifted up one where its top bit is clear.
Cut128 ProductCut(Cut128 x, Cut128 y) {
  const U128 hh = U128::Product(x.high, y.high), hl = U128::Product(x.high, y.low),
             lh = U128::Product(x.low, y.high), ll = U128::Product(x.low, y.low);
  // Bits 64 to 127 of the product in its low half, what they carry above it.
  const U128 middle = U128(ll.High()) + U128(hl.Low()) + U128(lh.Low());
  U128 top = hh + U128(hl.High()) + U128(lh.High()) + U128(middle.High());
  const int exponent = x.exponent + y.exponent;
  if ((top.High() & kIntegerBit) != 0)
    return {top.High(), top.Low(), exponent + 1};
  top = (top << 1) | U128(middle.Low() >> 63);
  return {top.High(), top.Low(), exponent};
}

} // namespace

// 10^n = 10^(784a) × 10^(28b) × 5^r × 2^r: exact up to 10^27, beyond it
// products of powers cut to 128 bits, rounded once to 64. The generator does
// the same arithmetic and lists where it misses the nearest value.
SoftExtended SoftExtended::PowerOfTen(int n) {
  const int r = n % kPowerStep, q = n / kPowerStep;
  const std::uint64_t five = kFives[static_cast<std::size_t>(r)];
  const int shift = std::countl_zero(five);
  if (q == 0)
    return SoftExtended(five << shift, static_cast<std::uint16_t>(r + 63 - shift + kBias));
  for (const PowerException& e : kPowerExceptions)
    if (e.n == n)
      return FromBits(e.bits);
  Cut128 x{five << shift, 0, r + 63 - shift};
  if (q % kPowerStep != 0)
    x = ProductCut(x, kPowerSteps[q % kPowerStep]);
  if (q >= kPowerStep)
    x = ProductCut(x, kPowerLeaps[q / kPowerStep]);
  std::uint64_t kept = x.high;
  if (RoundsUp(kept, x.low, kIntegerBit, false) && ++kept == 0) {
    kept = kIntegerBit;
    ++x.exponent;
  }
  return SoftExtended(kept, static_cast<std::uint16_t>(x.exponent + kBias));
}

double SoftExtended::UnusualToDouble() const {
  const Parts p = Unpack(Bits());
  const std::uint64_t sign = p.negative ? std::uint64_t{1} << 63 : 0;
  std::uint64_t bits = 0;
  switch (p.kind) {
  case Kind::Zero:
    bits = sign;
    break;
  case Kind::Infinity:
    bits = sign | 0x7FF0000000000000u;
    break;
  case Kind::Unsupported:
    bits = 0xFFF8000000000000u; // the default NaN
    break;
  case Kind::NaN:
    // The payload's top 52 bits after the integer bit, quieted.
    bits = sign | 0x7FF8000000000000u | ((p.significand >> 11) & ((std::uint64_t{1} << 52) - 1));
    break;
  case Kind::Finite:
    return RoundedToDouble(sign, p.exponent, p.significand, false);
  }
  return BitCast<double>(bits);
}

SoftExtended SoftExtended::UnusualSum(SoftExtended a, SoftExtended b, bool subtract) {
  Parts pa = Unpack(a.Bits());
  Parts pb = Unpack(b.Bits());
  if (IsNaNOrUnsupported(pa) || IsNaNOrUnsupported(pb))
    return FromBits(PassNaN(a.Bits(), pa, b.Bits(), pb));
  // Subtraction is addition with b's sign flipped. This follows the NaN check, so a NaN operand is
  // passed on with its own sign. From here on pb.negative is the effective sign, while b itself is
  // unchanged.
  pb.negative = pb.negative != subtract;
  if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
    if (pa.kind == Kind::Infinity && pb.kind == Kind::Infinity && pa.negative != pb.negative)
      return FromBits(kIndefinite);
    return FromBits(Infinity(pa.kind == Kind::Infinity ? pa.negative : pb.negative));
  }
  if (pb.kind == Kind::Zero) {
    // Zeros sum to -0 only if both effective signs are negative: (-0) - (+0) gives -0, but (+0) +
    // (-0) gives +0.
    if (pa.kind == Kind::Zero)
      return FromBits(Zero(pa.negative && pb.negative));
    return a;
  }
  if (pa.kind == Kind::Zero)
    return subtract ? -b : b;
  return ShiftedSum(pa.negative, pa.exponent, pa.significand, pb.negative, pb.exponent,
                    pb.significand);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const Parts pa = Unpack(a.Bits());
  const Parts pb = Unpack(b.Bits());
  if (IsNaNOrUnsupported(pa) || IsNaNOrUnsupported(pb))
    return SoftExtended::FromBits(PassNaN(a.Bits(), pa, b.Bits(), pb));
  const bool negative = pa.negative != pb.negative;
  if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
    if (pa.kind == Kind::Zero || pb.kind == Kind::Zero)
      return SoftExtended::FromBits(kIndefinite);
    return SoftExtended::FromBits(Infinity(negative));
  }
  if (pa.kind == Kind::Zero || pb.kind == Kind::Zero)
    return SoftExtended::FromBits(Zero(negative));
  // In [2^126, 2^128): the top bit at 126 or 127.
  U128 product = U128::Product(pa.significand, pb.significand);
  int exponent = pa.exponent + pb.exponent;
  // Rounded is handed a product with its top bit at 127. For 1.5 × 1.5 the product is 9 × 2^124,
  // already there, so the exponent rises to 1: 1.125 × 2^1. For 1 × 1 it is 2^126, so it is
  // shifted and the exponent stays 0.
  if ((product.High() & kIntegerBit) != 0)
    ++exponent;
  else
    product = product << 1;
  return SoftExtended::Rounded(negative, exponent, product, false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  const Parts pa = Unpack(a.Bits());
  const Parts pb = Unpack(b.Bits());
  if (IsNaNOrUnsupported(pa) || IsNaNOrUnsupported(pb))
    return SoftExtended::FromBits(PassNaN(a.Bits(), pa, b.Bits(), pb));
  const bool negative = pa.negative != pb.negative;
  if (pa.kind == Kind::Infinity) {
    if (pb.kind == Kind::Infinity)
      return SoftExtended::FromBits(kIndefinite);
    return SoftExtended::FromBits(Infinity(negative));
  }
  if (pb.kind == Kind::Infinity)
    return SoftExtended::FromBits(Zero(negative));
  // Dividing by zero throws nothing here: it gives a signed infinity, or the indefinite NaN for 0
  // ÷ 0.
  if (pb.kind == Kind::Zero) {
    if (pa.kind == Kind::Zero)
      return SoftExtended::FromBits(kIndefinite);
    return SoftExtended::FromBits(Infinity(negative));
  }
  if (pa.kind == Kind::Zero)
    return SoftExtended::FromBits(Zero(negative));
  // The quotient to 65 bits, its top bit at 64, and whether a remainder is
  // left. Both significands have their top bit set, so the quotient of the
  // two is in (1/2, 2).
  const std::uint64_t divisor = pb.significand;
  std::uint64_t remainder = 0;
  U128 quotient;
  int exponent = pa.exponent - pb.exponent;
  // Taking one divisor off first leaves a high word below the divisor, so the rest of the quotient
  // fits in 64 bits. For 3 ÷ 2 that rest is 2^63, and the quotient reads 1.5.
  if (pa.significand >= divisor) {
    // 1 and 64 bits below the point.
    quotient = U128(1, U128::Divide(pa.significand - divisor, 0, divisor, remainder));
  } else {
    // 64 bits below the point, and one more.
    const std::uint64_t q = U128::Divide(pa.significand, 0, divisor, remainder);
    // Doubling the remainder can overflow 64 bits, so its top bit is saved first. For 1 ÷ 3 the
    // remainder is 2^63 and doubles to 0 with a carry. Subtracting the divisor 3 × 2^62 then wraps
    // round to the right remainder, 2^62, and the extra bit is 1.
    const bool carry = (remainder & kIntegerBit) != 0;
    remainder <<= 1;
    std::uint64_t bit = 0;
    if (carry || remainder >= divisor) {
      remainder -= divisor;
      bit = 1;
    }
    quotient = U128(q >> 63, q << 1 | bit);
    --exponent;
  }
  // The shift takes the quotient's top bit from 64 to 127, as in the product. A remainder left
  // over means the quotient is inexact, which the rounding has to know.
  return SoftExtended::Rounded(negative, exponent, quotient << 63, remainder != 0);
}

bool operator==(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN())
    return false;
  // +0 and -0 differ in the sign bit, so comparing the bits would call them unequal.
  if (a.IsZero() && b.IsZero())
    return true;
  return a.Bits() == b.Bits();
}

bool operator<(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN())
    return false;
  // Without this, the sign test below would put -0 before +0.
  if (a.IsZero() && b.IsZero())
    return false;
  const ExtendedBits x = a.Bits();
  const ExtendedBits y = b.Bits();
  const bool xNegative = (x.signExponent & kSign) != 0;
  const bool yNegative = (y.signExponent & kSign) != 0;
  // The magnitude orders as the exponent field, then the significand.
  const U128 xMagnitude(x.signExponent & kExponentMask, x.significand);
  const U128 yMagnitude(y.signExponent & kExponentMask, y.significand);
  if (xNegative != yNegative)
    return xNegative;
  // Between two negative values the larger magnitude is the smaller value: -2 has exponent field
  // 16384 and -1 has 16383, so -2 < -1.
  return xNegative ? yMagnitude < xMagnitude : xMagnitude < yMagnitude;
}
