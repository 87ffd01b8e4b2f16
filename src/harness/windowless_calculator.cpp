// SPDX-License-Identifier: MIT
#include "harness/windowless_calculator.h"

#include "platform/core/float_chars.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

// True from the construction of a calculator until its OnlyOne is destroyed. It is a plain bool
// with no lock, so calculators have to be made and destroyed on one thread.
bool calculatorAlive = false;

} // namespace

WindowlessCalculator::OnlyOne::OnlyOne() {
  // Thrown before the flag is touched. A constructor that throws gets no destructor call, so the
  // refused calculator cannot clear the flag of the living one.
  if (calculatorAlive)
    throw std::logic_error("a second WindowlessCalculator while one lives: the calculator's form "
                           "and the application are the process's globals, one at a time");
  calculatorAlive = true;
}

WindowlessCalculator::OnlyOne::~OnlyOne() {
  calculatorAlive = false;
}

std::string RegistersText(const Registers& r) {
  const struct {
    const char* name;
    double value;
  } fields[] = {{"EntryMode", r.EntryMode},     {"PendingOp", r.PendingOp},
                {"Accumulator", r.Accumulator}, {"NagCount", r.NagCount},
                {"WarnLevel", r.WarnLevel},     {"PointMode", r.PointMode}};
  std::string text;
  for (const auto& field : fields) {
    // As printf writes "%.17g" in the C locale, never the user's.
    char value[kFloatCharsSize];
    // Seventeen significant digits tell any two doubles apart: 0.1 reads 0.10000000000000001. The
    // text ends at the returned pointer, so the string is built from the range.
    char* const end = WriteGeneral17(value, field.value);
    text += (text.empty() ? "" : " ") + std::string(field.name) + "=" + std::string(value, end);
  }
  return text;
}

std::string BoxLine(const Box& box) {
  return (box.kind == BoxKind::Message ? "message: " : "error: ") + box.text.toUtf8();
}

WindowlessCalculator::WindowlessCalculator(std::string_view programPath)
    : toolkit_(programPath), application_(programPath) {
  // Set before the guarded start below, so that a box shown while the form is being made is
  // recorded too. While Form1 is null the record takes an empty display and default registers.
  // Otherwise it keeps both as they stood when the box was open.
  presenter_.whileOpen = [this](const Box& box) {
    boxes_.push_back(
        {box, Form1 ? Display() : AnsiString(), Form1 ? ReadRegisters() : Registers{}});
  };
  application_.Guard([this] {
    application_.Initialize();
    application_.CreateForm(Form1);
  });
}

WindowlessCalculator::~WindowlessCalculator() {
  // The form goes first: the members, toolkit and application among them, are destroyed only after
  // this body. The null keeps the box recorder's tests of Form1 valid.
  delete Form1;
  Form1 = nullptr;
}

// The key indexes KeyTokens directly, so it must be from 0 to KeyCount - 1; 7 clicks Button7, 0
// clicks Button17.
void WindowlessCalculator::Press(CalculatorKey key) {
  (Form1->*KeyTokens[key].button)->Click();
}

// "text:12" writes 12 and presses nothing. A key's token goes through the virtual Press, so a
// derived class's checks run for it too. An unknown token does nothing and returns false.
bool WindowlessCalculator::Press(std::string_view token) {
  if (token.starts_with(TextTokenPrefix)) {
    SetDisplay(AnsiString::fromUtf8(token.substr(TextTokenPrefix.size())));
    return true;
  }
  const std::optional<CalculatorKey> key = KeyForToken(token);
  if (key)
    Press(*key);
  return key.has_value();
}

AnsiString WindowlessCalculator::Display() const {
  return Form1->Edit1->Text();
}

void WindowlessCalculator::SetDisplay(const AnsiString& text) {
  Form1->Edit1->SetText(text);
}

void WindowlessCalculator::Type(std::string_view utf8) {
  TypeInto(*Form1->Edit1, utf8);
}

void WindowlessCalculator::SelectDisplay() {
  SelectAllOf(*Form1->Edit1);
}

void WindowlessCalculator::CursorToEnd() {
  CursorToEndOf(*Form1->Edit1);
}

void WindowlessCalculator::SelectInDisplay(int from, int to) {
  SelectRangeOf(*Form1->Edit1, from, to);
}

void WindowlessCalculator::ClickDisplay(int position) {
  ClickInto(*Form1->Edit1, position);
}

void WindowlessCalculator::Activate() {
  ActivateWindow(*Form1);
}

void WindowlessCalculator::ActivateAgain() {
  ::ActivateAgain(*Form1);
}

void WindowlessCalculator::PressWindowKey(WindowKey key) {
  ::PressWindowKey(*Form1, key);
}

std::string WindowlessCalculator::FocusedName() const {
  return ::FocusedName(*Form1);
}

std::optional<AccessibleText>
WindowlessCalculator::AccessibleTextOf(const std::string& control) const {
  return ::AccessibleTextOf(*Form1, control);
}

bool WindowlessCalculator::RunInsideToolkitCallback(std::function<void()> work) {
  return ::RunInsideToolkitCallback(*Form1, std::move(work));
}

std::optional<PresentedBox> WindowlessCalculator::PresentThroughToolkit(const Box& box) {
  return ::PresentThroughToolkit(*Form1, box);
}

Registers WindowlessCalculator::ReadRegisters() const {
  const TForm1& f = *Form1;
  // Filled by position: the order must follow the members of Registers.
  return {f.EntryMode, f.PendingOp, f.Accumulator, f.NagCount, f.WarnLevel, f.PointMode};
}

void WindowlessCalculator::ForgetBoxes() {
  boxes_.clear();
  presenter_.boxes.clear();
}

void WindowlessCalculator::Restart() {
  TForm1& f = *Form1;
  f.EntryMode = f.PendingOp = f.Accumulator = f.NagCount = f.WarnLevel = f.PointMode = 0;
  // Runs after the registers are zeroed, so whatever it sets stays, and before ForgetBoxes, so
  // boxes it shows are dropped.
  f.DoCreate();
  ForgetBoxes();
}
