// SPDX-License-Identifier: MIT
#include "platform/core/conversions.h"

#include "platform/core/decimal_separator.h"
#include "platform/core/exceptions.h"
#include "platform/core/extended.h"
#include "platform/core/float_chars.h"
#include "platform/core/float_faults.h"
#include "platform/core/reading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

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
  const auto reading = dentaku_detail::ReadDecimal<Extended>(text.bytes(), decimalSeparator);
  if (!reading.isNumber)
    ThrowNotAFloat(text);
  const double rounded = reading.value.ToDouble();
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
