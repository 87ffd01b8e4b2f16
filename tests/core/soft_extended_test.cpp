// SPDX-License-Identifier: MIT
// The software extended type on its own, on every target: the cases where a
// binary128 long double gave other results than the x87 unit, and the unit's
// rules for NaNs, rounding and the ends of the range, each as one fact.
#include "extended_cases.h"
#include "platform/core/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using extended_cases::DoubleBits;

SoftExtended E(double value) {
  return SoftExtended::FromDouble(value);
}

SoftExtended Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return SoftExtended::FromBits({significand, signExponent});
}

TEST(SoftExtended, KeepsTheX87ResultsThatOtherExtendedTypesMissed) {
  // rounded to 64 bits, then to a double
  EXPECT_EQ(DoubleBits((E(261.173) * E(814.038)).ToDouble()), DoubleBits(212604.74657399999));
  const auto reading = dentaku_detail::ReadDecimal<SoftExtended>("16.6e26", '.');
  ASSERT_TRUE(reading.isNumber);
  EXPECT_EQ(DoubleBits(reading.value.ToDouble()), DoubleBits(1.6600000000000001e+27));
  // 1 + (2^-53 + 2^-105): 64 bits make it exactly halfway, the double goes to even
  EXPECT_EQ((E(1) + E(std::ldexp(1.0, -53) + std::ldexp(1.0, -105))).ToDouble(), 1.0);
}

TEST(SoftExtended, InvalidOperationsGiveTheDefaultNaN) {
  const ExtendedBits indefinite{0xC000000000000000u, 0xFFFF};
  const SoftExtended infinity = E(INFINITY);
  EXPECT_EQ((E(0) * infinity).Bits(), indefinite);
  EXPECT_EQ((infinity - infinity).Bits(), indefinite);
  EXPECT_EQ((E(0) / E(0)).Bits(), indefinite);
  EXPECT_EQ((infinity / -infinity).Bits(), indefinite);
  EXPECT_EQ(DoubleBits((E(0) / E(0)).ToDouble()), 0xFFF8000000000000u);
  EXPECT_TRUE((E(-5) / E(0)).IsInf());
  EXPECT_LT(E(-5) / E(0), E(0));
}

TEST(SoftExtended, PassesNaNsOnQuietedTheLargerSignificandFirst) {
  const SoftExtended signalling = Bits(0x7FFF, 0x8000000000000001u);
  const SoftExtended quiet = Bits(0xFFFF, 0xC000000000000005u);
  EXPECT_EQ((signalling + E(1)).Bits(), (ExtendedBits{0xC000000000000001u, 0x7FFF}));
  EXPECT_EQ((signalling * quiet).Bits(), quiet.Bits()); // the quiet one before the signalling
  EXPECT_EQ((quiet - Bits(0x7FFF, 0xC000000000000009u)).Bits(),
            (ExtendedBits{0xC000000000000009u, 0x7FFF}));
  EXPECT_FALSE(quiet == quiet);
  EXPECT_TRUE(quiet != quiet);
}

TEST(SoftExtended, DenormalisesThenRoundsAtTheBottomOfTheRange) {
  const SoftExtended smallest = Bits(0, 1);                     // 2^-16445
  EXPECT_EQ((smallest * E(0.5)).Bits(), (ExtendedBits{0, 0}));  // a tie, to even: 0
  EXPECT_EQ((smallest * E(1.5)).Bits(), (ExtendedBits{2, 0}));  // a tie, to even: 2
  EXPECT_EQ((smallest * E(0.75)).Bits(), (ExtendedBits{1, 0})); // above half
  const SoftExtended largestDenormal = Bits(0, 0x7FFFFFFFFFFFFFFFu);
  EXPECT_EQ((largestDenormal + smallest).Bits(), (ExtendedBits{0x8000000000000000u, 1}));
  EXPECT_EQ((-smallest).ToDouble(), -0.0);
  EXPECT_TRUE(std::signbit((-smallest).ToDouble()));
}

TEST(SoftExtended, NarrowsBelowTheDoublesNormalRangeRoundedOnce) {
  // The bits shifted out to reach 2^-1022's exponent count in the rounding.
  const struct {
    std::uint16_t signExponent;
    std::uint64_t significand;
    std::uint64_t narrowed;
  } cases[] = {
      {0x3BCC, 0x8000000000000000u, 0},                   // 2^-1075: a tie, to even: 0
      {0x3BCC, 0x8000000000000001u, 1},                   // just above the tie
      {0xBBCC, 0x80000007FFFFFFFFu, 0x8000000000000001u}, // the same, negative
      {0x3BCB, 0xFFFFFFFFFFFFFFFFu, 0},                   // just below the tie
      {0x3BCD, 0xC000000000000000u, 2},                   // 3 × 2^-1075: a tie, to even: 2
      {0x3C00, 0xFFFFFFFFFFFFF800u, 0x0010000000000000u}, // up to the smallest normal
  };
  for (const auto& c : cases)
    EXPECT_EQ(DoubleBits(Bits(c.signExponent, c.significand).ToDouble()), c.narrowed)
        << std::hex << c.signExponent << ":" << c.significand;
}

TEST(SoftExtended, OverflowsToInfinityAtTheTopOfEitherRange) {
  const SoftExtended largest = Bits(0x7FFE, 0xFFFFFFFFFFFFFFFFu);
  EXPECT_TRUE((largest + largest).IsInf());
  EXPECT_TRUE((SoftExtended::PowerOfTen(4932) * E(10)).IsInf());
  EXPECT_FALSE((SoftExtended::PowerOfTen(4932) * E(1)).IsInf());
  EXPECT_TRUE(std::isinf(SoftExtended::PowerOfTen(309).ToDouble()));
  EXPECT_EQ(SoftExtended::PowerOfTen(308).ToDouble(), 1e308);
  EXPECT_EQ((E(1.7976931348623157e308) + E(std::ldexp(1.0, 970))).ToDouble(), INFINITY);
}

} // namespace
