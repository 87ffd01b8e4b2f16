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

// The format's fields and limits, for the code that takes it apart.
namespace x87 {
inline constexpr int kBias = 16383;
inline constexpr int kMinExponent = -16382; // of the smallest normal value, 2^-16382
inline constexpr int kMaxExponent = 16383;  // of the largest finite values
inline constexpr std::uint16_t kSign = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
} // namespace x87

// The largest n for which PowerOfTen(n) is held: 10^4932 is the largest power
// of ten below the extended range's limit (about 1.19e4932).
inline constexpr int kMaxPowerOfTen = 4932;
