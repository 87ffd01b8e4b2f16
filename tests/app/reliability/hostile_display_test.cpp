// SPDX-License-Identifier: MIT
// Hostile display texts: whatever the user types or pastes into the display,
// the next key that reads it ends in a result or in the platform's error box
// quoting the text as read, and the calculator goes on working afterwards.
//
// Each row: "1", "+", then the text goes into the display (as the program
// writes code page 932 bytes, or as the user types Unicode into the edit box),
// then "＝".
// The rows are tests/data/hostile-display-texts.txt (its header describes it),
// read by its one reader at build time and built into this test, so that it
// needs no file on the target (hostile_rows.h).
#include "harness/checked_calculator.h"
#include "hostile_rows.h"
#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

CheckedCalculator* calculator = nullptr;

std::string Joined(const Pieces& pieces) {
  std::string text;
  for (const auto& [piece, count] : pieces)
    for (std::size_t n = 0; n < count; ++n)
      text += piece;
  return text;
}

struct Row {
  std::string name;
  How how;
  Outcome outcome;
  std::string result;
  std::string text;
  std::optional<std::string> read;

  friend std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const HostileRow& r : HostileRows())
    rows.push_back({r.name, r.how, r.outcome, r.result, Joined(r.text),
                    r.read ? std::optional<std::string>(Joined(*r.read)) : std::nullopt});
  return rows;
}

class HostileDisplay : public ::testing::TestWithParam<Row> {};

TEST_P(HostileDisplay, EndsInResultOrQuotedErrorAndTheCalculatorGoesOn) {
  const Row& row = GetParam();
  CheckedCalculator& c = *calculator;
  c.Restart();
  c.Press({1, KeyPlus});
  switch (row.how) {
  case How::Bytes:
    c.SetDisplay(AnsiString(row.text));
    break;
  case How::Text:
    c.SetDisplay(AnsiString::fromUtf8(row.text));
    break;
  case How::Typed: // as the user types over the whole display
    c.SelectDisplay();
    c.Type(row.text);
    break;
  }
  const AnsiString read = c.Display();
  if (row.read) {
    EXPECT_TRUE(read == AnsiString(*row.read)) << Hex(read, 80);
  }

  c.Press(KeyEquals);
  EXPECT_EQ(c.Fault(), "");
  std::optional<AnsiString> message; // of the error box expected
  switch (row.outcome) {
  case Outcome::Result:
    EXPECT_TRUE(c.Boxes().empty());
    EXPECT_EQ(c.Display().bytes(), row.result);
    break;
  case Outcome::ConvertError:
    message = EConvertError::NotAFloat(read).Message();
    break;
  case Outcome::Overflow:
    message = EOverflow().Message();
    break;
  case Outcome::Any: // a result, or one of the two boxes
    if (!c.Boxes().empty())
      message = c.Boxes()[0].box.text == ErrorBoxText(EOverflow().Message())
                    ? EOverflow().Message()
                    : EConvertError::NotAFloat(read).Message();
    break;
  }
  if (message) {
    ASSERT_EQ(c.Boxes().size(), 1u);
    EXPECT_EQ(c.Boxes()[0].box.kind, BoxKind::Error);
    EXPECT_TRUE(c.Boxes()[0].box.text == ErrorBoxText(*message))
        << Hex(c.Boxes()[0].box.text, 200) << "\nexpected " << Hex(ErrorBoxText(*message), 200);
    // The failed "＝" changed nothing: the text stays, "+" stays pending.
    EXPECT_TRUE(c.Display() == read);
    EXPECT_EQ(c.Form().PendingOp, 1);
  }

  for (int key : {int(KeyClear), 1, int(KeyPlus), 2, int(KeyEquals)}) {
    c.Press(static_cast<CalculatorKey>(key));
    EXPECT_EQ(c.Fault(), "") << "after " << KeyTokens[key].token;
  }
  EXPECT_EQ(c.Display().bytes(), "3");
  EXPECT_TRUE(c.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileDisplay, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

} // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  CheckedCalculator checked("dentaku");
  calculator = &checked;
  return RUN_ALL_TESTS();
}
