// SPDX-License-Identifier: MIT
// A fresh calculator for each test (harness/headless_calculator.h), its keys
// pressed by the same tokens that dentaku-keys takes.
#pragma once

#include "harness/headless_calculator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using Keys = std::vector<std::string>;
Keys operator+(Keys keys, const Keys& more);

void PrintTo(const Registers& r, std::ostream* out);

// The texts of the calculator, in UTF-8 (texts_test checks their bytes in
// code page 932).
extern const std::string Nag, ClearDemand, SternClearDemand, ClearRefusal, DivideRefusal,
    GiveUpText;
// Boxes as dentaku-keys prints them: "message: TEXT" or "error: TEXT".
extern const std::string GiveUpBox, ZeroDivideBox, InvalidOpBox, OverflowBox;
std::string ConvertErrorBox(const std::string& displayText);

class Calculator : public testing::Test {
protected:
  void Press(const Keys& keys);
  std::string Display() const; // UTF-8
  Registers Regs() const { return calculator.Regs(); }
  std::vector<std::string> BoxLines() const; // every box, as dentaku-keys prints it

  HeadlessCalculator calculator;
};
