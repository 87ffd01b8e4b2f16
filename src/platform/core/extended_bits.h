// SPDX-License-Identifier: MIT
// The x87 unit's 80-bit extended format as two fields, as it lies in memory:
// the 64-bit significand with its explicit integer bit, then the sign (bit 15)
// and the exponent (bits 0-14, bias 16383). What both extended types share.
#pragma once

#include <cstdint>

struct ExtendedBits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;

  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// The largest n for which PowerOfTen(n) is held: 10^4932 is the largest power
// of ten below the extended range's limit (about 1.19e4932).
inline constexpr int kMaxPowerOfTen = 4932;
