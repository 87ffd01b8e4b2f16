// SPDX-License-Identifier: MIT
// Any bytes read as the display: StrToFloat yields a finite double or throws
// EConvertError or EOverflow, nothing else. A value it yields, written in the
// general format and read back, moves by no more than the format's 15
// significant digits allow, and writing it again gives the same text.
#include "fuzz_checks.h"
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace fuzzcheck;

namespace {

// The display value of text, or nothing when the text is not one.
bool Read(const AnsiString& text, char separator, double& value) {
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    value = StrToFloat(text, separator);
  } catch (const EConvertError&) {
    ExpectNoFaultFlags("a rejected reading", text);
    return false;
  } catch (const EOverflow&) {
    ExpectNoFaultFlags("an overflowing reading", text);
    return false;
  }
  ExpectNoFaultFlags("the reading", text);
  if (!std::isfinite(value))
    Fail("StrToFloat('" + Hex(text) + "') returned " + Number(value));
  return true;
}

void RoundTrip(double v, char separator) {
  const AnsiString written = FloatToStr(v, separator);
  double back = 0;
  try {
    back = StrToFloat(written, separator);
  } catch (const EOverflow&) {
    if (!RoundsPastLargest(v))
      Fail("the general format of " + Number(v) + ", '" + Hex(written) +
           "', reads back as an overflow");
    return;
  } catch (const EConvertError&) {
    Fail("the general format of " + Number(v) + ", '" + Hex(written) + "', is not read back");
  }
  if (!Within(v, back, 0, kGeneralRelative))
    Fail("the general format of " + Number(v) + ", '" + Hex(written) + "', reads back as " +
         Number(back));
  if (const AnsiString again = FloatToStr(back, separator); again != written)
    Fail("the general format of " + Number(v) + " is '" + Hex(written) +
         "', but of its reading back " + Number(back) + " '" + Hex(again) + "'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AnsiString text(std::string(reinterpret_cast<const char*>(data), size));
  double v = 0;
  if (Read(text, '.', v)) {
    RoundTrip(v, '.');
    RoundTrip(v, ',');
  }
  // The separator changes which texts are numbers, never what can come out.
  double w = 0;
  (void)Read(text, ',', w);
  return 0;
}
