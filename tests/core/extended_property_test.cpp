// SPDX-License-Identifier: MIT
// SoftExtended beside the x87 unit itself (HardExtended), bit for bit, over
// every class of extended_cases.h: over a million cases in all, other seeds
// than the corpus's. Only where the unit is there (x86).
#include "extended_cases.h"
#include "platform/core/hard_extended.h"
#include "platform/core/soft_extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <string>

namespace {

using namespace extended_cases;

#ifdef DENTAKU_HARD_EXTENDED

std::string Hex(const ExtendedBits& x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

std::string Describe(const Outcome& o) {
  char text[80];
  std::snprintf(text, sizeof text, "%s double %016llX flags %X", Hex(o.extended).c_str(),
                static_cast<unsigned long long>(o.narrowed), o.flags);
  return text;
}

std::string Describe(const Case& c) {
  std::string text = "a " + Hex(c.a) + " b " + Hex(c.b) + " word " + std::to_string(c.word) +
                     " scale " + std::to_string(c.scale) + " power " + std::to_string(c.power);
  if (!c.text.empty())
    text += " text \"" + c.text.substr(0, 80) + (c.text.size() > 80 ? "...\"" : "\"");
  return text;
}

// Cases per class; the long texts (thousands of characters each) fewer.
constexpr int kCasesPerClass = 30000;
constexpr int kLongTextCases = 2000;
// Blocks of the property test's own, far from the corpus's first blocks.
constexpr std::uint64_t kFirstBlock = 1000000;

TEST(SoftExtended, IsTheX87UnitBitForBitOnEveryClass) {
  long total = 0;
  for (const CaseClass& k : kClasses) {
    const bool longTexts = k.draw == DrawLongText;
    const int cases = k.operation == Operation::PowerOfTen ? kMaxPowerOfTen + 1
                      : longTexts                          ? kLongTextCases
                                                           : kCasesPerClass;
    int mismatches = 0;
    // one generator per block of 1000 cases, as the corpus draws them
    for (int first = 0; first < cases && mismatches < 5; first += 1000) {
      SplitMix64 rng = BlockGenerator(k, kFirstBlock + static_cast<std::uint64_t>(first / 1000));
      Case c;
      for (int i = first; i < first + 1000 && i < cases && mismatches < 5; ++i, ++total) {
        k.draw(rng, static_cast<std::uint64_t>(i), k.operation, c);
        const Outcome soft = Evaluate<SoftExtended>(k.operation, c);
        const Outcome hard = Evaluate<HardExtended>(k.operation, c);
        if (!(soft == hard)) {
          ++mismatches;
          ADD_FAILURE() << k.name << " case " << i << ": " << Describe(c) << "\n  software "
                        << Describe(soft) << "\n  x87      " << Describe(hard);
        }
      }
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_GE(total, 1000000);
}

// Every entry of the table against the compiler's reading of the literal.
TEST(SoftExtended, PowersOfTenAreTheLiteralsBitForBit) {
  for (int n = 0; n <= kMaxPowerOfTen; ++n)
    ASSERT_EQ(SoftExtended::PowerOfTen(n).Bits(), HardExtended::PowerOfTen(n).Bits()) << "1e" << n;
}

#else

TEST(SoftExtended, IsTheX87UnitBitForBitOnEveryClass) {
  GTEST_SKIP() << "no x87 unit here: the corpus test holds the software type to it";
}

#endif

} // namespace
