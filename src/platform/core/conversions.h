// Numbers to text and back, as the display shows them.
//
// StrToFloat reads the display: blanks, sign, digits with one decimal separator,
// an optional exponent, blanks; built in extended precision, then rounded to a
// double. FloatToStr is the general format (15 significant digits); FormatFloat
// supports the one picture the calculator uses, "###0.#######".
//
// Every conversion takes the decimal separator in force (see
// decimal_separator.h) unless one is passed explicitly.
#pragma once

#include "ansistring.h"

// Throws EConvertError (not a number, or beyond the extended range) or
// EOverflow (beyond the 64-bit range). Never returns an infinity or a NaN.
double StrToFloat(const AnsiString& text);
double StrToFloat(const AnsiString& text, char decimalSeparator);

AnsiString FloatToStr(double value);
AnsiString FloatToStr(double value, char decimalSeparator);

// Only "###0.#######" is supported; any other picture throws EConvertError
// naming it, rather than being formatted wrongly.
AnsiString FormatFloat(const AnsiString& picture, double value);
AnsiString FormatFloat(const AnsiString& picture, double value, char decimalSeparator);
