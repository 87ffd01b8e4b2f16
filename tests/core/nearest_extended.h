// SPDX-License-Identifier: MIT
// The nearest extended value of a decimal number, worked out exactly with
// integers: what the x87 unit's own reading (strtold where long double is the
// unit's type) gives, on any processor. The tests of the reading and of the
// formats take their expectations from here and narrow them with Extended,
// whose narrowing is the unit's; where long double is the unit's type,
// NearestExtended also checks itself against strtold.
//
// Covered: the normal extended range and beyond it (an infinity); a value
// below the normal range (2^-16382) is a failure of the test that asked, as is
// a divisor above 10^37. The tests here stay far from both.
#pragma once

#include "platform/core/extended.h"
#include "platform/core/extended_bits.h"
#include "platform/core/wide_uint.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace nearest_extended {

// A natural number as 32-bit words, least significant first.
class Natural {
public:
  explicit Natural(std::uint32_t value = 0) {
    if (value != 0)
      words_.push_back(value);
  }
  // this × factor + addend
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& w : words_) {
      const std::uint64_t t = static_cast<std::uint64_t>(w) * factor + carry;
      w = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0)
      words_.push_back(static_cast<std::uint32_t>(carry));
    while (!words_.empty() && words_.back() == 0)
      words_.pop_back();
  }
  bool IsZero() const { return words_.empty(); }
  int BitLength() const {
    if (words_.empty())
      return 0;
    return static_cast<int>(32 * words_.size()) - std::countl_zero(words_.back());
  }
  bool Bit(int i) const {
    const auto word = static_cast<std::size_t>(i / 32);
    return i >= 0 && word < words_.size() && ((words_[word] >> (i % 32)) & 1) != 0;
  }
  bool AnyBitBelow(int i) const { // any of bits 0 .. i-1
    for (int w = 0; w < static_cast<int>(words_.size()) && 32 * w < i; ++w) {
      const std::uint32_t mask = i - 32 * w >= 32 ? ~0u : (1u << (i - 32 * w)) - 1;
      if ((words_[static_cast<std::size_t>(w)] & mask) != 0)
        return true;
    }
    return false;
  }

private:
  std::vector<std::uint32_t> words_;
};

// numerator ÷ divisor rounded once to a 64-bit significand (ties to even),
// as the unit's 80-bit format.
inline ExtendedBits RoundToExtended(bool negative, const Natural& numerator, U128 divisor) {
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (numerator.IsZero())
    return {0, sign};
  // Long division one bit at a time, from the numerator's top bit down into
  // the fraction: the quotient bit made at position p weighs 2^p. The
  // remainder stays below the divisor (< 2^126), so twice it fits.
  U128 remainder;
  std::uint64_t significand = 0;
  int taken = 0; // quotient bits kept, from the first 1 on
  int top = 0;   // the position of the first 1
  bool round = false;
  int p = numerator.BitLength() - 1;
  for (; taken < 65; --p) {
    remainder = (remainder << 1) + U128(numerator.Bit(p) ? 1 : 0);
    const bool bit = !(remainder < divisor);
    if (bit)
      remainder = remainder - divisor;
    if (taken == 0 && !bit)
      continue;
    if (taken == 0)
      top = p;
    if (taken < 64)
      significand = significand << 1 | (bit ? 1 : 0);
    else
      round = bit;
    ++taken;
  }
  const bool sticky = !remainder.IsZero() || numerator.AnyBitBelow(p + 1);
  int exponent = top;
  if (round && (sticky || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  if (exponent > 16383)
    return {std::uint64_t{1} << 63, static_cast<std::uint16_t>(sign | 0x7FFF)};
  if (exponent < -16382) {
    ADD_FAILURE() << "below the normal extended range: not worked out here";
    return {0, sign};
  }
  return {significand, static_cast<std::uint16_t>(sign | (exponent + 16383))};
}

// The value worked out for a text, as Extended; where long double is the
// unit's type, checked first against the unit's own reading of the text.
inline Extended Checked([[maybe_unused]] std::string_view text, ExtendedBits bits) {
#if LDBL_MANT_DIG == 64
  const long double unit = std::strtold(std::string(text).c_str(), nullptr);
  ExtendedBits unitBits;
  std::memcpy(&unitBits.significand, &unit, 8);
  std::memcpy(&unitBits.signExponent, reinterpret_cast<const unsigned char*>(&unit) + 8, 2);
  EXPECT_EQ(bits, unitBits) << text << ": worked out differently from strtold";
#endif
  return Extended::FromBits(bits);
}

// The nearest extended value of a text [-]digits[.digits][e[+-]digits].
inline Extended NearestExtended(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    ++i;
  Natural digits;
  long scale = 0;
  std::uint32_t chunk = 0, chunkScale = 1; // nine digits at a time
  bool point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    chunk = chunk * 10 + static_cast<std::uint32_t>(text[i] - '0');
    chunkScale *= 10;
    if (point)
      --scale;
    if (chunkScale == 1000000000) {
      digits.MultiplyAdd(chunkScale, chunk);
      chunk = 0;
      chunkScale = 1;
    }
  }
  digits.MultiplyAdd(chunkScale, chunk);
  if (i < text.size())
    scale += std::strtol(std::string(text.substr(i + 1)).c_str(), nullptr, 10);
  for (; scale >= 9; scale -= 9)
    digits.MultiplyAdd(1000000000, 0);
  for (; scale > 0; --scale)
    digits.MultiplyAdd(10, 0);
  U128 divisor(1);
  if (scale < -37)
    ADD_FAILURE() << text << ": a divisor above 10^37 is not worked out here";
  for (; scale < 0; ++scale)
    divisor = divisor * 10;

  return Checked(text, RoundToExtended(negative, digits, divisor));
}

} // namespace nearest_extended
