// SPDX-License-Identifier: MIT
// Hostile display texts: whatever the user types or pastes into the display,
// the next key that reads it ends in a result or in the platform's error box
// quoting the text as read, and the calculator goes on working afterwards.
//
// Each row: "1", "+", then the text goes into the display (as the program
// writes code page 932 bytes, or as the user types Unicode into the edit box),
// then "＝".
// The rows are tests/data/hostile-display-texts.txt (its header describes it),
// built into this test so that it needs no file on the target.
#include "harness/checked_calculator.h"
#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern const char* const kHostileDisplayTexts;

namespace {

CheckedCalculator* calculator = nullptr;

enum class How { Bytes, Text, Typed };
enum class Outcome { Result, ConvertError, Overflow, Any };

struct Row {
  std::string name;
  How how;
  Outcome outcome;
  std::string result; // the display after "＝", for Outcome::Result
  std::string text;
  std::optional<std::string> read; // what the display reads back, where it is fixed

  friend std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }
};

[[noreturn]] void Malformed(std::string_view line, const char* what) {
  throw std::runtime_error("hostile-display-texts.txt: " + std::string(what) + ": " +
                           std::string(line.substr(0, 80)));
}

// The next field of line, which starts at its first character that is not a blank.
std::string_view Field(std::string_view& line) {
  const std::size_t start = line.find_first_not_of(' ');
  line.remove_prefix(start == std::string_view::npos ? line.size() : start);
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::string_view field = line.substr(0, end);
  line.remove_prefix(end);
  return field;
}

// One quoted piece at the front of line, its escapes replaced, then its
// "*COUNT"; line is left after it.
std::string Piece(std::string_view& line, std::string_view whole) {
  if (line.empty() || line.front() != '"')
    Malformed(whole, "not a quoted piece");
  std::string piece;
  std::size_t i = 1;
  for (; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] != '\\') {
      piece += line[i];
      continue;
    }
    const std::string_view escape = line.substr(i + 1, 3);
    if (escape.size() == 3 && escape[0] == 'x' &&
        std::isxdigit(static_cast<unsigned char>(escape[1])) &&
        std::isxdigit(static_cast<unsigned char>(escape[2]))) {
      piece += static_cast<char>(std::stoi(std::string(escape.substr(1)), nullptr, 16));
      i += 3;
      continue;
    }
    switch (escape.empty() ? '\0' : escape[0]) {
    case '\\':
    case '"':
      piece += escape[0];
      break;
    case 't':
      piece += '\t';
      break;
    case 'n':
      piece += '\n';
      break;
    case 'r':
      piece += '\r';
      break;
    case '0':
      piece += '\0';
      break;
    default:
      Malformed(whole, "unknown escape");
    }
    ++i;
  }
  if (i == line.size())
    Malformed(whole, "unfinished quote");
  line.remove_prefix(i + 1);
  std::size_t times = 1;
  if (!line.empty() && line.front() == '*') {
    line.remove_prefix(1);
    times = 0;
    for (; !line.empty() && line.front() >= '0' && line.front() <= '9'; line.remove_prefix(1))
      times = times * 10 + static_cast<std::size_t>(line.front() - '0');
  }
  std::string repeated;
  repeated.reserve(piece.size() * times);
  for (std::size_t n = 0; n < times; ++n)
    repeated += piece;
  return repeated;
}

// The pieces at the front of line up to its end or to "->", written together:
// one at least.
std::string Pieces(std::string_view& line, std::string_view whole) {
  std::string text;
  do {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    text += Piece(line, whole);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  } while (!line.empty() && !line.starts_with("->"));
  return text;
}

// The value a field's word names.
template <class T>
T Named(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> names,
        std::string_view whole) {
  for (const auto& [name, value] : names)
    if (word == name)
      return value;
  Malformed(whole, "a HOW or OUTCOME this file does not know");
}

Row ParseRow(std::string_view whole) {
  std::string_view line = whole;
  Row row{};
  row.name = Field(line);
  const std::string_view how = Field(line);
  const std::string_view outcome = Field(line);
  row.how =
      Named<How>(how, {{"bytes", How::Bytes}, {"text", How::Text}, {"typed", How::Typed}}, whole);
  if (outcome.starts_with('=')) {
    row.outcome = Outcome::Result;
    row.result = outcome.substr(1);
  } else {
    row.outcome = Named<Outcome>(
        outcome,
        {{"error", Outcome::ConvertError}, {"overflow", Outcome::Overflow}, {"any", Outcome::Any}},
        whole);
  }
  row.text = Pieces(line, whole);
  if (line.starts_with("->")) {
    line.remove_prefix(2);
    row.read = Pieces(line, whole);
  }
  return row;
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  std::string_view data = kHostileDisplayTexts;
  while (!data.empty()) {
    const std::size_t end = std::min(data.find('\n'), data.size());
    const std::string_view line = data.substr(0, end);
    data.remove_prefix(std::min(end + 1, data.size()));
    if (!line.empty() && line.front() != '#' && line.find_first_not_of(' ') != line.npos)
      rows.push_back(ParseRow(line));
  }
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
