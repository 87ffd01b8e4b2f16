// SPDX-License-Identifier: MIT
// What the conversion fuzz targets share: how to report a broken property, and
// how far a number may move on its way through a format and back.
#pragma once

#include "platform/core/ansistring.h"
#include "testing/bytes.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace fuzzcheck {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The general format keeps 15 significant digits. Rounding there moves a value
// by at most half a unit in the 15th digit: 5e-15 of the power of ten it starts
// at, so at most 5e-15 of the value itself. Taking the digits to 18 places
// first, and reading them back in extended precision before rounding to a
// double, add less than 2.3e-16 of it between them. Subnormal values are spaced
// more coarsely than that: one spacing more is allowed.
constexpr double kGeneralRelative = 5.25e-15;

// The rounding picture keeps seven decimals (half of 1e-7 at most), and never
// more than 18 significant digits (5e-17 of the value at most), plus the same
// reading back.
constexpr double kPictureAbsolute = 5e-8 * (1 + 1e-9);
constexpr double kPictureRelative = 3e-16;

inline bool Within(double original, double back, double absolute, double relative) {
  return std::fabs(back - original) <=
         absolute + relative * std::fabs(original) + std::numeric_limits<double>::denorm_min();
}

// Whether the general format may write v beyond the largest double: its 15
// digits round up past it only for values within those 15 digits of it.
inline bool RoundsPastLargest(double v) {
  return std::fabs(v) >= std::numeric_limits<double>::max() * (1 - kGeneralRelative);
}

// The conditions that are faults for the calculator must not be left flagged
// by a conversion, whether it returned or threw.
inline void ExpectNoFaultFlags(const char* after, const AnsiString& text) {
  if (const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Fail(std::string("floating-point fault flags ") + std::to_string(raised) + " left raised by " +
         after + " of '" + Hex(text) + "'");
  }
}

} // namespace fuzzcheck
