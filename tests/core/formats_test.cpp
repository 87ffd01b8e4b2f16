// SPDX-License-Identifier: MIT
// Writing numbers: the general format and the rounding picture, side by side,
// the decimal separator, and the pictures that are refused.
#include "platform/core/arithmetic.h"
#include "platform/core/conversions.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Holds the conversions to fixed texts: each table row goes through both the general format and
// this picture, and later tests vary the separator, the picture and the process-wide or system
// setting. The picture keeps at least one digit before the point and at most seven after it,
// without trailing zeros: 2 / 3 gives 0.6666667, 5 gives 5.
const AnsiString kPicture("###0.#######");

struct Written {
  const char* name;
  double value;
  const char* general;
  const char* picture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Written; a failing row is then reported by its name.
void PrintTo(const Written& w, std::ostream* os) {
  *os << w.name;
}

const double kInf = std::numeric_limits<double>::infinity();

// The general text keeps 15 significant digits, the picture seven decimals of a longer decimal, so
// one value can round in one column only. Just below 10^15 the doubles are 0.125 apart:
// 999999999999999.875 becomes 1E15 in general but stays whole in the picture. From 10^18 on the
// picture column repeats the general text, and a negative value that rounds to zero there loses
// its sign.
const Written kWritten[] = {
    {"5", 5, "5", "5"},
    {"-3", -3, "-3", "-3"},
    {"0", 0, "0", "0"},
    {"negative zero", -0.0, "0", "0"},
    {"1200", 1200, "1200", "1200"},
    {"0.1 + 0.2", Add(0.1, 0.2), "0.3", "0.3"},
    {"1 / 3", Divide(1, 3), "0.333333333333333", "0.3333333"},
    {"2 / 3", Divide(2, 3), "0.666666666666667", "0.6666667"},
    {"100 / 7", Divide(100, 7), "14.2857142857143", "14.2857143"},
    {"0.333333333333333 x 3", Multiply(0.333333333333333, 3), "0.999999999999999", "1"},
    {"10^15 - 1", 1e15 - 1, "999999999999999", "999999999999999"},
    {"10^15", 1e15, "1E15", "1000000000000000"},
    {"0.0001", 0.0001, "0.0001", "0.0001"},
    {"0.00001", 0.00001, "1E-5", "0.00001"},
    {"1.5E-5", 1.5e-5, "1.5E-5", "0.000015"},
    {"0.00012345678", 0.00012345678, "0.00012345678", "0.0001235"},
    {"1 - 0.123456789", Subtract(1, 0.123456789), "0.876543211", "0.8765432"},
    {"1 + 0.123456789", Add(1, 0.123456789), "1.123456789", "1.1234568"},
    {"0.3 - 0.1", Subtract(0.3, 0.1), "0.2", "0.2"},
    {"5 - 8", Subtract(5, 8), "-3", "-3"},
    {"1 - 0.00000004", Subtract(1, 0.00000004), "0.99999996", "1"},
    {"0.00000004", 0.00000004, "4E-8", "0"},
    {"-0.00000002", -0.00000002, "-2E-8", "0"},
    {"0.0000123", 0.0000123, "1.23E-5", "0.0000123"},
    {"(10^8 - 1)^2", Multiply(99999999, 99999999), "9.9999998E15", "9999999800000000"},
    {"12345678901234.568359375", 12345678901234.568359375, "12345678901234.6",
     "12345678901234.5684"},
    {"123456789012.5", 123456789012.5, "123456789012.5", "123456789012.5"},
    {"1.23456789012346E17", 1.23456789012346e17, "1.23456789012346E17", "123456789012346000"},
    {"10^18 - 128", 1e18 - 128, "1E18", "999999999999999872"},
    {"10^18", 1e18, "1E18", "1E18"},
    {"-1.5E20", -1.5e20, "-1.5E20", "-1.5E20"},
    {"-0.5", -0.5, "-0.5", "-0.5"},
    {"0.1 - 0.09999999", Subtract(0.1, 0.09999999), "1.00000000086142E-8", "0"},
    {"-1.99999999", -1.99999999, "-1.99999999", "-2"},
    // a carry out of the first digit
    {"just below 1", std::nextafter(1.0, 0.0), "1", "1"},
    {"just below 10^15", std::nextafter(1e15, 0.0), "1E15", "999999999999999.875"},
    {"just below 0.0001", std::nextafter(1e-4, 0.0), "0.0001", "0.0001"},
    // the nearest double to 5E-8 lies below it, and so does its 18-digit decimal
    {"0.00000005", 0.00000005, "5E-8", "0"},
    {"just above 0.00000005", std::nextafter(0.00000005, 1.0), "5E-8", "0.0000001"},
    {"largest double", DBL_MAX, "1.79769313486232E308", "1.79769313486232E308"},
    {"smallest normal, negative", -DBL_MIN, "-2.2250738585072E-308", "0"},
    {"smallest subnormal", DBL_TRUE_MIN, "4.94065645841247E-324", "0"},
    {"infinity", kInf, "INF", "INF"},
    {"negative infinity", -kInf, "-INF", "-INF"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
};

class Formats : public testing::TestWithParam<Written> {};

// The separator is passed explicitly, so a row's result doesn't depend on the process-wide
// setting.
TEST_P(Formats, GeneralFormat) {
  EXPECT_EQ(FloatToStr(GetParam().value, '.').bytes(), GetParam().general);
}

TEST_P(Formats, RoundingPicture) {
  EXPECT_EQ(FormatFloat(kPicture, GetParam().value, '.').bytes(), GetParam().picture);
}

// The prefix names this suite Conversions/Formats, which keeps it apart from the plain Formats
// tests below.
INSTANTIATE_TEST_SUITE_P(Conversions, Formats, testing::ValuesIn(kWritten));

TEST(Formats, WriteTheSeparatorGiven) {
  EXPECT_EQ(FloatToStr(0.5, ',').bytes(), "0,5");
  EXPECT_EQ(FloatToStr(Divide(100, 7), ',').bytes(), "14,2857142857143");
  EXPECT_EQ(FloatToStr(1.5e-5, ',').bytes(), "1,5E-5");
  // No fraction is written here, so no separator appears either.
  EXPECT_EQ(FloatToStr(1e15, ',').bytes(), "1E15");
  EXPECT_EQ(FormatFloat(kPicture, -1.25, ',').bytes(), "-1,25");
  EXPECT_EQ(FormatFloat(kPicture, 0.0000123, ',').bytes(), "0,0000123");
  // Too large for the picture, the value takes the general form, which must still use the
  // separator given.
  EXPECT_EQ(FormatFloat(kPicture, 1.5e20, ',').bytes(), "1,5E20");
  // and read back with the same separator
  EXPECT_EQ(StrToFloat(FormatFloat(kPicture, 1.1234567, ','), ','), 1.1234567);
}

// Several of these are near misses: six decimals instead of seven, or a comma for the point.
// Returning normally counts as a failure, and the message must quote the refused picture.
TEST(Formats, RefuseEveryOtherPictureNamingIt) {
  for (const char* picture :
       {"0.00", "#,##0.00", "", "###0.######", "###0,#######", "###0.#######;-0"}) {
    try {
      FormatFloat(AnsiString(picture), 1.5, '.');
      ADD_FAILURE() << "formatted with " << picture;
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().bytes().find(std::string("'") + picture + "'"), std::string::npos)
          << e.Message().bytes();
    }
  }
}

// The process-wide setting is what the conversions use when none is passed.
class DecimalSeparatorSetting : public testing::Test {
protected:
  // The setting outlives a test, so it is saved here and restored in TearDown, which runs even
  // after a failed assertion.
  void SetUp() override { saved_ = DecimalSeparator(); }
  void TearDown() override { SetDecimalSeparator(saved_); }

private:
  char saved_ = '.';
};

TEST_F(DecimalSeparatorSetting, ConversionsFollowIt) {
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_EQ(FloatToStr(0.25).bytes(), "0,25");
  EXPECT_EQ(FormatFloat(kPicture, 0.123456789).bytes(), "0,1234568");
  EXPECT_EQ(StrToFloat(AnsiString("2,5")), 2.5);
  // The separator set replaces the full stop rather than joining it, so 2.5 is refused while the
  // comma is in force.
  EXPECT_THROW(StrToFloat(AnsiString("2.5")), EConvertError);
  SetDecimalSeparator('.');
  EXPECT_EQ(FloatToStr(0.25).bytes(), "0.25");
  EXPECT_EQ(StrToFloat(AnsiString("2.5")), 2.5);
}

#ifdef _WIN32
// The user's regional settings (Region, the decimal symbol), changed through
// the system for the test and put back after it.
class UserDecimalSymbol : public DecimalSeparatorSetting {
protected:
  void SetUp() override {
    DecimalSeparatorSetting::SetUp();
    savedLength_ = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 16);
    // GetLocaleInfoW returns 0 on failure; a fatal failure in SetUp keeps the test body from
    // running and changing the user's symbol.
    ASSERT_GT(savedLength_, 0);
  }
  void TearDown() override {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_);
    DecimalSeparatorSetting::TearDown();
  }

private:
  // Hides the base class's private saved_, which holds the process-wide separator; this one holds
  // the system's symbol. Its length must match the 16 passed to GetLocaleInfoW.
  wchar_t saved_[16] = {};
  int savedLength_ = 0;
};

// A symbol of two characters, or one outside ASCII such as U+066B, can't be held in the single
// char, and a full stop is expected instead.
TEST_F(UserDecimalSymbol, IsTheSeparatorWhenItIsOneAsciiCharacter) {
  const struct {
    const wchar_t* symbol;
    char separator;
  } cases[] = {{L",", ','}, {L".", '.'}, {L"::", '.'}, {L"\u066B", '.'}};
  for (const auto& c : cases) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.symbol));
    EXPECT_EQ(DecimalSeparatorFromLocale(), c.separator) << "case " << (&c - cases);
  }
}
#else
TEST_F(DecimalSeparatorSetting, IsAFullStopWhereTheRegionalSettingsNameNone) {
  const char* saved = std::getenv("LC_ALL");
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  // LC_ALL overrides the other locale variables, so setting it alone decides the locale. The check
  // in the loop is non-fatal, so the restoring code below is reached even after a mismatch.
  for (const char* locale : {"C", "POSIX", "xx_XX.no-such-locale"}) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(DecimalSeparatorFromLocale(), '.') << locale;
  }
  // An unset variable differs from an empty one, so it is removed again if it wasn't there before.
  if (previous)
    setenv("LC_ALL", previous->c_str(), 1);
  else
    unsetenv("LC_ALL");
}
#endif

} // namespace
