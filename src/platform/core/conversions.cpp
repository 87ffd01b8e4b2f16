// SPDX-License-Identifier: MIT
#include "platform/core/conversions.h"

#include "platform/core/decimal_separator.h"
#include "platform/core/exceptions.h"
#include "platform/core/float_chars.h"
#include "platform/core/float_faults.h"
#include "platform/core/powers_of_ten.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using dentaku_detail::kMaxPowerOfTen;
using dentaku_detail::kPowersOfTen;

namespace {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Every number of up to 19 digits is below 10^19 < 2^64: it is held exactly by
// an unsigned 64-bit integer and by the extended significand, and so is every
// step of building it digit by digit. Up to there the build runs on integers,
// with the same outcome.
constexpr int kExactDigits = 19;

// The whole number of the mantissa digits, built as the number so far times
// ten plus the digit.
class MantissaBuilder {
public:
  void Add(int digit) {
    if (significant_ < kExactDigits) {
      exact_ = exact_ * 10 + static_cast<unsigned>(digit);
      if (exact_ != 0)
        ++significant_;
      return;
    }
    if (significant_ == kExactDigits) {
      wide_ = static_cast<long double>(exact_);
      ++significant_;
    }
    wide_ = wide_ * 10.0L + static_cast<long double>(digit);
  }
  bool IsZero() const { return significant_ == 0; }
  long double Value() const {
    return significant_ <= kExactDigits ? static_cast<long double>(exact_) : wide_;
  }

private:
  std::uint64_t exact_ = 0;
  int significant_ = 0; // digits taken since the first nonzero one
  long double wide_ = 0;
};

// mantissa × 10^scale in extended precision. An overflow of the extended
// range gives an infinity; an underflow gives a subnormal value or 0. A
// negative power divides by the exact (or nearest) positive one, which keeps
// 1e-1 ... 1e-27 correctly rounded.
long double ScaleByPowerOfTen(long double mantissa, std::int64_t scale) {
  if (scale == 0)
    return mantissa;
  if (scale > 0) {
    if (scale > kMaxPowerOfTen) // the mantissa is at least 1: beyond the extended range
      return std::numeric_limits<long double>::infinity();
    return mantissa * kPowersOfTen[scale];
  }
  std::int64_t n = -scale;
  long double value = mantissa;
  while (n > kMaxPowerOfTen && value != 0) {
    value /= kPowersOfTen[kMaxPowerOfTen];
    n -= kMaxPowerOfTen;
  }
  return value == 0 ? value : value / kPowersOfTen[n];
}

// Reads the digits of a mantissa, with at most one decimal separator among
// them, from p on: into mantissa, and the count of digits after the separator
// into decimals. False when there is neither a digit nor the separator.
bool ReadMantissa(const char*& p, const char* end, char separator, MantissaBuilder& mantissa,
                  std::int64_t& decimals) {
  bool seen = false;
  for (; p < end && IsDigit(*p); ++p) {
    mantissa.Add(*p - '0');
    seen = true;
  }
  if (p < end && *p == separator) {
    seen = true;
    for (++p; p < end && IsDigit(*p); ++p) {
      mantissa.Add(*p - '0');
      ++decimals;
    }
  }
  return seen;
}

// Reads an exponent after its "e": an optional sign, then digits while the
// exponent stays below 500; the digit that reaches 500 or more is the last one
// taken, and a digit after it makes the text no number (false).
bool ReadExponent(const char*& p, const char* end, std::int64_t& exponent) {
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  for (; p < end && IsDigit(*p); ++p) {
    if (exponent >= 500)
      return false;
    exponent = exponent * 10 + (*p - '0');
  }
  if (negative)
    exponent = -exponent;
  return true;
}

[[noreturn]] void ThrowNotAFloat(const AnsiString& text) {
  RaiseWithFlagsCleared(EConvertError::NotAFloat(text));
}

// The nearest decimal of 18 significant digits to a finite nonzero magnitude:
// digits[0..17], value 0.d1d2...d18 × 10^exponent.
struct Decimal18 {
  char digits[18];
  int exponent;
};

Decimal18 Nearest18(double magnitude) {
  // d.ddddddddddddddddde-XXX at most
  char text[kFloatCharsSize];
  const char* const end = WriteScientific17(text, magnitude);
  Decimal18 out;
  out.digits[0] = text[0];
  std::memcpy(out.digits + 1, text + 2, 17);
  const char* p = text + 20; // past "d.<17 digits>e"
  const bool negative = *p == '-';
  int exponent = 0;
  for (++p; p < end; ++p)
    exponent = exponent * 10 + (*p - '0');
  out.exponent = (negative ? -exponent : exponent) + 1;
  return out;
}

// Rounds digits[0..count) at digit index keep, half up on digits[keep]:
// afterwards digits[0..keep) hold the outcome. A carry out of the first digit
// makes it "1" followed by zeros and raises the exponent by one. keep is
// between 1 and count - 1.
void RoundHalfUp(char* digits, int keep, int& exponent) {
  if (digits[keep] < '5')
    return;
  for (int i = keep - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  ++exponent;
}

int WithoutTrailingZeros(const char* digits, int count) {
  while (count > 0 && digits[count - 1] == '0')
    --count;
  return count;
}

// Writes a number whose digits are d[0..count) (d[0] not 0) with value
// 0.d1...dn × 10^exponent in plain positional form: at least one digit before
// the separator, the separator only when digits follow it.
char* WritePositional(char* out, const char* digits, int count, int exponent, char separator) {
  if (exponent <= 0) {
    *out++ = '0';
    *out++ = separator;
    for (int i = 0; i < -exponent; ++i)
      *out++ = '0';
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
  }
  if (count <= exponent) {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    out += count;
    for (int i = count; i < exponent; ++i)
      *out++ = '0';
    return out;
  }
  std::memcpy(out, digits, static_cast<std::size_t>(exponent));
  out += exponent;
  *out++ = separator;
  const int rest = count - exponent;
  std::memcpy(out, digits + exponent, static_cast<std::size_t>(rest));
  return out + rest;
}

const AnsiString& RoundingPicture() {
  static const AnsiString picture("###0.#######");
  return picture;
}

constexpr int kPictureDecimals = 7;

} // namespace

double StrToFloat(const AnsiString& text) {
  return StrToFloat(text, DecimalSeparator());
}

double StrToFloat(const AnsiString& text, char decimalSeparator) {
  const std::string& bytes = text.bytes();
  const char* p = bytes.data();
  const char* const end = p + bytes.size();

  while (p < end && *p == ' ')
    ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }

  MantissaBuilder mantissa;
  std::int64_t decimals = 0;
  if (!ReadMantissa(p, end, decimalSeparator, mantissa, decimals))
    ThrowNotAFloat(text);
  std::int64_t exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (!ReadExponent(p, end, exponent))
      ThrowNotAFloat(text);
  }
  while (p < end && *p == ' ')
    ++p;
  if (p != end)
    ThrowNotAFloat(text);

  long double value = 0;
  if (!mantissa.IsZero()) {
    const long double whole = mantissa.Value();
    if (std::isinf(whole))
      ThrowNotAFloat(text);
    value = ScaleByPowerOfTen(whole, exponent - decimals);
    if (std::isinf(value))
      ThrowNotAFloat(text);
  }
  if (negative)
    value = -value;

  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded))
    RaiseWithFlagsCleared(EOverflow());
  return rounded;
}

AnsiString FloatToStr(double value) {
  return FloatToStr(value, DecimalSeparator());
}

AnsiString FloatToStr(double value, char decimalSeparator) {
  if (value == 0)
    return AnsiString("0");
  if (std::isnan(value))
    return AnsiString("NAN");
  if (std::isinf(value))
    return AnsiString(value < 0 ? "-INF" : "INF");

  Decimal18 decimal = Nearest18(std::fabs(value));
  RoundHalfUp(decimal.digits, 15, decimal.exponent);
  const int count = WithoutTrailingZeros(decimal.digits, 15);

  char text[40];
  char* out = text;
  if (value < 0)
    *out++ = '-';
  if (decimal.exponent > 15 || decimal.exponent < -3) {
    *out++ = decimal.digits[0];
    if (count > 1) {
      *out++ = decimalSeparator;
      std::memcpy(out, decimal.digits + 1, static_cast<std::size_t>(count - 1));
      out += count - 1;
    }
    *out++ = 'E';
    out = std::to_chars(out, text + sizeof text, decimal.exponent - 1).ptr;
  } else {
    out = WritePositional(out, decimal.digits, count, decimal.exponent, decimalSeparator);
  }
  return AnsiString(std::string(text, out));
}

AnsiString FormatFloat(const AnsiString& picture, double value) {
  return FormatFloat(picture, value, DecimalSeparator());
}

AnsiString FormatFloat(const AnsiString& picture, double value, char decimalSeparator) {
  if (picture != RoundingPicture())
    throw EConvertError(AnsiString("Format '") + picture + "' is not supported by FormatFloat");
  if (value == 0)
    return AnsiString("0");
  if (!std::isfinite(value))
    return FloatToStr(value, decimalSeparator);

  Decimal18 decimal = Nearest18(std::fabs(value));
  if (decimal.exponent > 18) // 10^18 or more
    return FloatToStr(value, decimalSeparator);

  int count = 18;
  // Digits up to the seventh decimal place: exponent + 7 of them.
  const int keep = decimal.exponent + kPictureDecimals;
  if (keep < count) {
    if (keep < 0)
      return AnsiString("0");
    if (keep == 0) {
      // The first digit stands in the eighth decimal place.
      if (decimal.digits[0] < '5')
        return AnsiString("0");
      decimal.digits[0] = '1';
      decimal.exponent = -kPictureDecimals + 1;
      count = 1;
    } else {
      RoundHalfUp(decimal.digits, keep, decimal.exponent);
      count = keep;
    }
  }
  count = WithoutTrailingZeros(decimal.digits, count);
  if (count == 0)
    return AnsiString("0");

  char text[40];
  char* out = text;
  if (value < 0)
    *out++ = '-';
  out = WritePositional(out, decimal.digits, count, decimal.exponent, decimalSeparator);
  return AnsiString(std::string(text, out));
}
