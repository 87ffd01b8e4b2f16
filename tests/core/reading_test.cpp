// SPDX-License-Identifier: MIT
// Reading the display as a number: which texts are taken and with what value,
// which are refused and with which exception and message.
#include "nearest_extended.h"
#include "platform/core/bit_cast.h"
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"
#include "platform/core/extended.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

std::uint64_t Bits(double v) {
  return BitCast<std::uint64_t>(v);
}

struct Accepted {
  std::string text;
  double value; // compared bit for bit, so the sign of a zero counts
};

void PrintTo(const Accepted& c, std::ostream* os) {
  *os << '"' << c.text.substr(0, 40) << '"';
}

const Accepted kAccepted[] = {
    {" 12 ", 12},
    {"+5", 5},
    {"5.", 5},
    {".5", 0.5},
    {".", 0},
    {"+.", 0},
    {"-0", -0.0},
    {"-.", -0.0},
    {"-0.000", -0.0},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"2.5e-3", 0.0025},
    {"5e", 5},
    {"5e+", 5},
    {"5E-", 5},
    {"   -7.5e1  ", -75},
    {"0001.2500", 1.25},
    {"0.1", 0.1},
    {"0.3", 0.3},
    {"0.123456789", 0.123456789},
    {"99999999", 99999999},
    {"9007199254740993", 9007199254740992.0}, // 2^53 + 1: a tie, to even
    {"123456789012345678", 123456789012345678.0},
    {"99999999999999999999", 1e20}, // 20 digits: the last step rounds in extended precision
    {"1e0000000005", 1e5},          // leading zeros of the exponent count for nothing
    {"1e308", 1e308},
    {"1.7976931348623158e308", DBL_MAX}, // just below the halfway point to 2^1024
    {"-1.7976931348623158e308", -DBL_MAX},
    {"2.2250738585072014e-308", DBL_MIN},
    {"4.9406564584124654e-324", DBL_TRUE_MIN},
    {"2.4703282292062328e-324", DBL_TRUE_MIN}, // just above half the smallest subnormal
    {"2.4703282292062327e-324", 0},            // just below: underflows to 0
    {"1e-400", 0},
    {"-1e-400", -0.0},
    {"1e-4999", 0},
    {"0e4999", 0}, // a zero mantissa stays zero whatever the exponent
    {"0." + std::string(5000, '0') + "1", 0},
    {"1" + std::string(400, '0') + "e-400", 1},
    {"0." + std::string(600, '0') + "1e+600", 0.1},
};

class ReadingAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ReadingAccepts, TheValue) {
  const Accepted& c = GetParam();
  const double v = StrToFloat(AnsiString(c.text), '.');
  EXPECT_EQ(Bits(v), Bits(c.value)) << v << " expected " << c.value;
}

INSTANTIATE_TEST_SUITE_P(StrToFloat, ReadingAccepts, testing::ValuesIn(kAccepted));

enum class Refusal { NotANumber, Overflow };

struct Rejected {
  std::string text;
  Refusal refusal;
};

void PrintTo(const Rejected& c, std::ostream* os) {
  *os << Hex(c.text.substr(0, 24));
}

const Rejected kRejected[] = {
    {"", Refusal::NotANumber},
    {" ", Refusal::NotANumber},
    {"-", Refusal::NotANumber},
    {"+", Refusal::NotANumber},
    {"e5", Refusal::NotANumber},
    {"-e5", Refusal::NotANumber},
    {"1,000", Refusal::NotANumber},
    {"1.2.3", Refusal::NotANumber},
    {"..", Refusal::NotANumber},
    {"1 e3", Refusal::NotANumber},
    {"1e 3", Refusal::NotANumber},
    {"1e+ 3", Refusal::NotANumber},
    {"- 5", Refusal::NotANumber},
    {"1 2", Refusal::NotANumber},
    {"++1", Refusal::NotANumber},
    {"1e--3", Refusal::NotANumber},
    {"1e3.5", Refusal::NotANumber},
    {"1ee3", Refusal::NotANumber},
    {"0x10", Refusal::NotANumber},
    {"inf", Refusal::NotANumber},
    {"nan", Refusal::NotANumber},
    {"\t1", Refusal::NotANumber},
    {"1\t", Refusal::NotANumber},
    {"1\n", Refusal::NotANumber},
    {"\x82\x50", Refusal::NotANumber}, // full-width digit one
    {std::string("1\0", 2), Refusal::NotANumber},
    {"\x82\xB1\x82\xCC\x82\xDC\x82\xDC\x35\x89\xF1\x89\x9F\x82\xB7\x82\xCC\x81\x48",
     Refusal::NotANumber},
    {"\x30\x82\xC5\x8A\x84\x82\xEA\x82\xE9\x82\xA9\x28\x81\xF2\x81\x4D\x84\x74\x81\x4C\x29",
     Refusal::NotANumber},
    // the exponent: the digit that reaches 500 is the last one taken
    {"1e5000", Refusal::NotANumber},
    {"1e-5000", Refusal::NotANumber},
    {"1e0500"
     "0",
     Refusal::NotANumber},
    // beyond the extended range, in the scaling or already in the mantissa
    {"1e4999", Refusal::NotANumber},
    {"1e4933", Refusal::NotANumber},
    {"1.2e4932", Refusal::NotANumber},
    {"1" + std::string(4933, '0'), Refusal::NotANumber},
    {"1" + std::string(4933, '0') + "e-4000", Refusal::NotANumber},
    // within the extended range, beyond the 64-bit one
    {"1.1e4932", Refusal::Overflow},
    {"1e500", Refusal::Overflow},
    {"1e400", Refusal::Overflow},
    {"2e308", Refusal::Overflow},
    {"-1e309", Refusal::Overflow},
    {"1.797693134862315808e308", Refusal::Overflow}, // just above the halfway point to 2^1024
    {"1" + std::string(309, '0'), Refusal::Overflow},
};

class ReadingRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ReadingRejects, WithTheException) {
  const Rejected& c = GetParam();
  const AnsiString text(c.text);
  try {
    const double v = StrToFloat(text, '.');
    ADD_FAILURE() << "read as " << v;
  } catch (const EConvertError& e) {
    EXPECT_EQ(c.refusal, Refusal::NotANumber);
    EXPECT_EQ(e.Message(), EConvertError::NotAFloat(text).Message());
  } catch (const EOverflow& e) {
    EXPECT_EQ(c.refusal, Refusal::Overflow);
    EXPECT_EQ(
        Hex(e.Message()),
        "95 82 93 AE 8F AC 90 94 93 5F 90 94 82 CC 83 49 81 5B 83 6F 81 5B 83 74 83 8D 81 5B");
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "flags left behind";
}

INSTANTIATE_TEST_SUITE_P(StrToFloat, ReadingRejects, testing::ValuesIn(kRejected));

TEST(StrToFloat, TakesTheSeparatorGiven) {
  EXPECT_EQ(StrToFloat(AnsiString("1,5"), ','), 1.5);
  EXPECT_EQ(StrToFloat(AnsiString(" -,25e1 "), ','), -2.5);
  EXPECT_EQ(Bits(StrToFloat(AnsiString("-,"), ',')), Bits(-0.0));
  EXPECT_THROW(StrToFloat(AnsiString("1.5"), ','), EConvertError);
  EXPECT_THROW(StrToFloat(AnsiString("1,000.5"), ','), EConvertError);
}

// A text reads as the extended value given, rounded to a double: beyond the
// extended range as an error, beyond the double range as an overflow.
void ExpectReadAs(const std::string& text, Extended extended) {
  if (extended.IsInf()) {
    EXPECT_THROW(StrToFloat(AnsiString(text), '.'), EConvertError) << text;
  } else if (extended > Extended::FromDouble(DBL_MAX) ||
             -extended > Extended::FromDouble(DBL_MAX)) {
    EXPECT_THROW(StrToFloat(AnsiString(text), '.'), EOverflow) << text;
  } else {
    EXPECT_EQ(Bits(StrToFloat(AnsiString(text), '.')), Bits(extended.ToDouble())) << text;
  }
}

// Every power of ten the scaling can use: 1eN reads as the nearest extended
// value of 10^N rounded to a double, and beyond the extended range as an error.
// The nearest values are worked out here with integers, independently of the
// table the reading scales with.
TEST(StrToFloat, EveryPowerOfTen) {
  for (int n = -27; n < 0; ++n)
    ExpectReadAs("1e" + std::to_string(n),
                 nearest_extended::NearestExtended("1e" + std::to_string(n)));
  nearest_extended::Natural power(1);
  for (int n = 0; n <= 4999; ++n, power.MultiplyAdd(10, 0)) {
    const std::string text = "1e" + std::to_string(n);
    ExpectReadAs(
        text, nearest_extended::Checked(text, nearest_extended::RoundToExtended(false, power, 1)));
  }
}

// Up to 19 significant digits the whole number is exact, and up to 10^27 so
// is the power of ten, so the value is the one correctly rounded extended
// quotient or product: the nearest extended value of the text, rounded to a
// double.
TEST(StrToFloat, ShortMantissasReadAsTheCorrectlyRoundedExtendedValue) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string mantissa;
    for (int d = 0; d < digits; ++d)
      mantissa += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    mantissa.insert(static_cast<std::size_t>(point), ".");
    const int decimals = digits - point;
    const int exponent = static_cast<int>(random() % 55) - 27 + decimals;
    const std::string text = (random() % 2 ? "-" : "") + mantissa + "e" + std::to_string(exponent);
    const double expected = nearest_extended::NearestExtended(text).ToDouble();
    ASSERT_EQ(Bits(StrToFloat(AnsiString(text), '.')), Bits(expected)) << text;
  }
}

} // namespace
