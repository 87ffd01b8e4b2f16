// SPDX-License-Identifier: MIT
// Hostile display texts: whatever the user types or pastes into the display,
// the next key that reads it ends in a result or in the platform's error box
// quoting the text as read, and the calculator goes on working afterwards.
//
// Each row: "1", "+", then the text goes into the display (as the program
// writes code page 932 bytes, or as the user types Unicode into the edit box),
// then "＝".
#include "harness/checked_calculator.h"
#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

CheckedCalculator* calculator = nullptr;

enum class Outcome { Result, ConvertError, Overflow };

struct Row {
  std::string name;
  std::string bytes;                // written with SetText, when typed is empty
  std::optional<std::string> typed; // typed into the edit box instead (UTF-8)
  Outcome outcome;
  std::string result;                   // the display after "＝", for Outcome::Result
  std::optional<std::string> read = {}; // what the display reads back, where it is fixed

  friend std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }
};

Row Bytes(std::string name, std::string bytes, Outcome outcome, std::string result = {},
          std::optional<std::string> read = {}) {
  return {std::move(name), std::move(bytes),  std::nullopt,
          outcome,         std::move(result), std::move(read)};
}

Row Typed(std::string name, std::string text, Outcome outcome, std::string result = {},
          std::optional<std::string> read = {}) {
  return {std::move(name), {}, std::move(text), outcome, std::move(result), std::move(read)};
}

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string s;
  s.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i)
    s += piece;
  return s;
}

constexpr std::size_t kEditLimit = 32767; // characters an edit box holds

std::vector<Row> Rows() {
  const std::string hiragana = AnsiString::fromUtf8("あ").bytes();
  return {
      Bytes("Empty", "", Outcome::ConvertError, {}, ""),
      Bytes("BlanksOnly", "   ", Outcome::ConvertError, {}, "   "),
      Bytes("NumberBetweenBlanks", "  5  ", Outcome::Result, "6"),
      Bytes("LongRunOfBlanksThenDigit", std::string(kEditLimit - 1, ' ') + "5", Outcome::Result,
            "6"),
      // 10^32767 is far beyond even the extended range.
      Bytes("MaximumNines", std::string(kEditLimit, '9'), Outcome::ConvertError),
      Bytes("MaximumZeros", std::string(kEditLimit, '0'), Outcome::Result, "1"),
      Bytes("MaximumFraction", "0." + std::string(kEditLimit - 3, '0') + "1", Outcome::Result, "1"),
      Typed("MoreDigitsThanTheEditHolds", std::string(40000, '1'), Outcome::ConvertError, {},
            std::string(kEditLimit, '1')),
      Typed("MaximumJapanese", Repeat("あ", kEditLimit), Outcome::ConvertError, {},
            Repeat(hiragana, kEditLimit)),
      Bytes("MaximumJapaneseBytes", Repeat(hiragana, kEditLimit), Outcome::ConvertError, {},
            Repeat(hiragana, kEditLimit)),
      Bytes("LoneLeadByteAtEnd", "12\x81", Outcome::ConvertError, {}, "12?"),
      Bytes("LeadByteWithInvalidTrail", "\x81\xFF", Outcome::ConvertError, {}, "??"),
      Bytes("InvalidBytesAroundDigits",
            "\xFF"
            "5\xA0",
            Outcome::ConvertError),
      Typed("EmojiCodePage932CannotHold", "\xF0\x9F\x98\x80", Outcome::ConvertError, {}, "?"),
      Typed("DigitAndEmoji", "7\xF0\x9F\x98\x80", Outcome::ConvertError, {}, "7?"),
      Typed("FullWidthDigit", "１", Outcome::ConvertError, {}, AnsiString::fromUtf8("１").bytes()),
      Typed("HangulCodePage932CannotHold", "한", Outcome::ConvertError, {}, "?"),
      Bytes("EmbeddedNul",
            std::string("1\0"
                        "2",
                        3),
            Outcome::ConvertError),
      Bytes("LeadingNul",
            std::string("\0"
                        "5",
                        2),
            Outcome::ConvertError),
      Bytes("Tab", "\t5", Outcome::ConvertError),
      Bytes("LineBreaks", "5\r\n", Outcome::ConvertError),
      Bytes("EscapeSequence", "\x1b[31m5", Outcome::ConvertError),
      Bytes("Delete", "5\x7f", Outcome::ConvertError),
      Bytes("BoldMarkup", "<b>5</b>", Outcome::ConvertError, {}, "<b>5</b>"),
      Bytes("ImageMarkup", "<img src=x onerror=alert(1)>", Outcome::ConvertError, {},
            "<img src=x onerror=alert(1)>"),
      Bytes("Entity", "&#53;", Outcome::ConvertError, {}, "&#53;"),
      Bytes("FormatDirectives", "%s%n%x", Outcome::ConvertError, {}, "%s%n%x"),
      // The exponent takes digits only while its magnitude stays below 500.
      Bytes("FiveThousandExponentDigits", "1e" + std::string(5000, '9'), Outcome::ConvertError),
      Bytes("FiveThousandNegativeExponentDigits", "1e-" + std::string(5000, '9'),
            Outcome::ConvertError),
      Bytes("FiveThousandExponentDigitsMostlyZeros", "1e" + std::string(4999, '0') + "1",
            Outcome::Result, "11"),
      Bytes("FourHundredDigitsBeyondDouble", "1" + std::string(399, '0'), Outcome::Overflow),
      Bytes("FourHundredOnes", std::string(400, '1'), Outcome::Overflow),
      Bytes("FourHundredDigitsScaledDown", "1" + std::string(399, '0') + "e-200", Outcome::Result,
            "1E199"),
      Bytes("FourHundredOnesScaledDown", std::string(400, '1') + "e-399", Outcome::Result,
            "2.11111111111111"),
      Bytes("FourHundredDigitFraction", "." + std::string(399, '0') + "1", Outcome::Result, "1"),
  };
}

class HostileDisplay : public ::testing::TestWithParam<Row> {};

TEST_P(HostileDisplay, EndsInResultOrQuotedErrorAndTheCalculatorGoesOn) {
  const Row& row = GetParam();
  CheckedCalculator& c = *calculator;
  c.Restart();
  c.Press({1, KeyPlus});
  if (row.typed) { // as the user types over the whole display
    c.SelectDisplay();
    c.Type(*row.typed);
  } else
    c.SetDisplay(AnsiString(row.bytes));
  const AnsiString read = c.Display();
  if (row.read) {
    EXPECT_TRUE(read == AnsiString(*row.read)) << Hex(read, 80);
  }

  c.Press(KeyEquals);
  EXPECT_EQ(c.Fault(), "");
  switch (row.outcome) {
  case Outcome::Result:
    EXPECT_TRUE(c.Boxes().empty());
    EXPECT_EQ(c.Display().bytes(), row.result);
    break;
  case Outcome::ConvertError:
  case Outcome::Overflow: {
    const AnsiString message = row.outcome == Outcome::ConvertError
                                   ? EConvertError::NotAFloat(read).Message()
                                   : EOverflow().Message();
    ASSERT_EQ(c.Boxes().size(), 1u);
    EXPECT_EQ(c.Boxes()[0].box.kind, BoxKind::Error);
    EXPECT_TRUE(c.Boxes()[0].box.text == ErrorBoxText(message))
        << Hex(c.Boxes()[0].box.text, 200) << "\nexpected " << Hex(ErrorBoxText(message), 200);
    // The failed "＝" changed nothing: the text stays, "+" stays pending.
    EXPECT_TRUE(c.Display() == read);
    EXPECT_EQ(c.Form().PendingOp, 1);
    break;
  }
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
