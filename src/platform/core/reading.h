// SPDX-License-Identifier: MIT
// The heart of StrToFloat: the display's text read as an extended value, over
// any extended type with the interface of SoftExtended (the calculator uses
// Extended; the tests run HardExtended and SoftExtended side by side). See
// conversions.h for the syntax and the order of the steps.
#pragma once

#include "platform/core/extended_bits.h"

#include <cstdint>
#include <string_view>

namespace dentaku_detail {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Every number of up to 19 digits is below 10^19 < 2^64: it is held exactly by
// an unsigned 64-bit integer and by the extended significand, and so is every
// step of building it digit by digit. Up to there the build runs on integers,
// with the same outcome.
constexpr int kExactDigits = 19;

// The whole number of the mantissa digits, built as the number so far times
// ten plus the digit.
template <class Ext>
class MantissaBuilder {
public:
  void Add(int digit) {
    if (significant_ < kExactDigits) {
      exact_ = exact_ * 10 + static_cast<unsigned>(digit);
      if (exact_ != 0)
        ++significant_;
      return;
    }
    if (significant_ == kExactDigits) {
      wide_ = Ext::FromUInt64(exact_);
      ++significant_;
    }
    wide_ = wide_ * Ext::PowerOfTen(1) + Ext::FromUInt64(static_cast<unsigned>(digit));
  }
  bool IsZero() const { return significant_ == 0; }
  Ext Value() const { return significant_ <= kExactDigits ? Ext::FromUInt64(exact_) : wide_; }

private:
  std::uint64_t exact_ = 0;
  int significant_ = 0; // digits taken since the first nonzero one
  Ext wide_;
};

// mantissa × 10^scale in extended precision. An overflow of the extended
// range gives an infinity; an underflow gives a subnormal value or 0. A
// negative power divides by the exact (or nearest) positive one, which keeps
// 1e-1 ... 1e-27 correctly rounded.
template <class Ext>
Ext ScaleByPowerOfTen(Ext mantissa, std::int64_t scale) {
  if (scale == 0)
    return mantissa;
  if (scale > 0) {
    if (scale > kMaxPowerOfTen) // the mantissa is at least 1: beyond the extended range
      return Ext::PowerOfTen(kMaxPowerOfTen) * Ext::PowerOfTen(kMaxPowerOfTen);
    return mantissa * Ext::PowerOfTen(static_cast<int>(scale));
  }
  std::int64_t n = -scale;
  Ext value = mantissa;
  while (n > kMaxPowerOfTen && !value.IsZero()) {
    value = value / Ext::PowerOfTen(kMaxPowerOfTen);
    n -= kMaxPowerOfTen;
  }
  return value.IsZero() ? value : value / Ext::PowerOfTen(static_cast<int>(n));
}

// Reads the digits of a mantissa, with at most one decimal separator among
// them, from p on: into mantissa, and the count of digits after the separator
// into decimals. False when there is neither a digit nor the separator.
template <class Ext>
bool ReadMantissa(const char*& p, const char* end, char separator, MantissaBuilder<Ext>& mantissa,
                  std::int64_t& decimals) {
  bool seen = false;
  for (; p < end && IsDigit(*p); ++p) {
    mantissa.Add(*p - '0');
    seen = true;
  }
  if (p < end && *p == separator) {
    seen = true;
    for (++p; p < end && IsDigit(*p); ++p) {
      mantissa.Add(*p - '0');
      ++decimals;
    }
  }
  return seen;
}

// Reads an exponent after its "e": an optional sign, then digits while the
// exponent stays below 500; the digit that reaches 500 or more is the last one
// taken, and a digit after it makes the text no number (false).
inline bool ReadExponent(const char*& p, const char* end, std::int64_t& exponent) {
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  for (; p < end && IsDigit(*p); ++p) {
    if (exponent >= 500)
      return false;
    exponent = exponent * 10 + (*p - '0');
  }
  if (negative)
    exponent = -exponent;
  return true;
}

template <class Ext>
struct Reading {
  bool isNumber; // false: not a number, or beyond the extended range
  Ext value;     // signed, not yet rounded to a double
};

// The text as an extended value, or no number.
template <class Ext>
Reading<Ext> ReadDecimal(std::string_view text, char separator) {
  const char* p = text.data();
  const char* const end = p + text.size();

  while (p < end && *p == ' ')
    ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }

  MantissaBuilder<Ext> mantissa;
  std::int64_t decimals = 0;
  if (!ReadMantissa(p, end, separator, mantissa, decimals))
    return {false, Ext()};
  std::int64_t exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (!ReadExponent(p, end, exponent))
      return {false, Ext()};
  }
  while (p < end && *p == ' ')
    ++p;
  if (p != end)
    return {false, Ext()};

  Ext value;
  if (!mantissa.IsZero()) {
    const Ext whole = mantissa.Value();
    if (whole.IsInf())
      return {false, Ext()};
    value = ScaleByPowerOfTen(whole, exponent - decimals);
    if (value.IsInf())
      return {false, Ext()};
  }
  if (negative)
    value = -value;
  return {true, value};
}

} // namespace dentaku_detail
