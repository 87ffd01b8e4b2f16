// SPDX-License-Identifier: MIT
// Numbers to text and back, as the display shows them.
//
// StrToFloat reads the display: blanks (spaces only), an optional sign, digits
// with at most one decimal separator (at least one digit or the separator), an
// optional exponent ("e" or "E", optional sign, digits while its magnitude is
// below 500), blanks. The mantissa digits are built into one whole number digit
// by digit in extended precision, scaled by the power of ten (multiplied by the
// nearest extended 10^k, or divided by it for a negative k), negated for "-"
// ("-0" is a negative zero), then rounded to a double. A zero mantissa reads as
// zero whatever the exponent.
//
// FloatToStr is the general format: 15 significant digits, exponent form at
// 10^15 and above or below 0.0001. FormatFloat supports the one picture the
// calculator uses, "###0.#######": at most seven decimals, no trailing zeros,
// "0" without a sign for what rounds to zero, the general format at 10^18 and
// above. Both start from the nearest 18-significant-digit decimal of the double
// and round that half up. An infinity or NaN, which the calculator never makes,
// is written "INF", "-INF" or "NAN".
//
// Every conversion takes the decimal separator in force (see
// decimal_separator.h) unless one is passed explicitly.
#pragma once

#include "platform/core/ansistring.h"

// Throws EConvertError (not a number, or beyond the extended range) or
// EOverflow (beyond the 64-bit range), with the floating-point flags cleared
// first. Never returns an infinity or a NaN; underflow is silent.
double StrToFloat(const AnsiString& text);
double StrToFloat(const AnsiString& text, char decimalSeparator);

AnsiString FloatToStr(double value);
AnsiString FloatToStr(double value, char decimalSeparator);

// Only "###0.#######" is supported; any other picture throws EConvertError
// naming it, rather than being formatted wrongly.
AnsiString FormatFloat(const AnsiString& picture, double value);
AnsiString FormatFloat(const AnsiString& picture, double value, char decimalSeparator);
