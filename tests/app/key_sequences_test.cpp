// SPDX-License-Identifier: MIT
// Key sequences on a fresh calculator (display "0", all registers 0): the keys
// pressed, then the display, the six registers and every box shown on the way.
// Registers are listed as {EntryMode, PendingOp, Accumulator, NagCount,
// WarnLevel, PointMode}.
#include "calculator.h"

#include "platform/core/decimal_separator.h"

#include <cctype>
#include <sstream>

namespace {

// One row is one test. Fields are filled by position, so a row that sets decimalSeparator must
// also write out boxes, as {} when it expects none.
struct KeyRow {
  std::string name;
  // Pressed in order on a new calculator. A "text:" token puts its text on the display and leaves
  // EntryMode alone: "1", "text:abc", "0" gives "abc0" because the "1" had already opened a
  // number.
  Keys keys;
  std::string display;
  // The state after the last key. PendingOp is 0 for none, 1 for +, 2 for -, 3 for × and 4 for ÷.
  // EntryMode is 5 while further digits append and 0 when the next digit replaces the display.
  // PointMode is 5 once the open number has its point. WarnLevel climbs from 0 to 5 to 10.
  Registers registers;
  // Left out, it is still checked: the row then requires that no box was shown.
  std::vector<std::string> boxes = {};
  char decimalSeparator = '.'; // of the user's regional settings
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const KeyRow& row, std::ostream* out) {
  *out << row.name;
}

// A test name from the row's description: keys standing alone become words.
std::string RowName(const testing::TestParamInfo<KeyRow>& info) {
  // GoogleTest takes ASCII letters, digits and underscores in a parameter's name, and the names
  // within one instantiation must differ.
  std::istringstream words(info.param.name);
  std::string name;
  for (std::string word; words >> word;) {
    // Done before the characters are replaced, while the key can still be recognised. Without it
    // "give-up on +" and "give-up on -" would both become "give_up_on__", and two tests of one
    // name are refused at start-up.
    if (const auto key = KeyForToken(word))
      word = KeyTokens[*key].word;
    // Works byte by byte, so a character of several UTF-8 bytes turns into several underscores.
    // The cast is needed because such bytes may be negative as char, which isalnum does not
    // accept.
    for (char& c : word)
      if (!std::isalnum(static_cast<unsigned char>(c)))
        c = '_';
    // The separator goes between words but not before the first: "no precedence" becomes
    // "no_precedence".
    name += (name.empty() ? "" : "_") + word;
  }
  return name;
}

// Also what a successful "＝" leaves when no warning is running, so a row that expects it may have
// calculated: "2 + 3 ＝" ends here with "5" on the display.
constexpr Registers Fresh{0, 0, 0, 0, 0, 0};

// "＝" refuses to divide 6 by "0": WarnLevel 5, nothing pending.
const Keys Refused = {"6", "÷", "0", "＝"};
// The demand and five nags after it: NagCount 5, WarnLevel 10, the nag shown.
const Keys FiveNags = Refused + Keys{"＝", "＝", "＝", "＝", "＝", "＝"};
// Squared, this is 9999999800000001, which has 16 digits where the display gives 15. The last 1 is
// lost and "9.9999998E15" is shown; taking 1 from that result then gives 9999999800000000, since
// the change is again below the digits shown.
const Keys Eight9s = {"9", "9", "9", "9", "9", "9", "9", "9"};
// Nine decimals, enough to tell a rounded result from an unrounded one. 1 minus this is
// 0.876543211, which a subtraction cuts to seven decimals, 0.8765432, while 1 plus this keeps them
// all as 1.123456789.
const Keys Point123456789 = {"0", ".", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// GoogleTest builds a new fixture object for each row, so no display, register or box carries over
// from one row to the next. What a row needs beforehand, such as a running warning, has to be
// among its own keys.
class KeySequence : public Calculator, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeySequence, LeavesDisplayRegistersAndBoxes) {
  const KeyRow& row = GetParam();
  // The separator is set through a free function and outlives the fixture, so the value found here
  // is kept to be put back for the tests that follow.
  const char separator = DecimalSeparator();
  // Set for every row, not just the comma ones, so that the expected texts do not depend on the
  // settings the test process started with. It has to come before the first key, since the "." key
  // types this character.
  SetDecimalSeparator(row.decimalSeparator);
  Press(row.keys);
  // The display keeps the text it was given under the row's separator, so a comma row still reads
  // "2,5" after this.
  SetDecimalSeparator(separator);
  // Compared as text, because the spelling of a zero decides what a division does: with "0" shown
  // "6 ÷" is refused by a message on the display, with "0." or "00" it is carried out and ends in
  // ZeroDivideBox.
  EXPECT_EQ(Display(), row.display);
  EXPECT_EQ(ReadRegisters(), row.registers);
  // The whole list is compared, so an extra box, a missing one or a changed order fails the row.
  EXPECT_EQ(BoxLines(), row.boxes);
}

// A "0" pressed on a closed display shows "0" but leaves EntryMode at 0, which is why zeros do not
// pile up and the 7 of "0 0 0 7" replaces them. A point opens a number even there, so ". 0 5"
// keeps its zeros as "0.05". Operators and "＝" close the number and clear PointMode, which lets
// "1.5 + 2.5" have a point on each side.
const KeyRow numberEntry[] = {
    {"every digit key types its digit",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
     "1234567890",
     {5, 0, 0, 0, 0, 0}},
    {"a digit replaces the start-up 0", {"5"}, "5", {5, 0, 0, 0, 0, 0}},
    {"0 at start shows 0 and starts nothing", {"0"}, "0", Fresh},
    {"point at start shows 0.", {"."}, "0.", {5, 0, 0, 0, 0, 5}},
    {"leading zeros do not pile up", {"0", "0", "0"}, "0", Fresh},
    {"a digit after leading zeros replaces them", {"0", "0", "0", "7"}, "7", {5, 0, 0, 0, 0, 0}},
    {"zeros append inside a number", {"1", "0", "0"}, "100", {5, 0, 0, 0, 0, 0}},
    {"0 then point then 5", {"0", ".", "5"}, "0.5", {5, 0, 0, 0, 0, 5}},
    {"point then 0 and 5", {".", "0", "5"}, "0.05", {5, 0, 0, 0, 0, 5}},
    {"a second and third point change nothing",
     {"1", "2", ".", ".", "."},
     "12.",
     {5, 0, 0, 0, 0, 5}},
    {"a second point mid number is ignored", {"1", ".", "5", ".", "2"}, "1.52", {5, 0, 0, 0, 0, 5}},
    {"a digit after an operator starts a number", {"1", "+", "2"}, "2", {5, 1, 1, 0, 0, 0}},
    {"0 after an operator shows 0", {"1", "+", "0"}, "0", {0, 1, 1, 0, 0, 0}},
    {"point after an operator shows 0.", {"1", "+", "."}, "0.", {5, 1, 1, 0, 0, 5}},
    {"the next number has its own point",
     {"1", ".", "5", "+", "2", ".", "5"},
     "2.5",
     {5, 1, 1.5, 0, 0, 5}},
    {"a digit after equals replaces the result",
     {"1", "+", "2", "＝", "4"},
     "4",
     {5, 0, 0, 0, 0, 0}},
    {"0 after equals shows 0", {"1", "+", "2", "＝", "0"}, "0", Fresh},
    {"point after equals starts 0.", {"1", "+", "2", "＝", "."}, "0.", {5, 0, 0, 0, 0, 5}},
    {"the point of a number before equals does not block the next",
     {"1", ".", "5", "＝", "2", ".", "5"},
     "2.5",
     {5, 0, 0, 0, 0, 5}},
    {"a digit replaces a message", {"6", "÷", "0", "+", "7"}, "7", {5, 1, 6, 0, 0, 0}},
    {"point replaces a message", {"6", "÷", "0", "+", "."}, "0.", {5, 1, 6, 0, 0, 5}},
    {"keys append to text the user typed",
     {"1", "text:abc", "0", "2", "."},
     "abc02.",
     {5, 0, 0, 0, 0, 5}},
};
// The prefix becomes part of the test's name, so row names need to differ within one table but may
// recur in another.
INSTANTIATE_TEST_SUITE_P(NumberEntry, KeySequence, testing::ValuesIn(numberEntry), RowName);

// AC clears everything but NagCount. With NagCount at 5 the next operator or "＝" gives up, even
// after AC and with a number typed: the number is dropped, all counts return to 0, and an operator
// key still becomes pending with 0 as its left operand. Hence "× 7 ＝" then gives 0, "+ 7 ＝" gives
// 7, and "÷ +" meets 0 ÷ 0 and is refused.
const KeyRow resets[] = {
    {"start-up", {}, "0", Fresh},
    {"AC on a fresh calculator", {"AC"}, "0", Fresh},
    {"AC replaces a message and ends the warning", Refused + Keys{"AC"}, "0", Fresh},
    {"AC ends the number and its point", {"1", ".", "5", "AC", "."}, "0.", {5, 0, 0, 0, 0, 5}},
    {"AC drops the pending operation", {"2", "+", "3", "AC", "5", "＝"}, "5", Fresh},
    {"AC keeps NagCount", FiveNags + Keys{"AC"}, "0", {0, 0, 0, 5, 0, 0}},
    {"give-up after AC does not take the number",
     FiveNags + Keys{"AC", "1", "+"},
     "0",
     {0, 1, 0, 0, 0, 0},
     {GiveUpBox}},
    {"give-up on +", FiveNags + Keys{"+"}, "0", {0, 1, 0, 0, 0, 0}, {GiveUpBox}},
    {"give-up on -", FiveNags + Keys{"-"}, "0", {0, 2, 0, 0, 0, 0}, {GiveUpBox}},
    {"give-up on ×", FiveNags + Keys{"×"}, "0", {0, 3, 0, 0, 0, 0}, {GiveUpBox}},
    {"give-up on ÷", FiveNags + Keys{"÷"}, "0", {0, 4, 0, 0, 0, 0}, {GiveUpBox}},
    {"give-up on ＝", FiveNags + Keys{"＝"}, "0", Fresh, {GiveUpBox}},
    {"give-up mid number clears the point",
     FiveNags + Keys{"1", ".", "+", "."},
     "0.",
     {5, 1, 0, 0, 0, 5},
     {GiveUpBox}},
    {"give-up on × leaves 0 times", FiveNags + Keys{"×", "7", "＝"}, "0", Fresh, {GiveUpBox}},
    {"give-up on + leaves 0 plus", FiveNags + Keys{"+", "7", "＝"}, "7", Fresh, {GiveUpBox}},
    {"give-up on ＝ leaves nothing pending",
     FiveNags + Keys{"＝", "7", "＝"},
     "7",
     Fresh,
     {GiveUpBox}},
    {"give-up on ÷ then + refuses",
     FiveNags + Keys{"÷", "+"},
     ClearRefusal,
     {0, 1, 0, 0, 0, 0},
     {GiveUpBox}},
    {"give-up on ÷ then ÷ refuses",
     FiveNags + Keys{"÷", "÷"},
     DivideRefusal,
     {0, 4, 0, 0, 0, 0},
     {GiveUpBox}},
    {"three nags, AC, a new warning: two more nags reach 5",
     Refused + Keys{"＝", "＝", "＝", "＝", "AC"} + Refused + Keys{"＝", "＝", "＝"},
     Nag,
     {0, 0, 0, 5, 10, 0}},
    {"three nags, AC, a new warning: the third press gives up",
     Refused + Keys{"＝", "＝", "＝", "＝", "AC"} + Refused + Keys{"＝", "＝", "＝", "＝"},
     "0",
     Fresh,
     {GiveUpBox}},
};
// In the last two rows the first "＝" after each refusal is the demand and does not count. The
// first warning thus leaves NagCount at 3 and the second adds 2, making 5; one more press gives
// up.
INSTANTIATE_TEST_SUITE_P(Resets, KeySequence, testing::ValuesIn(resets), RowName);

// An operator first runs the pending operation with the display as right operand, stores the
// result in Accumulator without showing it, then becomes pending itself: "2 + 3 ×" shows 3 and
// holds 5, so "4 ＝" gives 20. When it refuses to divide by 0 it keeps the left operand: "6 ÷ 0 + 3
// ＝" is 9. That refusal leaves WarnLevel at 0; the one by "＝" sets it to 5. From there "÷" demands
// at once, while the other operators still take one number if nothing is pending.
const KeyRow operatorKeys[] = {
    {"+ at start takes the 0", {"+", "5", "＝"}, "5", Fresh},
    {"- at start takes the 0", {"-", "5", "＝"}, "-5", Fresh},
    {"no precedence", {"2", "+", "3", "×", "4", "＝"}, "20", Fresh},
    {"the running value is not shown", {"2", "+", "3", "×"}, "3", {0, 3, 5, 0, 0, 0}},
    {"+ + uses the display twice", {"5", "+", "+"}, "5", {0, 1, 10, 0, 0, 0}},
    {"× × uses the display twice", {"5", "×", "×"}, "5", {0, 3, 25, 0, 0, 0}},
    {"- - uses the display twice", {"5", "-", "-"}, "5", {0, 2, 0, 0, 0, 0}},
    {"÷ ÷ uses the display twice", {"5", "÷", "÷"}, "5", {0, 4, 1, 0, 0, 0}},
    {"the pending operation runs, the key only sets the next",
     {"5", "+", "×"},
     "5",
     {0, 3, 10, 0, 0, 0}},
    {"an operator after equals takes the result",
     {"2", "+", "3", "＝", "×", "4", "＝"},
     "20",
     Fresh},
    {"a pending - keeps the running value rounded",
     Keys{"1", "-"} + Point123456789 + Keys{"-"},
     "0.123456789",
     {0, 2, 0.8765432, 0, 0, 0}},
    {"a pending - rounds a tiny difference away",
     {"1", "-", "0", ".", "0", "0", "0", "0", "0", "0", "0", "4", "-"},
     "0.00000004",
     {0, 2, 1, 0, 0, 0}},
    {"a pending - with a short difference",
     {"5", "-", "1", ".", "5", "-"},
     "1.5",
     {0, 2, 3.5, 0, 0, 0}},
    {"+ refuses to divide by 0", {"6", "÷", "0", "+"}, ClearRefusal, {0, 1, 6, 0, 0, 0}},
    {"- refuses to divide by 0", {"6", "÷", "0", "-"}, ClearRefusal, {0, 2, 6, 0, 0, 0}},
    {"× refuses to divide by 0", {"6", "÷", "0", "×"}, ClearRefusal, {0, 3, 6, 0, 0, 0}},
    {"÷ refuses to divide by 0 and starts no warning",
     {"6", "÷", "0", "÷"},
     DivideRefusal,
     {0, 4, 6, 0, 0, 0}},
    {"after the refusal of + the calculation goes on", {"6", "÷", "0", "+", "3", "＝"}, "9", Fresh},
    {"after the refusal of ÷ the calculation goes on", {"6", "÷", "0", "÷", "3", "＝"}, "2", Fresh},
    {"after refused equals + takes a typed number",
     Refused + Keys{"7", "+"},
     "7",
     {0, 1, 7, 0, 5, 0}},
    {"after refused equals - takes a typed number",
     Refused + Keys{"7", "-"},
     "7",
     {0, 2, 7, 0, 5, 0}},
    {"after refused equals × takes a typed number",
     Refused + Keys{"7", "×"},
     "7",
     {0, 3, 7, 0, 5, 0}},
    {"after refused equals ÷ demands at once",
     Refused + Keys{"7", "÷"},
     SternClearDemand,
     {0, 4, 0, 0, 10, 0}},
    {"+ demands once an operation is pending",
     Refused + Keys{"7", "×", "+"},
     ClearDemand,
     {0, 1, 7, 0, 10, 0}},
    {"× demands once an operation is pending",
     Refused + Keys{"7", "+", "×"},
     ClearDemand,
     {0, 3, 7, 0, 10, 0}},
    {"- demands once an operation is pending",
     Refused + Keys{"7", "+", "-"},
     ClearDemand,
     {0, 2, 7, 0, 10, 0}},
    {"÷ demands sternly once an operation is pending",
     Refused + Keys{"7", "+", "÷"},
     SternClearDemand,
     {0, 4, 7, 0, 10, 0}},
    {"the demand does not read the display",
     Refused + Keys{"7", "+", "text:abc", "×"},
     ClearDemand,
     {0, 3, 7, 0, 10, 0}},
    {"after the demand an operator nags", Refused + Keys{"÷", "+"}, Nag, {0, 1, 0, 1, 10, 0}},
    {"the nag does not read the display",
     Refused + Keys{"÷", "text:abc", "-"},
     Nag,
     {0, 2, 0, 1, 10, 0}},
};
// A running difference is rounded as well: 1 minus 0.00000004 is 0.99999996, which at seven
// decimals is 1, the Accumulator its row expects.
INSTANTIATE_TEST_SUITE_P(OperatorKeys, KeySequence, testing::ValuesIn(operatorKeys), RowName);

// "＝" shows its result and empties PendingOp and Accumulator, so a calculation that goes on starts
// from the displayed text: "1 ÷ 3 ＝" shows 0.333333333333333, and three times that is
// 0.999999999999999, not 1. Its refusal to divide by 0 drops the left operand too, unlike an
// operator's. A later successful result leaves WarnLevel at 5, so after "7 + 2 ＝" another "＝"
// demands instead of just checking.
const KeyRow equalsKey[] = {
    {"sum", {"2", "+", "3", "＝"}, "5", Fresh},
    {"difference", {"5", "-", "8", "＝"}, "-3", Fresh},
    {"quotient one third", {"1", "÷", "3", "＝"}, "0.333333333333333", Fresh},
    {"quotient two thirds", {"2", "÷", "3", "＝"}, "0.666666666666667", Fresh},
    {"a difference is shown rounded", Keys{"1", "-"} + Point123456789 + Keys{"＝"}, "0.8765432",
     Fresh},
    {"a sum is not rounded", Keys{"1", "+"} + Point123456789 + Keys{"＝"}, "1.123456789", Fresh},
    {"0.1 + 0.2", {"0", ".", "1", "+", "0", ".", "2", "＝"}, "0.3", Fresh},
    {"a large product in exponent form", Eight9s + Keys{"×"} + Eight9s + Keys{"＝"}, "9.9999998E15",
     Fresh},
    {"a large difference through the picture",
     Eight9s + Keys{"×"} + Eight9s + Keys{"＝", "-", "1", "＝"}, "9999999800000000", Fresh},
    {"the display is the right operand", {"1", "+", "＝"}, "2", Fresh},
    {"equals on a fresh calculator", {"＝"}, "0", Fresh},
    {"equals with nothing pending keeps the number", {"7", "＝"}, "7", Fresh},
    {"a digit after that replaces it", {"7", "＝", "3"}, "3", {5, 0, 0, 0, 0, 0}},
    {"a second equals only checks", {"2", "+", "3", "＝", "＝"}, "5", Fresh},
    {"a result comes back with the digits shown",
     {"1", "÷", "3", "＝", "×", "3", "＝"},
     "0.999999999999999",
     Fresh},
    {"a new number after a result",
     {"2", "+", "1", ".", "5", "＝", "4", ".", "5"},
     "4.5",
     {5, 0, 0, 0, 0, 5}},
    {"a tiny product becomes 0", {"text:1e-300", "×", "text:1e-300", "＝"}, "0", Fresh},
    {"equals refuses to divide by 0", Refused, DivideRefusal, {0, 0, 0, 0, 5, 0}},
    {"zeros typed as the divisor are still 0",
     {"6", "÷", "0", "0", "＝"},
     DivideRefusal,
     {0, 0, 0, 0, 5, 0}},
    {"a sum after the refusal keeps the warning",
     Refused + Keys{"7", "+", "2", "＝"},
     "9",
     {0, 0, 0, 0, 5, 0}},
    {"a difference after the refusal keeps the warning",
     Refused + Keys{"7", "-", "2", "＝"},
     "5",
     {0, 0, 0, 0, 5, 0}},
    {"a product after the refusal keeps the warning",
     Refused + Keys{"7", "×", "2", "＝"},
     "14",
     {0, 0, 0, 0, 5, 0}},
    {"equals after such a result demands",
     Refused + Keys{"7", "+", "2", "＝", "＝"},
     ClearDemand,
     {0, 0, 0, 0, 10, 0}},
};
INSTANTIATE_TEST_SUITE_P(EqualsKey, KeySequence, testing::ValuesIn(equalsKey), RowName);

// The warning ladder walked to its end, once by the operator keys starting with
// "÷" and once by "＝" alone; nags from both kinds of key count together.
const KeyRow ladder[] = {
    {"÷ 1: + cannot read the refusal",
     Refused + Keys{"+"},
     DivideRefusal,
     {0, 0, 0, 0, 5, 0},
     {ConvertErrorBox(DivideRefusal)}},
    {"÷ 2: ÷ demands the all-clear",
     Refused + Keys{"+", "÷"},
     SternClearDemand,
     {0, 4, 0, 0, 10, 0},
     {ConvertErrorBox(DivideRefusal)}},
    {"÷ 3: the first nag",
     Refused + Keys{"+", "÷", "+"},
     Nag,
     {0, 1, 0, 1, 10, 0},
     {ConvertErrorBox(DivideRefusal)}},
    {"÷ 4: the fifth nag, digits typed between",
     Refused + Keys{"+", "÷", "+", "1", "-", "2", "×", "3", "÷", "+"},
     Nag,
     {0, 1, 0, 5, 10, 0},
     {ConvertErrorBox(DivideRefusal)}},
    {"÷ 5: the sixth press gives up",
     Refused + Keys{"+", "÷", "+", "1", "-", "2", "×", "3", "÷", "+", "×"},
     "0",
     {0, 3, 0, 0, 0, 0},
     {ConvertErrorBox(DivideRefusal), GiveUpBox}},
    {"＝ 1: the demand", Refused + Keys{"＝"}, ClearDemand, {0, 0, 0, 0, 10, 0}},
    {"＝ 2: the first nag", Refused + Keys{"＝", "＝"}, Nag, {0, 0, 0, 1, 10, 0}},
    {"＝ 3: the fifth nag", FiveNags, Nag, {0, 0, 0, 5, 10, 0}},
    {"＝ 4: the next press gives up", FiveNags + Keys{"＝"}, "0", Fresh, {GiveUpBox}},
    {"nags of ＝ and operators count together",
     Refused + Keys{"＝", "+", "＝", "×", "＝", "-"},
     Nag,
     {0, 2, 0, 5, 10, 0}},
};
// Each step repeats the keys of the steps before it, since each row starts on a new calculator. In
// the "÷" walk the first "+" tries to read the refusal text as a number and fails, which leaves
// WarnLevel at 5; the "÷" after it demands without reading the display. The nags then come on + -
// × ÷ +, which makes five: the digits between them replace the text but not the count.
INSTANTIATE_TEST_SUITE_P(Ladder, KeySequence, testing::ValuesIn(ladder), RowName);

// A press that fails changes nothing after the failure: no closing step, the
// Accumulator as it was, the display as it was.
const KeyRow failures[] = {
    {"+ cannot read its refusal text",
     {"6", "÷", "0", "+", "+"},
     ClearRefusal,
     {0, 1, 6, 0, 0, 0},
     {ConvertErrorBox(ClearRefusal)}},
    {"- cannot read the refusal of ÷",
     {"6", "÷", "0", "÷", "-"},
     DivideRefusal,
     {0, 4, 6, 0, 0, 0},
     {ConvertErrorBox(DivideRefusal)}},
    {"equals cannot read a refusal text",
     {"6", "÷", "0", "+", "＝"},
     ClearRefusal,
     {0, 1, 6, 0, 0, 0},
     {ConvertErrorBox(ClearRefusal)}},
    {"after the error the calculation goes on",
     {"6", "÷", "0", "+", "＝", "3", "＝"},
     "9",
     Fresh,
     {ConvertErrorBox(ClearRefusal)}},
    {"equals on an empty display", {"text:", "＝"}, "", Fresh, {ConvertErrorBox("")}},
    {"an operator on an empty display",
     {"1", "+", "text:", "+"},
     "",
     {0, 1, 1, 0, 0, 0},
     {ConvertErrorBox("")}},
    {"the first operand quotes the text whole",
     {"1", "text: 12x", "+"},
     " 12x",
     {5, 0, 0, 0, 0, 0},
     {ConvertErrorBox(" 12x")}},
    {"+ divides by 0. and keeps the number open",
     {"6", "÷", ".", "+"},
     "0.",
     {5, 4, 6, 0, 0, 5},
     {ZeroDivideBox}},
    {"the number is finished after the fault",
     {"6", "÷", ".", "+", "5", "＝"},
     "12",
     Fresh,
     {ZeroDivideBox}},
    {"+ divides 0 by 0.", {"0", "÷", ".", "+"}, "0.", {5, 4, 0, 0, 0, 5}, {InvalidOpBox}},
    {"÷ divides by -0", {"6", "÷", "text:-0", "÷"}, "-0", {0, 4, 6, 0, 0, 0}, {ZeroDivideBox}},
    {"equals divides by 0.", {"6", "÷", "0", ".", "＝"}, "0.", {5, 4, 6, 0, 0, 5}, {ZeroDivideBox}},
    {"equals goes on after dividing by 0.",
     {"6", "÷", "0", ".", "＝", "5", "＝"},
     "12",
     Fresh,
     {ZeroDivideBox}},
    {"equals divides 0 by 0.",
     {"0", "÷", "0", ".", "＝"},
     "0.",
     {5, 4, 0, 0, 0, 5},
     {InvalidOpBox}},
    {"equals divides by 00",
     {"6", "÷", "text:00", "＝"},
     "00",
     {0, 4, 6, 0, 0, 0},
     {ZeroDivideBox}},
    {"equals divides by 0 after a blank",
     {"6", "÷", "text: 0", "＝"},
     " 0",
     {0, 4, 6, 0, 0, 0},
     {ZeroDivideBox}},
    {"a display beyond 64 bits", {"text:2e308", "+"}, "2e308", Fresh, {OverflowBox}},
    {"a display beyond 64 bits on equals",
     {"1", "+", "text:1e400", "＝"},
     "1e400",
     {0, 1, 1, 0, 0, 0},
     {OverflowBox}},
    {"a display beyond the extended range",
     {"text:1e5000", "＝"},
     "1e5000",
     Fresh,
     {ConvertErrorBox("1e5000")}},
    {"+ overflows at once",
     {"text:1e308", "+", "1", "text:1e308", "×"},
     "1e308",
     {5, 1, 1e308, 0, 0, 0},
     {OverflowBox}},
    {"- overflows before rounding",
     {"text:-1e308", "-", "1", "text:1e308", "×"},
     "1e308",
     {5, 2, -1e308, 0, 0, 0},
     {OverflowBox}},
    {"× overflows at once",
     {"text:1e300", "×", "1", "text:1e300", "+"},
     "1e300",
     {5, 3, 1e300, 0, 0, 0},
     {OverflowBox}},
    {"÷ overflows at once",
     {"text:1e300", "÷", "1", "text:1e-300", "+"},
     "1e-300",
     {5, 4, 1e300, 0, 0, 0},
     {OverflowBox}},
    {"a sum overflows on equals",
     {"text:1e308", "+", "text:1e308", "＝"},
     "1e308",
     {0, 1, 1e308, 0, 0, 0},
     {OverflowBox}},
    {"a difference overflows on equals",
     {"text:-1e308", "-", "text:1e308", "＝"},
     "1e308",
     {0, 2, -1e308, 0, 0, 0},
     {OverflowBox}},
    {"a product overflows on equals",
     {"text:1e300", "×", "text:1e300", "＝"},
     "1e300",
     {0, 3, 1e300, 0, 0, 0},
     {OverflowBox}},
    {"a quotient overflows on equals",
     {"text:1e300", "÷", "text:1e-300", "＝"},
     "1e-300",
     {0, 4, 1e300, 0, 0, 0},
     {OverflowBox}},
    {"the next press after an overflow is normal",
     {"text:1e300", "×", "text:1e300", "＝", "AC", "2", "×", "3", "＝"},
     "6",
     Fresh,
     {OverflowBox}},
};
// A failed press leaves an open number open. "6 ÷ . +" fails on "0.", so the 5 typed next makes
// "0.5" and "＝" gives 12. The overflow rows with a "1" before the text use it to open a number, so
// that EntryMode staying 5 shows that the closing step was skipped. 2e308 is past the range of a
// double and gives OverflowBox, while 1e5000 is past the extended range too and is reported as
// text that is no number.
INSTANTIATE_TEST_SUITE_P(Failures, KeySequence, testing::ValuesIn(failures), RowName);

// Under regional settings whose decimal separator is ",", the "." key types ","
// so that the numbers it builds can be read back.
const KeyRow commaSeparator[] = {
    {"point at start", {"."}, "0,", {5, 0, 0, 0, 0, 5}, {}, ','},
    {"point inside a number, once", {"1", ".", ".", "5"}, "1,5", {5, 0, 0, 0, 0, 5}, {}, ','},
    {"the operator reads the number", {"1", ".", "5", "+"}, "1,5", {0, 1, 1.5, 0, 0, 0}, {}, ','},
    {"equals shows the separator", {"1", ".", "5", "+", "1", "＝"}, "2,5", Fresh, {}, ','},
    {"a running difference is read back",
     {"1", ".", "5", "-", "0", ".", "2", "-"},
     "0,2",
     {0, 2, 1.3, 0, 0, 0},
     {},
     ','},
    {"a difference through the picture",
     {"1", ".", "5", "-", "0", ".", "2", "＝"},
     "1,3",
     Fresh,
     {},
     ','},
};
// The keys are still written "."; just the text on the display changes. The registers hold plain
// numbers, so "1 . 5 +" shows "1,5" with 1.5 in Accumulator.
INSTANTIATE_TEST_SUITE_P(CommaSeparator, KeySequence, testing::ValuesIn(commaSeparator), RowName);

// The give-up box is modal: while it is open the display and the registers are
// still those of the fifth nag, whichever of the five keys gave up.
class GiveUpBoxOpen : public Calculator, public testing::WithParamInterface<std::string> {};

// Each box carries the display and registers as they were when it was shown, which lets the test
// look at that moment after the press is over.
TEST_P(GiveUpBoxOpen, ChangesNothingUntilClosed) {
  Press(FiveNags);
  Press({GetParam()});
  // An ASSERT, because the lines below index the first box and must not run when there is none.
  ASSERT_EQ(BoxLines(), std::vector<std::string>{GiveUpBox});
  EXPECT_EQ(calculator.Boxes()[0].display.toUtf8(), Nag);
  // PendingOp is still 0 from the last "＝" of FiveNags, also when an operator gave up. The key's
  // own operation is set after the box: the "give-up on +" row ends with PendingOp 1.
  EXPECT_EQ(calculator.Boxes()[0].registers, (Registers{0, 0, 0, 5, 10, 0}));
  // Read after the press has ended, so this is the reset that follows the box.
  EXPECT_EQ(Display(), "0");
}

// The keys themselves are not valid in test names, so each gets its word. The result of the lookup
// is used unchecked: a value added to the list below must be a known key token.
std::string KeyName(const testing::TestParamInfo<std::string>& info) {
  return std::string(KeyTokens[*KeyForToken(info.param)].word);
}

// The keys that count as nags. Digits and AC are left out because they do not give up: after
// FiveNags, AC shows "0" and keeps NagCount at 5.
INSTANTIATE_TEST_SUITE_P(EveryKey, GiveUpBoxOpen, testing::Values("+", "-", "×", "÷", "＝"),
                         KeyName);

} // namespace
