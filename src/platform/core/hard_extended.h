// SPDX-License-Identifier: MIT
// Extended precision on the x87 unit itself: a thin wrapper over long double,
// with the same small interface as SoftExtended. Only where long double is the
// unit's 80-bit type (x86 with g++ or mingw-w64): DENTAKU_HARD_EXTENDED is
// defined there.
#pragma once

#include "platform/core/extended_bits.h"

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
// extended.h reads this macro to choose the type. The include of the powers stays inside the
// condition, because a literal such as 1e4932L is out of range where long double is narrower than
// the unit's type.
#define DENTAKU_HARD_EXTENDED 1

#include "platform/core/powers_of_ten.h"

#include <cmath>
#include <cstdint>
#include <cstring>

class HardExtended {
public:
  constexpr HardExtended() = default; // +0

  static HardExtended FromDouble(double value) {
    return HardExtended(static_cast<long double>(value));
  }
  static HardExtended FromUInt64(std::uint64_t value) {
    return HardExtended(static_cast<long double>(value));
  }
  static HardExtended FromBits(ExtendedBits bits) {
    long double value = 0;
    // Ten bytes carry the value, but a long double occupies more. Copying the two fields one by
    // one keeps the padding of either type out of it and relies on x86's little-endian layout,
    // with the significand first.
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signExponent, 2);
    return HardExtended(value);
  }
  // n is not checked: it must lie from 0 to kMaxPowerOfTen, as for SoftExtended.
  static HardExtended PowerOfTen(int n) { return HardExtended(dentaku_detail::kPowersOfTen[n]); }

  ExtendedBits Bits() const {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value_, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value_) + 8, 2);
    return bits;
  }
  // This narrowing rounds the 64-bit significand to a double's 53 bits, whereas FromDouble and
  // FromUInt64 are exact. A finite value too large for a double becomes an infinity.
  double ToDouble() const { return static_cast<double>(value_); }
  long double Native() const { return value_; }

  bool IsNaN() const { return std::isnan(value_); }
  bool IsInf() const { return std::isinf(value_); }
  bool IsZero() const { return value_ == 0; }

  HardExtended operator-() const { return HardExtended(-value_); }
  friend HardExtended operator+(HardExtended a, HardExtended b) {
    return HardExtended(a.value_ + b.value_);
  }
  friend HardExtended operator-(HardExtended a, HardExtended b) {
    return HardExtended(a.value_ - b.value_);
  }
  friend HardExtended operator*(HardExtended a, HardExtended b) {
    return HardExtended(a.value_ * b.value_);
  }
  friend HardExtended operator/(HardExtended a, HardExtended b) {
    return HardExtended(a.value_ / b.value_);
  }

  // With a NaN on either side, every one of these but != is false, so a >= b must not be rewritten
  // as !(a < b). +0 and -0 compare equal.
  friend bool operator==(HardExtended a, HardExtended b) { return a.value_ == b.value_; }
  friend bool operator!=(HardExtended a, HardExtended b) { return a.value_ != b.value_; }
  friend bool operator<(HardExtended a, HardExtended b) { return a.value_ < b.value_; }
  friend bool operator>(HardExtended a, HardExtended b) { return a.value_ > b.value_; }
  friend bool operator<=(HardExtended a, HardExtended b) { return a.value_ <= b.value_; }
  friend bool operator>=(HardExtended a, HardExtended b) { return a.value_ >= b.value_; }

private:
  constexpr explicit HardExtended(long double value) : value_(value) {}

  long double value_ = 0;
};

#endif
