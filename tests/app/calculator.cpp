// SPDX-License-Identifier: MIT
#include "calculator.h"

// The left list is taken by value, so building a row never alters a shared constant such as
// Refused.
Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

void PrintTo(const Registers& r, std::ostream* out) {
  *out << "{" << RegistersText(r) << "}";
}

std::string ConvertErrorBox(const std::string& displayText) {
  return "error: '" + displayText + "' は浮動小数点数ではありません.";
}

void Calculator::Press(const Keys& keys) {
  // ASSERT_TRUE returns from Press alone: the keys after an unknown token go unpressed, but the
  // calling test goes on to its checks.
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
