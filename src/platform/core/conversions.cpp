// Placeholder: replaced by the real conversions.
#include "conversions.h"

#include "decimal_separator.h"
#include "exceptions.h"

#include <cstdio>
#include <cstdlib>

double StrToFloat(const AnsiString& text) {
  return StrToFloat(text, DecimalSeparator());
}
double StrToFloat(const AnsiString& text, char) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.IsEmpty() || *end)
    throw EConvertError::NotAFloat(text);
  return v;
}
AnsiString FloatToStr(double value) {
  return FloatToStr(value, DecimalSeparator());
}
AnsiString FloatToStr(double value, char) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  return AnsiString(buf);
}
AnsiString FormatFloat(const AnsiString& picture, double value) {
  return FormatFloat(picture, value, DecimalSeparator());
}
AnsiString FormatFloat(const AnsiString&, double value, char) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7f", value);
  return AnsiString(buf);
}
