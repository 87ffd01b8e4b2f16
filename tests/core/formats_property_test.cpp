// SPDX-License-Identifier: MIT
// The general format and the rounding picture against a slow path of their
// own, over many random doubles: the 18-digit decimal comes from the C
// library's printf (exact, rounded to nearest) instead of std::to_chars, and
// every later rounding is done on integers instead of digit strings.
#include "nearest_extended.h"
#include "platform/core/bit_cast.h"
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::uint64_t PowerOfTen(int n) {
  std::uint64_t p = 1;
  while (n-- > 0)
    p *= 10;
  return p;
}

std::string ToString(std::uint64_t n) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return s;
}

// The nearest 18-significant-digit decimal of a positive finite double:
// digits × 10^(exponent - 17), with 10^17 <= digits < 10^18.
struct Decimal {
  std::uint64_t digits;
  int exponent;
};

Decimal Nearest18(double magnitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17e", magnitude);
  std::string digits(text, 1);
  digits.append(text + 2, 17);
  return {std::stoull(digits), std::atoi(text + 20)};
}

std::string SlowGeneral(double v) {
  if (v == 0)
    return "0";
  Decimal d = Nearest18(std::fabs(v));
  // 15 digits, rounded up when the sixteenth is 5 or more
  std::uint64_t n = (d.digits + 500) / 1000;
  if (n == PowerOfTen(15)) {
    n /= 10;
    ++d.exponent;
  }
  std::string digits = ToString(n);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  const int e = d.exponent + 1; // value = 0.digits × 10^e
  // Built with append and single characters: GCC 12 at -O3 sees a copy that
  // may overlap in `"literal" + std::string` and in inserting a C string (a
  // false -Wrestrict inside libstdc++, GCC bug 105329).
  std::string text;
  if (e > 15 || e < -3) {
    text = digits.substr(0, 1);
    if (digits.size() > 1)
      text.append(".").append(digits, 1);
    text.append("E").append(std::to_string(e - 1));
  } else if (e > 0) {
    text = digits;
    if (text.size() < static_cast<std::size_t>(e))
      text.append(static_cast<std::size_t>(e) - text.size(), '0');
    if (text.size() > static_cast<std::size_t>(e))
      text.insert(static_cast<std::size_t>(e), 1, '.');
  } else {
    text = "0.";
    text.append(static_cast<std::size_t>(-e), '0').append(digits);
  }
  return (v < 0 ? "-" : "") + text;
}

std::string SlowPicture(double v) {
  if (v == 0)
    return "0";
  const Decimal d = Nearest18(std::fabs(v));
  if (d.exponent >= 18)
    return SlowGeneral(v);
  // The value as whole units and 10^-7ths, rounded up when the eighth decimal
  // is 5 or more.
  std::uint64_t whole = 0, tenMillionths = 0;
  const int shift = 10 - d.exponent; // digits × 10^(exponent - 17 + 7) in 10^-7ths
  if (shift <= 0) {
    const std::uint64_t unit = PowerOfTen(7 + shift);
    whole = d.digits / unit;
    tenMillionths = d.digits % unit * PowerOfTen(-shift);
  } else if (shift <= 18) {
    const std::uint64_t units = (d.digits + 5 * PowerOfTen(shift - 1)) / PowerOfTen(shift);
    whole = units / 10000000;
    tenMillionths = units % 10000000;
  }
  if (whole == 0 && tenMillionths == 0)
    return "0";
  std::string text = ToString(whole);
  std::string decimals = ToString(tenMillionths);
  decimals.insert(0, 7 - decimals.size(), '0');
  while (!decimals.empty() && decimals.back() == '0')
    decimals.pop_back();
  if (!decimals.empty())
    text += "." + decimals;
  return (v < 0 ? "-" : "") + text;
}

// Random doubles of four kinds: any bit pattern; magnitudes spread evenly
// over 1e-5 .. 1e18 on a log scale; and values a few ulps from where the
// fifteenth significant digit or the seventh decimal changes.
class Doubles {
public:
  double Next(int kind) {
    double v = 0;
    switch (kind) {
    case 0:
      do
        v = BitCast<double>(random_());
      while (!std::isfinite(v));
      return v;
    case 1:
      v = std::pow(10.0, Uniform(-5, 18));
      break;
    case 2: { // a 15-digit boundary: d.dddddddddddddd5 × 10^k
      char text[40];
      std::snprintf(text, sizeof text, "%llu5e%d",
                    static_cast<unsigned long long>(random_() % PowerOfTen(15)),
                    static_cast<int>(random_() % 40) - 30);
      v = Nudge(std::strtod(text, nullptr));
      break;
    }
    default: { // a seventh-decimal boundary: n.nnnnnnn5
      const double n = static_cast<double>(random_() % PowerOfTen(1 + random_() % 14));
      v = Nudge((n + 0.5) / 1e7);
      break;
    }
    }
    return random_() % 2 ? -v : v;
  }

private:
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  double Nudge(double v) {
    for (int steps = static_cast<int>(random_() % 5) - 2; steps != 0; steps += steps < 0 ? 1 : -1)
      v = std::nextafter(v, steps < 0 ? 0.0 : 1e300);
    return v;
  }
  std::mt19937_64 random_{0x5eed'd00d};
};

TEST(FormatsProperty, AgreeWithTheSlowPathOnRandomDoubles) {
  const AnsiString picture("###0.#######");
  Doubles doubles;
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 10; ++i) {
    const double v = doubles.Next(i % 4);
    const std::string general = FloatToStr(v, '.').bytes();
    const std::string rounded = FormatFloat(picture, v, '.').bytes();
    if (general != SlowGeneral(v)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " (" << v << "): general "
                    << general << ", slow path " << SlowGeneral(v);
    }
    if (rounded != SlowPicture(v)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " (" << v << "): picture "
                    << rounded << ", slow path " << SlowPicture(v);
    }
    // Read back, the picture gives the number it shows; only a text above the
    // largest double (the general format of a value within about 5e-15 of it,
    // relatively) overflows.
    try {
      const double back = StrToFloat(AnsiString(rounded), '.');
      if (rounded.find('E') == std::string::npos) {
        ASSERT_EQ(back, nearest_extended::NearestExtended(rounded).ToDouble()) << rounded;
      }
    } catch (const EOverflow&) {
      ASSERT_GE(std::fabs(v), 1.797693134862315e308) << rounded;
    }
  }
}

} // namespace
