// SPDX-License-Identifier: MIT
// The texts the calculator shows are code page 932 bytes: each one is checked
// byte for byte as it reaches the display or the message box.
#include "calculator.h"

#include "testing/bytes.h"

namespace {

struct TextRow {
  const char* name;
  Keys keys;
  std::string bytes;   // in hexadecimal
  std::string typed{}; // then typed (UTF-8) over the whole display selected
};

class CalculatorText : public Calculator, public testing::WithParamInterface<TextRow> {};

TEST_P(CalculatorText, IsItsCodePage932Bytes) {
  const TextRow& row = GetParam();
  Press(row.keys);
  if (!row.typed.empty()) {
    calculator.SelectDisplay();
    calculator.Type(row.typed);
  }
  EXPECT_EQ(Hex(calculator.Display()), row.bytes);
}

const TextRow texts[] = {
    {"Nag",
     {"6", "÷", "0", "＝", "＝", "＝"},
     "82 B1 82 CC 82 DC 82 DC 35 89 F1 89 9F 82 B7 82 CC 81 48"},
    {"ClearDemand",
     {"6", "÷", "0", "＝", "＝"},
     "41 4C 4C 20 83 4E 83 8A 83 41 82 B5 82 C4 89 BA 82 B3 82 A2 81 49 81 49"},
    {"SternClearDemand",
     {"6", "÷", "0", "＝", "÷"},
     "41 4C 4C 20 83 4E 83 8A 83 41 82 B5 82 EB 82 C1 82 C4 81 49 81 49"},
    {"ClearRefusal", {"6", "÷", "0", "+"}, "83 4E 83 8A 83 41 82 B5 82 DC 82 B7"},
    // What the user types reads alike on every backend: a character beyond the
    // first plane (a surrogate pair in UTF-16) is one character code page 932
    // cannot hold, one "?", wherever it stands. (A digit after a byte written
    // in hexadecimal is written so too: \x32 is "2".)
    {"TypedEmojiAfterADigit", {}, "37 3F", "7\xF0\x9F\x98\x80"},
    {"TypedEmojiBetweenDigits", {}, "31 3F 32", "1\xF0\x9F\x98\x80\x32"},
    {"TypedTwoEmoji", {}, "3F 3F", "\xF0\x9F\x98\x80\xF0\x9F\x8D\xA3"},
    {"TypedKanjiBeyondTheFirstPlane", {}, "3F 35", "\xF0\xA0\x80\x8B\x35"},
    {"TypedJapaneseThenEmoji", {"5"}, "82 A0 3F", "\xE3\x81\x82\xF0\x9F\x98\x80"},
    {"DivideRefusal",
     {"6", "÷", "0", "＝"},
     "30 82 C5 8A 84 82 EA 82 E9 82 A9 28 81 F2 81 4D 84 74 81 4C 29"},
};
INSTANTIATE_TEST_SUITE_P(Display, CalculatorText, testing::ValuesIn(texts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculator, GiveUpMessageIsItsCodePage932Bytes) {
  Press({"6", "÷", "0", "＝", "＝", "＝", "＝", "＝", "＝", "＝", "＝"});
  ASSERT_EQ(calculator.Boxes().size(), 1u);
  const Box& box = calculator.Boxes()[0].box;
  EXPECT_EQ(box.kind, BoxKind::Message);
  EXPECT_EQ(Hex(box.text),
            "28 81 4B 84 74 81 4B 29 82 99 2D 81 60 81 40 82 B5 82 E1 81 5B 82 CB 81 5B 82 C8 "
            "81 5B 81 40 41 4C 4C 83 4E 83 8A 83 41 82 B5 82 C4 82 E2 82 E9 82 E6");
}

} // namespace
