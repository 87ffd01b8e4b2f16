// SPDX-License-Identifier: MIT
#include "harness/checked_calculator.h"

#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <array>
#include <cfenv>

#ifdef __SSE__
#include <xmmintrin.h>
#endif

// WebAssembly has no floating-point flags: there every flag reads as never
// raised, and the check of the flags left raised passes by construction.
#ifndef FE_INVALID
#define FE_INVALID 0
#define FE_DIVBYZERO 0
#define FE_OVERFLOW 0
#define FE_UNDERFLOW 0
#define FE_INEXACT 0
#endif

namespace {

// The flags of the conditions that are faults for the calculator.
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

std::string FlagNames(int flags) {
  std::string names;
  const auto add = [&](int flag, const char* name) {
    if (flags & flag)
      names += names.empty() ? name : std::string("|") + name;
  };
  add(FE_INVALID, "invalid");
  add(FE_DIVBYZERO, "divbyzero");
  add(FE_OVERFLOW, "overflow");
  add(FE_UNDERFLOW, "underflow");
  add(FE_INEXACT, "inexact");
  return names;
}

bool IsOneOf(double value, std::initializer_list<double> allowed) {
  for (double a : allowed)
    if (value == a)
      return true;
  return false;
}

const AnsiString& GiveUpText() {
  static const AnsiString text =
      AnsiString::fromUtf8("(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ");
  return text;
}

// Whether text is what the error box shows for a platform exception raised by a
// press that left display on the display. A conversion error quotes the text it
// read, and nothing writes the display after the read that failed, so the text
// quoted is the display as the press left it.
bool IsPlatformErrorText(const AnsiString& text, const AnsiString& display) {
  static const std::array<AnsiString, 3> faults = {ErrorBoxText(EZeroDivide().Message()),
                                                   ErrorBoxText(EOverflow().Message()),
                                                   ErrorBoxText(EInvalidOp().Message())};
  for (const AnsiString& f : faults)
    if (text == f)
      return true;
  return text == ErrorBoxText(EConvertError::NotAFloat(display).Message());
}

} // namespace

FpControl FpControl::Now() {
  FpControl c;
  c.rounding = std::fegetround();
#ifdef __GLIBC__
  c.traps = fegetexcept();
#endif
#if defined(__x86_64__) || defined(__i386__)
  unsigned short cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  c.x87 = cw;
#endif
#ifdef __SSE__ // not on an i686 without SSE, where the x87 unit computes doubles too
  c.mxcsr = _mm_getcsr() & ~0x3Fu;
#endif
  return c;
}

std::string BrokenRegisterRule(const Registers& r) {
  if (!IsOneOf(r.EntryMode, {0, 5}))
    return "EntryMode is " + std::to_string(r.EntryMode);
  if (!IsOneOf(r.PointMode, {0, 5}))
    return "PointMode is " + std::to_string(r.PointMode);
  if (r.EntryMode == 0 && r.PointMode != 0)
    return "PointMode is 5 while EntryMode is 0";
  if (!IsOneOf(r.PendingOp, {0, 1, 2, 3, 4}))
    return "PendingOp is " + std::to_string(r.PendingOp);
  if (!IsOneOf(r.WarnLevel, {0, 5, 10}))
    return "WarnLevel is " + std::to_string(r.WarnLevel);
  if (!IsOneOf(r.NagCount, {0, 1, 2, 3, 4, 5}))
    return "NagCount is " + std::to_string(r.NagCount);
  return {};
}

CheckedCalculator::CheckedCalculator(std::string_view programPath)
    : WindowlessCalculator(programPath) {
  std::feclearexcept(FE_ALL_EXCEPT);
  control_ = FpControl::Now();
}

void CheckedCalculator::Press(CalculatorKey key) {
  ForgetBoxes();
  std::feclearexcept(FE_ALL_EXCEPT);
  WindowlessCalculator::Press(key);
}

void CheckedCalculator::Press(std::initializer_list<int> keys) {
  for (int key : keys)
    Press(static_cast<CalculatorKey>(key));
}

std::string CheckedCalculator::Fault() const {
  if (std::string r = BrokenRegisterRule(ReadRegisters()); !r.empty())
    return r;
  int messages = 0, errors = 0;
  for (const ShownBox& shown : Boxes()) {
    const Box& b = shown.box;
    if (b.kind == BoxKind::Message) {
      if (++messages > 1 || b.text != GiveUpText())
        return "unexpected message box: " + Hex(b.text, 80);
      continue;
    }
    const AnsiString display = Display();
    if (++errors > 1 || !IsPlatformErrorText(b.text, display)) {
      return "error box that no platform exception shows: " + Hex(b.text, 80) + " (display " +
             Hex(display, 80) + ")";
    }
  }
  // Skipped where the platform has no floating-point flags (WebAssembly).
  if (const int raised = FE_ALL_EXCEPT != 0 ? std::fetestexcept(kFaultFlags) : 0)
    return "floating-point flags left raised: " + FlagNames(raised);
  if (!(FpControl::Now() == control_))
    return "floating-point control changed";
  return {};
}
