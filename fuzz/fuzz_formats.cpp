// SPDX-License-Identifier: MIT
// Any finite double (eight bytes of the input at a time): the general format
// (FloatToStr) and the rounding picture (FormatFloat "###0.#######") write text
// that StrToFloat reads back, to within what each format keeps.
#include "fuzz_checks.h"
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace fuzzcheck;

namespace {

const AnsiString kPicture("###0.#######");

void ExpectOnly(const AnsiString& text, const char* format, double v) {
  for (char c : text.bytes())
    if (std::strchr("-0123456789.E", c) == nullptr || c == '\0')
      Fail(std::string(format) + " of " + Number(v) + " wrote '" + Hex(text) + "'");
}

// Reads text back; false when it overflows, which only a value within the
// general format's digits of the largest double may do.
bool ReadBack(const AnsiString& text, const char* format, double v, double& back) {
  try {
    back = StrToFloat(text, '.');
  } catch (const EOverflow&) {
    if (!RoundsPastLargest(v))
      Fail(std::string(format) + " of " + Number(v) + ", '" + Hex(text) +
           "', reads back as an overflow");
    return false;
  } catch (const EConvertError&) {
    Fail(std::string(format) + " of " + Number(v) + ", '" + Hex(text) + "', is not read back");
  }
  return true;
}

void Check(double v) {
  const AnsiString general = FloatToStr(v, '.');
  ExpectOnly(general, "the general format", v);
  double back = 0;
  if (ReadBack(general, "the general format", v, back) && !Within(v, back, 0, kGeneralRelative))
    Fail("the general format of " + Number(v) + ", '" + Hex(general) + "', reads back as " +
         Number(back));

  const AnsiString picture = FormatFloat(kPicture, v, '.');
  ExpectOnly(picture, "the rounding picture", v);
  if (picture == AnsiString("-0") || general == AnsiString("-0"))
    Fail("a format of " + Number(v) + " wrote '-0'");
  if (ReadBack(picture, "the rounding picture", v, back)) {
    // From 10^18 on the picture writes the general format.
    const bool asGeneral = std::fabs(v) >= 9.999999999999999e17;
    const bool close = asGeneral ? Within(v, back, 0, kGeneralRelative)
                                 : Within(v, back, kPictureAbsolute, kPictureRelative);
    if (!close)
      Fail("the rounding picture of " + Number(v) + ", '" + Hex(picture) + "', reads back as " +
           Number(back));
  }

  // A whole number below 10^15 is written in full by both.
  if (std::fabs(v) < 1e15 && v == std::trunc(v) && general != picture)
    Fail("the whole number " + Number(v) + " is '" + Hex(general) +
         "' in the general format but '" + Hex(picture) + "' in the rounding picture");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at < size; at += sizeof(double)) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data + at, std::min(sizeof bytes, size - at));
    double v = 0;
    std::memcpy(&v, bytes, sizeof v);
    if (std::isfinite(v))
      Check(v);
  }
  return 0;
}
