// SPDX-License-Identifier: MIT
#include "calculator.h"

Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

void PrintTo(const Registers& r, std::ostream* out) {
  *out << "{" << RegistersText(r) << "}";
}

const std::string Nag = "このまま5回押すの？";
const std::string ClearDemand = "ALL クリアして下さい！！";
const std::string SternClearDemand = "ALL クリアしろって！！";
const std::string ClearRefusal = "クリアします";
const std::string DivideRefusal = "0で割れるか(♯｀д´)";
const std::string GiveUpText = "(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ";

const std::string GiveUpBox = "message: " + GiveUpText;
const std::string ZeroDivideBox = "error: 0 による浮動小数点数除算.";
const std::string InvalidOpBox = "error: 不正な浮動小数点数演算命令.";
const std::string OverflowBox = "error: 浮動小数点数のオーバーフロー.";

std::string ConvertErrorBox(const std::string& displayText) {
  return "error: '" + displayText + "' は浮動小数点数ではありません.";
}

void Calculator::Press(const Keys& keys) {
  for (const std::string& token : keys)
    ASSERT_TRUE(calculator.Press(token)) << "unknown token " << token;
}

std::string Calculator::Display() const {
  return calculator.Display().toUtf8();
}

std::vector<std::string> Calculator::BoxLines() const {
  std::vector<std::string> lines;
  for (const ShownBox& shown : calculator.Boxes())
    lines.push_back(BoxLine(shown.box));
  return lines;
}
