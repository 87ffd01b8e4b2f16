// SPDX-License-Identifier: MIT
// The whole calculator: the input is read as a sequence of key presses and
// display texts and drives the real TForm1 without a window (see
// harness/checked_calculator.h). After every press the registers hold values the
// calculator can have between presses, every box shown is one the calculator or
// the platform shows (so no exception but the platform's escaped a handler),
// and no floating-point fault flag or control setting is left changed.
//
// The input, byte by byte:
//   below F0            press key (byte % 17): 0-9, ".", "+", "-", "×", "÷", "＝", "AC"
//   F0 n bytes[n]       the program writes these code page 932 bytes (valid or not)
//   F1 n bytes[n]       the user types these bytes, taken as UTF-8 (characters that
//                       code page 932 cannot hold, broken sequences)
//   F2 k lo hi bytes[k] the program writes bytes[k] repeated to lo + 256 × hi bytes
//                       when hi is 7F or FF (texts around 32767 characters of one
//                       and of two bytes, the edit box's limit), else to
//                       lo + 256 × (hi % 4) bytes
//   F3 n bytes[n]       the user appends these bytes (UTF-8) to the display
//   F4 to FF            press "AC"
// A length that runs past the end of the input takes what is left.
// Presses stop once the work budget below is spent.
#include "harness/checked_calculator.h"
#include "testing/bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

CheckedCalculator* calculator = nullptr;

class Reader {
public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  unsigned Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string Bytes(std::size_t n) {
    n = std::min(n, size_ - std::min(at_, size_));
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string Repeated(const std::string& piece, std::size_t length) {
  if (piece.empty())
    return {};
  std::string s;
  s.reserve(length);
  while (s.size() < length)
    s += piece;
  s.resize(length);
  return s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  calculator = new CheckedCalculator("dentaku");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckedCalculator& c = *calculator;
  c.Restart();
  Reader in(data, size);
  std::string trail; // what was done, for the report of a fault
  // Presses on a display of 32767 characters are the dear ones: one input gets
  // at most this many display characters under its presses (four presses on a
  // full display), which reaches every path and keeps each input far inside
  // libFuzzer's timeout. The rest of a longer input is not run.
  long budget = 150000;
  while (!in.AtEnd()) {
    const unsigned op = in.Byte();
    if (op < 0xF0 || op >= 0xF4) {
      const auto key = op < 0xF0 ? static_cast<CalculatorKey>(op % KeyCount) : KeyClear;
      // The display as the edit box holds it, before any conversion: cheap to
      // keep for a report that is seldom written.
      const std::string before = c.Form().Edit1->Utf8();
      budget -= std::min<long>(budget, static_cast<long>(before.size()));
      c.Press(key);
      trail += " " + std::string(KeyTokens[key].token);
      if (const std::string fault = c.Fault(); !fault.empty()) {
        std::fprintf(stderr, "\n*** after%s\n*** (display before the last key: '%s')\n*** %s\n",
                     trail.c_str(), Hex(AnsiString::fromUtf8(before), 200).c_str(), fault.c_str());
        std::abort();
      }
      if (budget == 0)
        break;
      continue;
    }
    if (op == 0xF2) {
      const std::size_t k = in.Byte();
      const std::size_t lo = in.Byte(), hi = in.Byte();
      // A press on a long display converts and copies all of it, so long
      // texts are kept to two values of hi that the seeds and the comparisons
      // libFuzzer traces find, and random bytes mostly make short ones.
      const std::size_t length = lo + 256 * (hi == 0x7F || hi == 0xFF ? hi : hi % 4);
      const AnsiString text(Repeated(in.Bytes(k), length));
      c.SetDisplay(text);
      trail += " [write " + Hex(text, 40) + "]";
      continue;
    }
    const std::string bytes = in.Bytes(in.Byte());
    if (op == 0xF0) {
      c.SetDisplay(AnsiString(bytes));
      trail += " [write " + Hex(AnsiString(bytes), 40) + "]";
    } else if (op == 0xF1) {
      c.SelectDisplay();
      c.Type(bytes);
      trail += " [type " + Hex(AnsiString(bytes), 40) + "]";
    } else {
      c.CursorToEnd();
      c.Type(bytes);
      trail += " [append " + Hex(AnsiString(bytes), 40) + "]";
    }
  }
  return 0;
}
