// SPDX-License-Identifier: MIT
// A double to text: "%.17e" and "%.17g" in the C locale, through the route
// the build chose and through snprintf, which stands in where std::to_chars
// takes no double. Both must give the same characters for every double.
#include "platform/core/bit_cast.h"
#include "platform/core/float_chars.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string Scientific(double v) {
  char text[kFloatCharsSize];
  return std::string(text, WriteScientific17(text, v));
}

std::string General(double v) {
  char text[kFloatCharsSize];
  return std::string(text, WriteGeneral17(text, v));
}

std::string PrintedScientific(double v) {
  char text[kFloatCharsSize];
  return std::string(text, PrintScientific17(text, v));
}

std::string PrintedGeneral(double v) {
  char text[kFloatCharsSize];
  return std::string(text, PrintGeneral17(text, v));
}

struct Written {
  double value;
  const char* scientific;
  const char* general;
};

void PrintTo(const Written& w, std::ostream* os) {
  *os << w.scientific;
}

// The extremes, the subnormals, a tie at the 18th digit, and numbers the
// calculator shows often.
const Written kWritten[] = {
    {0.1, "1.00000000000000006e-01", "0.10000000000000001"},
    {0.5, "5.00000000000000000e-01", "0.5"},
    {-2.5, "-2.50000000000000000e+00", "-2.5"},
    {1e15, "1.00000000000000000e+15", "1000000000000000"},
    {1e17, "1.00000000000000000e+17", "1e+17"},
    {1.0 / 3, "3.33333333333333315e-01", "0.33333333333333331"},
    {DBL_MAX, "1.79769313486231571e+308", "1.7976931348623157e+308"},
    {DBL_MIN, "2.22507385850720138e-308", "2.2250738585072014e-308"},
    {DBL_TRUE_MIN, "4.94065645841246544e-324", "4.9406564584124654e-324"},
    {9007199254740993.0, "9.00719925474099200e+15", "9007199254740992"},
    {0.0001, "1.00000000000000005e-04", "0.0001"},
    {0.0, "0.00000000000000000e+00", "0"},
};

class FloatChars : public testing::TestWithParam<Written> {};

TEST_P(FloatChars, WritesAsCDoes) {
  const Written& w = GetParam();
  EXPECT_EQ(Scientific(w.value), w.scientific);
  EXPECT_EQ(General(w.value), w.general);
  EXPECT_EQ(PrintedScientific(w.value), w.scientific);
  EXPECT_EQ(PrintedGeneral(w.value), w.general);
}

INSTANTIATE_TEST_SUITE_P(FloatChars, FloatChars, testing::ValuesIn(kWritten));

// Random bits cover every exponent; near powers of ten and of two, and
// small integers, the digits run long or round at the last place.
TEST(FloatChars, SnprintfGivesTheSameCharactersAsTheBuildsRoute) {
  std::mt19937_64 random(17);
  std::size_t differences = 0;
  std::string first;
  const auto check = [&](double v) {
    if (!std::isfinite(v))
      return;
    if (Scientific(v) != PrintedScientific(v) || General(v) != PrintedGeneral(v)) {
      if (differences++ == 0)
        first = Scientific(v) + " / " + PrintedScientific(v) + ", " + General(v) + " / " +
                PrintedGeneral(v);
    }
  };
  for (int i = 0; i < 200000; ++i) {
    const double v = BitCast<double>(random());
    check(v);
    check(std::nextafter(v, 0.0));
  }
  for (int e = -330; e <= 310; ++e) {
    const double p = std::pow(10.0, e);
    check(p);
    check(std::nextafter(p, 0.0));
    check(std::nextafter(p, INFINITY));
  }
  for (int e = -1074; e <= 1023; ++e)
    check(std::ldexp(1.0, e));
  for (int n = 1; n < 100000; ++n)
    check(n / 1000.0);
  EXPECT_EQ(differences, 0u) << "first: " << first;
}

// The program's locale may name "," (Qt sets it from the user's settings);
// the text is still C's.
TEST(FloatChars, WritesAPointWhateverTheLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  const std::string scientific = PrintedScientific(0.5);
  const std::string general = PrintedGeneral(0.5);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(scientific, "5.00000000000000000e-01");
  EXPECT_EQ(general, "0.5");
}

} // namespace
