// SPDX-License-Identifier: MIT
// A fresh calculator for each test (harness/windowless_calculator.h), its keys
// pressed by the same tokens that dentaku-keys takes.
#pragma once

#include "harness/windowless_calculator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using Keys = std::vector<std::string>;
Keys operator+(Keys keys, const Keys& more);

void PrintTo(const Registers& r, std::ostream* out);

// The texts of the calculator, in UTF-8 (texts_test checks their bytes in
// code page 932).
// Inline, so the test tables of other files that copy them at start-up find
// them made (an inline variable is made before what follows it in each file).
inline const std::string Nag = "このまま5回押すの？";
inline const std::string ClearDemand = "ALL クリアして下さい！！";
inline const std::string SternClearDemand = "ALL クリアしろって！！";
inline const std::string ClearRefusal = "クリアします";
inline const std::string DivideRefusal = "0で割れるか(♯｀д´)";
inline const std::string GiveUpText = "(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ";

// Boxes as dentaku-keys prints them: "message: TEXT" or "error: TEXT".
inline const std::string GiveUpBox = "message: " + GiveUpText;
inline const std::string ZeroDivideBox = "error: 0 による浮動小数点数除算.";
inline const std::string InvalidOpBox = "error: 不正な浮動小数点数演算命令.";
inline const std::string OverflowBox = "error: 浮動小数点数のオーバーフロー.";
std::string ConvertErrorBox(const std::string& displayText);

class Calculator : public testing::Test {
protected:
  void Press(const Keys& keys);
  std::string Display() const; // UTF-8
  Registers ReadRegisters() const { return calculator.ReadRegisters(); }
  std::vector<std::string> BoxLines() const; // every box, as dentaku-keys prints it

  WindowlessCalculator calculator;
};
