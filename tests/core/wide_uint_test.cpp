// SPDX-License-Identifier: MIT
// The 128-bit integer written with 64-bit halves: where the compiler has
// unsigned __int128 it is held to it operation by operation, on values chosen
// to carry and borrow across the halves; everywhere its division undoes its
// product.
#include "extended_cases.h"
#include "platform/core/wide_uint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using extended_cases::SplitMix64;

// 64-bit values at the edges of the halves' 32-bit digits, and random ones.
std::vector<std::uint64_t> Values() {
  std::vector<std::uint64_t> values = {0,
                                       1,
                                       2,
                                       0xFFFFFFFF,
                                       0x100000000,
                                       0x7FFFFFFFFFFFFFFF,
                                       0x8000000000000000,
                                       0x8000000000000001,
                                       0xFFFFFFFF00000000,
                                       0xFFFFFFFF00000001,
                                       0xFFFFFFFFFFFFFFFE,
                                       0xFFFFFFFFFFFFFFFF};
  SplitMix64 rng(128);
  for (int i = 0; i < 40; ++i)
    values.push_back(rng.Next() >> rng.Between(0, 63));
  return values;
}

TEST(WideUint, DivisionUndoesTheProduct) {
  SplitMix64 rng(7);
  for (std::uint64_t d : Values()) {
    d |= std::uint64_t{1} << 63; // the divisor's top bit set, as the division asks
    for (std::uint64_t q : Values()) {
      const std::uint64_t r = rng.Next() % d;
      const U128Halves n = U128Halves::Product(q, d) + U128Halves(r);
      std::uint64_t remainder = 0;
      EXPECT_EQ(U128Halves::Divide(n.High(), n.Low(), d, remainder), q) << q << " " << d;
      EXPECT_EQ(remainder, r) << q << " " << d;
    }
  }
}

#ifdef __SIZEOF_INT128__
using Native = unsigned __int128;

Native FromHalves(U128Halves x) {
  return static_cast<Native>(x.High()) << 64 | x.Low();
}

TEST(WideUint, HalvesAreTheCompilersInteger) {
  const std::vector<std::uint64_t> values = Values();
  for (std::uint64_t a : values)
    for (std::uint64_t b : values) {
      const U128Halves x(a, b), y(b, ~a);
      const Native nx = FromHalves(x), ny = FromHalves(y);
      EXPECT_EQ(FromHalves(U128Halves::Product(a, b)), static_cast<Native>(a) * b) << a << " " << b;
      EXPECT_EQ(FromHalves(x + y), nx + ny) << a << " " << b;
      EXPECT_EQ(FromHalves(x - y), nx - ny) << a << " " << b;
      EXPECT_EQ(FromHalves(x * b), nx * b) << a << " " << b;
      EXPECT_EQ(FromHalves(x | y), (nx | ny)) << a << " " << b;
      EXPECT_EQ(x < y, nx < ny) << a << " " << b;
      if (nx != 0) {
        EXPECT_EQ(x.LeadingZeros(), U128Native(a, b).LeadingZeros()) << a << " " << b;
      }
      const int n = static_cast<int>(b % 128);
      EXPECT_EQ(FromHalves(x << n), nx << n) << a << " " << n;
      EXPECT_EQ(FromHalves(x >> n), nx >> n) << a << " " << n;
      const std::uint64_t divisor = b | std::uint64_t{1} << 63;
      const std::uint64_t high = a % divisor;
      std::uint64_t remainder = 0;
      const Native dividend = static_cast<Native>(high) << 64 | b;
      EXPECT_EQ(U128Halves::Divide(high, b, divisor, remainder),
                static_cast<std::uint64_t>(dividend / divisor))
          << a << " " << b;
      EXPECT_EQ(remainder, static_cast<std::uint64_t>(dividend % divisor)) << a << " " << b;
    }
}
#endif

} // namespace
