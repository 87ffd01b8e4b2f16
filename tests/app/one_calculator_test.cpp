// SPDX-License-Identifier: MIT
// The harness on the headless backend: one calculator at a time, every press
// through the checked path, and the display typed into as the user types.
#include "calculator.h"

#include "harness/checked_calculator.h"

#include <stdexcept>
#include <string>

namespace {

TEST_F(Calculator, ASecondCalculatorWhileOneLivesFailsClearlyAndHarmsNothing) {
  Press({"1", "+", "2"});
  try {
    WindowlessCalculator second;
    FAIL() << "a second calculator was made";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("WindowlessCalculator"), std::string::npos) << e.what();
  }
  // The first is whole: its form, its application, its boxes.
  Press({"="});
  EXPECT_EQ(Display(), "3");
  EXPECT_TRUE(BoxLines().empty());
}

TEST(OneCalculator, AnotherMayBeMadeOnceTheFirstIsGone) {
  { WindowlessCalculator first; }
  WindowlessCalculator second;
  EXPECT_TRUE(second.Created());
}

// Every press of a CheckedCalculator goes through its checks, a token's too:
// the boxes of a press are the boxes of that press alone.
TEST(OneCalculator, CheckedPressByTokenIsChecked) {
  CheckedCalculator c;
  for (const char* token : {"text:あ", "+"})
    c.Press(std::string_view(token));
  ASSERT_EQ(c.Boxes().size(), 1u);
  c.Press(std::string_view("AC"));
  EXPECT_TRUE(c.Boxes().empty());
  EXPECT_EQ(c.Fault(), "");
}

// (text typed, display before the typing as the user left it, display after)
struct TypingRow {
  const char* name;
  std::vector<std::string> keys; // pressed first
  bool selectAll;                // then the whole display selected, else the cursor at its end
  std::string typed;
  std::string display;
};

class Typing : public Calculator, public testing::WithParamInterface<TypingRow> {};

TEST_P(Typing, GoesInAsTheUserTypes) {
  const TypingRow& row = GetParam();
  Press(row.keys);
  if (row.selectAll)
    calculator.SelectDisplay();
  else
    calculator.CursorToEnd();
  calculator.Type(row.typed);
  EXPECT_EQ(Display(), row.display);
}

const std::string Limit(32767, '7');

INSTANTIATE_TEST_SUITE_P(Display, Typing,
                         testing::Values(
                             // A new window's display holds "0" selected: typing replaces it.
                             TypingRow{"OverTheFirstZero", {}, true, "12", "12"},
                             TypingRow{"AtTheEnd", {"5"}, false, ".5", "5.5"},
                             TypingRow{"CutAtTheLimit", {}, true, Limit + "89", Limit},
                             TypingRow{"NothingPastTheLimit", {"text:" + Limit}, false, "1", Limit},
                             // A character code page 932 cannot hold reads as "?"; bytes that are
                             // not UTF-8 become one replacement each, which reads as "?" too.
                             TypingRow{"Emoji", {}, true, "7\xF0\x9F\x98\x80", "7?"},
                             TypingRow{"NotUtf8", {}, true, "1\xFF\xE3\x81", "1??"},
                             TypingRow{"Japanese", {}, true, "あ", "あ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculator, TheFreshDisplayIsSelectedSoTypingReplacesIt) {
  calculator.Activate(); // as the program's start: the display selected
  calculator.Type("4");
  Press({"+", "1", "="});
  EXPECT_EQ(Display(), "5");
}

// The program's text is never cut, and the user's limit stays the user's:
// what replaces the whole of a longer text stops there.
TEST_F(Calculator, ALongerProgramTextKeepsTheUserLimit) {
  const TEdit& edit = *calculator.Form().Edit1;
  calculator.SetDisplay(AnsiString(std::string(40000, '1')));
  EXPECT_EQ(edit.Length(), 40000);
  EXPECT_EQ(edit.MaxLength(), 32767);
  calculator.Type("2"); // at the end, where the cursor is: no room
  EXPECT_EQ(edit.Length(), 40000);
  calculator.SelectDisplay();
  calculator.Type(std::string(35000, '3'));
  EXPECT_EQ(edit.Length(), 32767);
  EXPECT_EQ(edit.MaxLength(), 32767);
  calculator.SelectDisplay();
  calculator.Type("4");
  EXPECT_EQ(edit.MaxLength(), 32767);
  EXPECT_EQ(Display(), "4");
}

} // namespace
