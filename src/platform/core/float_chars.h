// SPDX-License-Identifier: MIT
// A double written as C's printf writes it in the C locale: with 17 digits
// after the first ("%.17e") or with 17 significant digits ("%.17g"). Both are
// exact: the decimal nearest to the double at that many digits. Through
// std::to_chars where the standard library has it for floating point, through
// snprintf where it has not (emscripten's libc++); both give the same
// characters.
#pragma once

#include <cstddef>

// Enough room for either form of any double: "-1.23456789012345678e-308".
inline constexpr std::size_t kFloatCharsSize = 32;

// Each writes into [first, first + kFloatCharsSize) and returns the end of
// what it wrote (no terminating null).
char* WriteScientific17(char* first, double value); // "%.17e"
char* WriteGeneral17(char* first, double value);    // "%.17g"

// The snprintf route, built on every system that has it, so that a test can
// hold it to std::to_chars.
char* PrintScientific17(char* first, double value);
char* PrintGeneral17(char* first, double value);
