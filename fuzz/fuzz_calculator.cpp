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
//   F2 k lo hi bytes[k] the program writes bytes[k] repeated to lo + 256 × (hi % 4)
//                       bytes (up to 1023)
//   F3 n bytes[n]       the user appends these bytes (UTF-8) to the display
//   F4 to FF            press "AC"
// A length that runs past the end of the input takes what is left.
//
// Texts near the edit box's limit (32767 characters) are left to the
// hostile-text table and the soak: every press on one converts and copies all
// of it, a hundred times the cost of a short one, and the fuzzer would spend
// its time there instead of on the calculator's paths.
//
// The input is decoded into steps before any is run, and nothing is kept for a
// report while they run: a fault is reported by replaying the steps before it.
#include "harness/checked_calculator.h"
#include "testing/bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

struct Step {
  enum Kind { Press, Write, Type, Append } kind;
  CalculatorKey key = KeyClear; // Press
  std::string bytes;            // Write: code page 932; Type, Append: UTF-8
  std::size_t length = 0;       // Write: bytes repeated to this length
};

std::vector<Step> Decode(const std::uint8_t* data, std::size_t size) {
  std::vector<Step> steps;
  steps.reserve(size);
  Reader in(data, size);
  while (!in.AtEnd()) {
    const unsigned op = in.Byte();
    if (op < 0xF0 || op >= 0xF4) {
      const auto key = op < 0xF0 ? static_cast<CalculatorKey>(op % KeyCount) : KeyClear;
      steps.push_back({Step::Press, key, {}, 0});
    } else if (op == 0xF2) {
      const std::size_t k = in.Byte();
      const std::size_t lo = in.Byte(), hi = in.Byte();
      const std::size_t length = lo + 256 * (hi % 4);
      steps.push_back({Step::Write, KeyClear, in.Bytes(k), length});
    } else {
      const Step::Kind kind = op == 0xF0 ? Step::Write : op == 0xF1 ? Step::Type : Step::Append;
      std::string bytes = in.Bytes(in.Byte());
      const std::size_t length = bytes.size();
      steps.push_back({kind, KeyClear, std::move(bytes), length});
    }
  }
  return steps;
}

void Run(CheckedCalculator& c, const Step& step) {
  switch (step.kind) {
  case Step::Press:
    c.Press(step.key);
    break;
  case Step::Write:
    c.SetDisplay(AnsiString(Repeated(step.bytes, step.length)));
    break;
  case Step::Type:
    c.SelectDisplay();
    c.Type(step.bytes);
    break;
  case Step::Append:
    c.CursorToEnd();
    c.Type(step.bytes);
    break;
  }
}

std::string Describe(const Step& step) {
  static constexpr const char* verbs[] = {"", "write", "type", "append"};
  if (step.kind == Step::Press)
    return std::string(KeyTokens[step.key].token);
  const std::string bytes =
      step.kind == Step::Write ? Repeated(step.bytes, step.length) : step.bytes;
  return "[" + std::string(verbs[step.kind]) + " " + Hex(bytes, 40) + "]";
}

// Says what was done up to the step that broke, and the display before it,
// found by running the steps again on a restarted calculator.
[[noreturn]] void Report(CheckedCalculator& c, const std::vector<Step>& steps, std::size_t broken,
                         const std::string& fault) {
  std::string trail;
  for (std::size_t i = 0; i <= broken; ++i)
    trail += " " + Describe(steps[i]);
  c.Restart();
  for (std::size_t i = 0; i < broken; ++i)
    Run(c, steps[i]);
  std::fprintf(stderr, "\n*** after%s\n*** (display before the last key: '%s')\n*** %s\n",
               trail.c_str(), Hex(c.Display(), 200).c_str(), fault.c_str());
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  calculator = new CheckedCalculator("dentaku");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckedCalculator& c = *calculator;
  c.Restart();
  const std::vector<Step> steps = Decode(data, size);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Run(c, steps[i]);
    if (steps[i].kind != Step::Press)
      continue;
    if (const std::string fault = c.Fault(); !fault.empty())
      Report(c, steps, i, fault);
  }
  return 0;
}
