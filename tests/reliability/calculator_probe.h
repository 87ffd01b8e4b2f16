// SPDX-License-Identifier: MIT
// The calculator without a window, for the reliability checks (the hostile-text
// table, the soak and the calculator fuzz target): the real TForm1, created by
// the application object in an offscreen Qt application, its boxes recorded, keys
// pressed through TButton::Click() so every press runs inside the application's
// guard exactly as a mouse click does.
//
// After each press Fault() tells what, if anything, went wrong:
//   - a register outside the values the calculator can hold between presses;
//   - a box that is not one the calculator or the platform can show (an error
//     box whose text is not the message of a platform exception proves that
//     something else escaped a handler);
//   - a fault flag (invalid, division by zero, overflow) left raised, or a
//     changed rounding mode, precision or trap mask.
// Inexact and underflow are the two silent conditions of the calculator: their
// flags may stay raised, as they would with those faults masked on any FPU.
// Inexact cannot be avoided anyway (1 ÷ 3 raises it by definition, and the
// toolkit raises it while laying out text), and underflow carries no meaning:
// a value too small simply becomes a subnormal or 0. A fault flag left raised
// is different: it is a fault that was neither reported nor cleaned up, and
// anything that looks at the flags later would take it for its own.
#pragma once

#include "app/Unit1.h"
#include "platform/core/exceptions.h"
#include "platform/ui/boxes.h"
#include "platform/ui/tapplication.h"

#include <QApplication>

#include <array>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace probe {

// The seventeen keys, by what they type: 0-9 the digits, then ".", the four
// operators, "＝" and "AC".
enum Key : int {
  KeyPoint = 10,
  KeyPlus,
  KeyMinus,
  KeyTimes,
  KeyDivide,
  KeyEquals,
  KeyClear,
  KeyCount
};

inline const char* KeyLabel(int key) {
  static constexpr std::array<const char*, KeyCount> labels = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "×", "÷", "＝", "AC"};
  return labels.at(static_cast<std::size_t>(key));
}

// The floating-point control state: rounding, precision and which faults trap.
struct FpControl {
  int rounding = 0;
  int traps = 0;
  unsigned x87 = 0;   // x87 control word
  unsigned mxcsr = 0; // SSE control bits, the sticky flag bits masked off

  static FpControl Now() {
    FpControl c;
    c.rounding = std::fegetround();
    c.traps = fegetexcept();
#if defined(__x86_64__) || defined(__i386__)
    unsigned short cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    c.x87 = cw;
    c.mxcsr = _mm_getcsr() & ~0x3Fu;
#endif
    return c;
  }
  friend bool operator==(const FpControl&, const FpControl&) = default;
};

// The flags of the conditions that are faults for the calculator.
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

inline std::string FlagNames(int flags) {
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

inline bool IsOneOf(double value, std::initializer_list<double> allowed) {
  for (double a : allowed)
    if (value == a)
      return true;
  return false;
}

// What must hold between any two presses, whatever was pressed or typed.
inline std::string RegisterFault(const TForm1& f) {
  if (!IsOneOf(f.EntryMode, {0, 5}))
    return "EntryMode is " + std::to_string(f.EntryMode);
  if (!IsOneOf(f.PointMode, {0, 5}))
    return "PointMode is " + std::to_string(f.PointMode);
  if (f.EntryMode == 0 && f.PointMode != 0)
    return "PointMode is 5 while EntryMode is 0";
  if (!IsOneOf(f.PendingOp, {0, 1, 2, 3, 4}))
    return "PendingOp is " + std::to_string(f.PendingOp);
  if (!IsOneOf(f.WarnLevel, {0, 5, 10}))
    return "WarnLevel is " + std::to_string(f.WarnLevel);
  if (!IsOneOf(f.NagCount, {0, 1, 2, 3, 4, 5}))
    return "NagCount is " + std::to_string(f.NagCount);
  return {};
}

inline const AnsiString& GiveUpText() {
  static const AnsiString text =
      AnsiString::fromUtf8("(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ");
  return text;
}

// Whether text is what the error box shows for a platform exception raised by a
// press that left display on the display. A conversion error quotes the text it
// read, and nothing writes the display after the read that failed, so the text
// quoted is the display as the press left it.
inline bool IsPlatformErrorText(const AnsiString& text, const AnsiString& display) {
  static const std::array<AnsiString, 3> faults = {ErrorBoxText(EZeroDivide().Message()),
                                                   ErrorBoxText(EOverflow().Message()),
                                                   ErrorBoxText(EInvalidOp().Message())};
  for (const AnsiString& f : faults)
    if (text == f)
      return true;
  return text == ErrorBoxText(EConvertError::NotAFloat(display).Message());
}

inline std::string Printable(const AnsiString& text, std::size_t limit = 80) {
  std::string out;
  for (unsigned char c : text.bytes()) {
    if (out.size() >= limit)
      return out + "…(" + std::to_string(text.Length()) + " bytes)";
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      static const char hex[] = "0123456789ABCDEF";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

class HeadlessCalculator {
public:
  explicit HeadlessCalculator(const char* programName = "dentaku") {
    // Headless whatever the environment says: these checks never open a window.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    argv_[0] = programName;
    // The program's own Qt application, every event inside the guard.
    if (!QApplication::instance())
      qt_ = std::make_unique<GuardedApplication>(argc_, const_cast<char**>(argv_.data()));
    application_ = std::make_unique<TApplication>(programName);
    Application->Initialize();
    std::feclearexcept(FE_ALL_EXCEPT);
    control_ = FpControl::Now();
    Application->CreateForm(Form1);
    keys_ = {Form1->Button17, Form1->Button1,  Form1->Button2,  Form1->Button3,  Form1->Button4,
             Form1->Button5,  Form1->Button6,  Form1->Button7,  Form1->Button8,  Form1->Button9,
             Form1->Button15, Form1->Button10, Form1->Button11, Form1->Button12, Form1->Button13,
             Form1->Button14, Form1->Button16};
  }
  ~HeadlessCalculator() {
    delete Form1;
    Form1 = nullptr;
  }
  HeadlessCalculator(const HeadlessCalculator&) = delete;
  HeadlessCalculator& operator=(const HeadlessCalculator&) = delete;

  TForm1& Form() const { return *Form1; }
  AnsiString Display() const { return Form1->Edit1->Text(); }
  // The display as the edit box holds it, before any conversion: cheap to keep
  // for a report that is seldom written.
  QString RawDisplay() const { return Form1->Edit1->text(); }

  // Puts the calculator back as a new window finds it: all registers 0, then
  // the creation handler.
  void Restart() {
    TForm1& f = *Form1;
    f.EntryMode = f.PendingOp = f.Accumulator = f.NagCount = f.WarnLevel = f.PointMode = 0;
    Application->Guard([&] { f.FormCreate(&f); });
    boxes.boxes.clear();
  }

  // Presses a key; the boxes it showed are in boxes.boxes afterwards.
  void Press(int key) {
    boxes.boxes.clear();
    std::feclearexcept(FE_ALL_EXCEPT);
    keys_.at(static_cast<std::size_t>(key))->Click();
  }
  void Press(std::initializer_list<int> keys) {
    for (int k : keys)
      Press(k);
  }

  // Writes the display as the program does (code page 932 bytes).
  void SetDisplay(const AnsiString& text) { Form1->Edit1->SetText(text); }
  // Puts text into the display as the user's typing or pasting does.
  void Type(const QString& text) { Form1->Edit1->setText(text); }

  // What went wrong in the last press, or "" when nothing did.
  std::string Fault() const {
    if (std::string r = RegisterFault(*Form1); !r.empty())
      return r;
    int messages = 0, errors = 0;
    for (const Box& b : boxes.boxes) {
      if (b.kind == BoxKind::Message) {
        if (++messages > 1 || b.text != GiveUpText())
          return "unexpected message box: " + Printable(b.text);
        continue;
      }
      const AnsiString display = Display();
      if (++errors > 1 || !IsPlatformErrorText(b.text, display)) {
        return "error box that no platform exception shows: " + Printable(b.text) + " (display " +
               Printable(display) + ")";
      }
    }
    if (const int raised = std::fetestexcept(kFaultFlags))
      return "floating-point flags left raised: " + FlagNames(raised);
    if (!(FpControl::Now() == control_))
      return "floating-point control changed";
    return {};
  }

  RecordingPresenter boxes;

private:
  int argc_ = 1;
  std::array<const char*, 2> argv_{"dentaku", nullptr};
  std::unique_ptr<GuardedApplication> qt_;
  std::unique_ptr<TApplication> application_;
  FpControl control_;
  std::array<TButton*, KeyCount> keys_{};
};

} // namespace probe
