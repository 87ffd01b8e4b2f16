// SPDX-License-Identifier: MIT
// The conformance table: the rules every backend keeps (platform/ui/backend.h)
// as cases on the calculator without a window, the same cases on every backend
// with a harness (app-tests, app-tests-<name>). Each row is what the program
// and the user do to the display, and the display it must leave.
#include "calculator.h"

#include "platform/ui/tapplication.h"
#include "testing/bytes.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// One step: the window's first activation (activate), the program sets the
// text (set), the user selects the whole text (select), puts the cursor at its
// end (end), selects the UTF-16 units from `from` to `to` (range) or types and
// pastes (type). The window is shown only by the rows about its activation.
struct Step {
  enum { Activate, Set, Select, End, Range, Type } what;
  std::string text = {}; // UTF-8
  int from = 0, to = 0;
};

struct DisplayCase {
  const char* name;
  std::vector<Step> steps;
  std::string display; // UTF-8, as read back through code page 932
};

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

const int Limit = UserTextLimit;

void PrintTo(const DisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class Conformance : public Calculator, public testing::WithParamInterface<DisplayCase> {};

TEST_P(Conformance, DisplayRule) {
  for (const Step& step : GetParam().steps) {
    switch (step.what) {
    case Step::Activate:
      calculator.Activate();
      break;
    case Step::Set:
      calculator.SetDisplay(AnsiString::fromUtf8(step.text));
      break;
    case Step::Select:
      calculator.SelectDisplay();
      break;
    case Step::End:
      calculator.CursorToEnd();
      break;
    case Step::Range:
      calculator.SelectInDisplay(step.from, step.to);
      break;
    case Step::Type:
      calculator.Type(step.text);
      break;
    }
  }
  const std::string display = Display();
  if (display.size() > 64)
    EXPECT_TRUE(display == GetParam().display)
        << display.size() << " bytes, not " << GetParam().display.size();
  else
    EXPECT_EQ(display, GetParam().display);
}

const std::vector<DisplayCase> displayCases = {
    // The window's first activation selects the whole display: typing replaces it.
    {"FirstActivationSelectsAll", {{Step::Activate}, {Step::Type, "7"}}, "7"},
    {"SelectAllThenTypeReplaces", {{Step::Set, "12"}, {Step::Select}, {Step::Type, "5"}}, "5"},
    {"CursorToEndThenTypeAppends",
     {{Step::Set, "12"}, {Step::Select}, {Step::End}, {Step::Type, "3"}},
     "123"},
    // A character code page 932 cannot hold reads as "?".
    {"UnheldCharacterReadsAsQuestionMark", {{Step::Select}, {Step::Type, "1É2"}}, "1?2"},
    // The user's limit, in UTF-16 units, whatever the bytes.
    {"TypingStopsAtTheLimit",
     {{Step::Select}, {Step::Type, Repeat("1", Limit + 5)}},
     Repeat("1", Limit)},
    {"LimitCountsCharactersNotBytes",
     {{Step::Select}, {Step::Type, Repeat("ａ", Limit + 1)}},
     Repeat("ａ", Limit)},
    {"PastingAtTheLimitAddsNothing",
     {{Step::Select}, {Step::Type, Repeat("1", Limit)}, {Step::End}, {Step::Type, "23"}},
     Repeat("1", Limit)},
    {"PastingFillsTheRoomLeft",
     {{Step::Set, Repeat("1", Limit - 1)}, {Step::End}, {Step::Type, "23"}},
     Repeat("1", Limit - 1) + "2"},
    // Never half a character: one of two UTF-16 units needs both.
    {"NoRoomForHalfACharacter",
     {{Step::Set, Repeat("1", Limit - 1)}, {Step::End}, {Step::Type, "\xF0\x9F\x98\x80"}},
     Repeat("1", Limit - 1)},
    {"PastingStopsBeforeACharacterWithoutRoom",
     {{Step::Set, Repeat("1", Limit - 2)},
      {Step::End},
      {Step::Type, "2\xF0\x9F\x98\x80"
                   "3"}},
     Repeat("1", Limit - 2) + "2"},
    // The program's longer text is never cut; the user cannot lengthen it, but
    // can shorten it.
    {"ProgramTextNeverCut", {{Step::Set, Repeat("9", Limit + 100)}}, Repeat("9", Limit + 100)},
    {"LongerProgramTextNotLengthened",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Type, "1"}},
     Repeat("9", Limit + 100)},
    {"LongerProgramTextShortened",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Select}, {Step::Type, "5"}},
     "5"},
    // Shortened (a part deleted), and still longer than the limit: no room
    // comes back.
    {"ShortenedProgramTextNotLengthenedAgain",
     {{Step::Set, Repeat("9", Limit + 100)},
      {Step::Range, "", 0, 10},
      {Step::Type, ""},
      {Step::End},
      {Step::Type, "2345678901"}},
     Repeat("9", Limit + 90)},
    // Shortened below the limit: room up to the limit, no further.
    {"ShortenedProgramTextLengthenedToTheLimit",
     {{Step::Set, Repeat("9", Limit + 100)},
      {Step::Range, "", 0, 150},
      {Step::Type, "1"},
      {Step::End},
      {Step::Type, Repeat("2", 100)}},
     "1" + Repeat("9", Limit - 50) + Repeat("2", 49)},
    // A part of it replaced: the room is what the limit leaves once the part
    // is deleted, none while the rest is as long as the limit, whatever the
    // part's length; the part is deleted all the same.
    {"PartOfALongerProgramTextReplacedByAShorterText",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Range, "", 0, 10}, {Step::Type, "12345"}},
     Repeat("9", Limit + 90)},
    {"PartOfALongerProgramTextReplacedByAsLongAText",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Range, "", 0, 10}, {Step::Type, "1234567890"}},
     Repeat("9", Limit + 90)},
    {"PartOfALongerProgramTextReplacedByALongerText",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Range, "", 5, 15}, {Step::Type, "12345678901"}},
     Repeat("9", Limit + 90)},
    {"PartOfALongerProgramTextReplacedByTheSameText",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Range, "", 0, 1}, {Step::Type, "9"}},
     Repeat("9", Limit + 99)},
    {"PartOfALongerProgramTextReplacedWhereTheRestFillsTheLimit",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Range, "", 0, 100}, {Step::Type, "12"}},
     Repeat("9", Limit)},
    {"PartOfALongerProgramTextReplacedByWhatTheRoomLeft",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Range, "", 0, 103}, {Step::Type, "123456"}},
     "123" + Repeat("9", Limit - 3)},
    {"PartOfALongerProgramTextReplacedWithoutHalfACharacter",
     {{Step::Set, Repeat("9", Limit + 100)},
      {Step::Range, "", 0, 102},
      {Step::Type, "2\xF0\x9F\x98\x80"
                   "3"}},
     "2" + Repeat("9", Limit - 2)},
    // The cursor follows what went in: typing goes on after it, within the room.
    {"PartOfALongerProgramTextReplacedThenTypedOn",
     {{Step::Set, Repeat("9", Limit + 100)},
      {Step::Range, "", 10, 113},
      {Step::Type, "12"},
      {Step::Type, "34"}},
     Repeat("9", 10) + "123" + Repeat("9", Limit - 13)},
    // All of it replaced: the user's limit, not the program's length.
    {"LongerProgramTextReplacedWholeUpToTheLimit",
     {{Step::Set, Repeat("9", Limit + 100)}, {Step::Select}, {Step::Type, Repeat("3", Limit + 50)}},
     Repeat("3", Limit)},
    // A part selected by the user is what typing replaces.
    {"TypingReplacesThePartSelected",
     {{Step::Set, "12345"}, {Step::Range, "", 1, 3}, {Step::Type, "9"}},
     "1945"},
};

INSTANTIATE_TEST_SUITE_P(Display, Conformance, testing::ValuesIn(displayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's keyboard and mouse: each row starts at the window's first
// activation, then presses keys of the window's keyboard ("tab", "shift+tab",
// "left", "right", "up", "down", "space", "enter"), types ("type:TEXT"),
// clicks the display before the UTF-16 unit N ("click:N") or makes another
// window active and then this one again ("again"), and leaves the focus on a
// control, the display and the boxes shown.
struct KeyboardCase {
  const char* name;
  std::vector<std::string> steps;
  std::string focused;
  std::string display; // UTF-8
  std::vector<std::string> boxes = {};
};

void PrintTo(const KeyboardCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<std::string> Tabs(int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), "tab");
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class KeyboardConformance : public Calculator, public testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardConformance, WindowKeyboardRule) {
  const std::pair<const char*, WindowKey> keys[] = {
      {"tab", WindowKey::Tab},       {"shift+tab", WindowKey::ShiftTab},
      {"left", WindowKey::Left},     {"right", WindowKey::Right},
      {"up", WindowKey::Up},         {"down", WindowKey::Down},
      {"space", WindowKey::Space},   {"enter", WindowKey::Enter},
      {"escape", WindowKey::Escape},
  };
  calculator.Activate();
  for (const std::string& step : GetParam().steps) {
    if (step.starts_with("type:")) {
      calculator.Type(step.substr(5));
      continue;
    }
    if (step.starts_with("click:")) {
      calculator.ClickDisplay(std::stoi(step.substr(6)));
      continue;
    }
    if (step == "again") {
      calculator.ActivateAgain();
      continue;
    }
    const auto key = std::find_if(std::begin(keys), std::end(keys),
                                  [&](const auto& k) { return step == k.first; });
    ASSERT_NE(key, std::end(keys)) << step;
    calculator.PressWindowKey(key->second);
  }
  EXPECT_EQ(calculator.FocusedName(), GetParam().focused);
  EXPECT_EQ(Display(), GetParam().display);
  EXPECT_EQ(BoxLines(), GetParam().boxes);
}

const std::vector<KeyboardCase> keyboardCases = {
    // The first activation focuses the display with its text selected.
    {"FirstActivationFocusesTheDisplay", {"type:12"}, "Edit1", "12"},
    {"TabGoesToTheFirstKey", {"tab"}, "Button1", "0"},
    {"ShiftTabWrapsToTheLastControl", {"shift+tab"}, "Button17", "0"},
    {"TabWrapsToTheDisplay", Tabs(18), "Edit1", "0"},
    {"ShiftTabComesBack", {"tab", "tab", "shift+tab"}, "Button1", "0"},
    // Focus brought back to the display by the keyboard selects its text.
    {"TabBackSelectsTheDisplay", {"type:12", "tab", "shift+tab", "type:5"}, "Edit1", "5"},
    // On a key, the arrows go through the tab order.
    {"RightAndDownGoToTheNext", {"tab", "right", "down"}, "Button3", "0"},
    {"LeftAndUpGoToThePrevious", {"tab", "right", "down", "left", "up"}, "Button1", "0"},
    {"LeftFromTheFirstKeyGoesToTheDisplay", {"tab", "left"}, "Edit1", "0"},
    {"UpFromTheFirstKeyGoesToTheDisplay", {"tab", "up"}, "Edit1", "0"},
    // They wrap: from the last key to the display, which they select.
    {"RightFromTheLastKeyWrapsToTheDisplay",
     {"type:12", "shift+tab", "right", "type:5"},
     "Edit1",
     "5"},
    {"DownFromTheLastKeyWrapsToTheDisplay", {"shift+tab", "down"}, "Edit1", "0"},
    // On the display, the arrows move its cursor and keep the focus.
    {"LeftOnTheDisplayMovesItsCursor", {"type:123", "left", "type:5"}, "Edit1", "1253"},
    // A click puts the cursor where it was clicked, nothing selected.
    {"AClickPutsTheCursorWhereClicked",
     {"type:12345", "tab", "click:2", "type:9"},
     "Edit1",
     "129345"},
    // The window active again after another keeps the focus and the selection.
    {"ActiveAgainKeepsTheCursor", {"type:12345", "click:2", "again", "type:9"}, "Edit1", "129345"},
    {"ActiveAgainKeepsTheWholeSelection",
     {"type:12", "tab", "shift+tab", "again", "type:5"},
     "Edit1",
     "5"},
    {"ActiveAgainKeepsTheFocusOnAKey", {"tab", "tab", "again"}, "Button2", "0"},
    // Space and Enter press the focused key, which keeps the focus.
    {"SpacePressesTheFocusedKey", {"tab", "space"}, "Button1", "1"},
    {"EnterPressesTheFocusedKey", {"tab", "enter", "enter"}, "Button1", "11"},
    // No key is the default: Enter on the display presses nothing.
    {"EnterOnTheDisplayPressesNothing", {"type:12", "enter"}, "Edit1", "12"},
    // Nor the cancel key: Escape presses nothing anywhere.
    {"EscapeOnTheDisplayPressesNothing", {"type:12", "escape"}, "Edit1", "12"},
    {"EscapeOnAKeyPressesNothing", {"tab", "escape"}, "Button1", "0"},
    // A box shown by a key pressed from the keyboard; the focus stays on it.
    {"BoxFromTheKeyboardKeepsTheFocus",
     std::vector<std::string>{"type:abc"} + Tabs(10) + std::vector<std::string>{"space"},
     "Button10",
     "abc",
     {ConvertErrorBox("abc")}},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardConformance, testing::ValuesIn(keyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each control's accessible name and description are the description's, as
// the toolkit gives them to assistive technology.
TEST_F(Calculator, AccessibleNamesAndDescriptions) {
  const struct {
    const char* control;
    AccessibleText text;
  } rows[] = {
      {"Edit1", {"表示", "display"}},
      {"Button1", {"1", "one"}},
      {"Button2", {"2", "two"}},
      {"Button3", {"3", "three"}},
      {"Button4", {"4", "four"}},
      {"Button5", {"5", "five"}},
      {"Button6", {"6", "six"}},
      {"Button7", {"7", "seven"}},
      {"Button8", {"8", "eight"}},
      {"Button9", {"9", "nine"}},
      {"Button10", {"たす", "plus"}},
      {"Button11", {"マイナス", "minus"}},
      {"Button12", {"かける", "multiply"}},
      {"Button13", {"わる", "divide"}},
      {"Button14", {"イコール", "equals"}},
      {"Button15", {"小数点", "decimal point"}},
      {"Button16", {"オールクリア", "all clear"}},
      {"Button17", {"0", "zero"}},
  };
  for (const auto& row : rows) {
    const std::optional<AccessibleText> read = calculator.AccessibleTextOf(row.control);
    if (!read)
      GTEST_SKIP() << "this toolkit gives no annotation back here: "
                      "tests/win32/win32_accessibility_test.cpp holds the rule";
    EXPECT_EQ(read->name, row.text.name) << row.control;
    EXPECT_EQ(read->description, row.text.description) << row.control;
  }
}

// An exception escaping our code inside a toolkit callback is shown in the
// error box, and never crosses the toolkit: the calculator keeps working.
TEST_F(Calculator, ExceptionInsideAToolkitCallbackShowsTheErrorBox) {
  if (!calculator.RunInsideToolkitCallback(
          [] { throw std::runtime_error("a fault inside a callback"); }))
    GTEST_SKIP() << "no callback of this backend runs other code: "
                    "tests/win32/win32_ui_test.cpp BoxesGoThroughThePresenter holds the rule";
  EXPECT_EQ(BoxLines(), (std::vector<std::string>{"error: a fault inside a callback."}));
  Press({"1", "+", "2", "="});
  EXPECT_EQ(Display(), "3");
}

// The backend's real boxes (ToolkitBoxPresenter): titled and worded exactly
// as the Box says, the error icon for an error and none for a message, one OK
// that is the default and the escape button, modal over the program, and the
// focus back where it was once closed.
TEST_F(Calculator, ToolkitBoxesAsTheBoxSays) {
  const struct {
    const char* name;
    Box box;
    bool tabFirst; // the focus on the first key, not the display
  } rows[] = {
      {"error",
       {BoxKind::Error, AnsiString::fromUtf8("dentaku"),
        AnsiString::fromUtf8("0 による浮動小数点数除算.")},
       false},
      {"message",
       {BoxKind::Message, AnsiString::fromUtf8("電卓"),
        AnsiString::fromUtf8("<b>ALL</b> クリアして下さい！！")},
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    calculator.Activate();
    if (row.tabFirst)
      calculator.PressWindowKey(WindowKey::Tab);
    const std::string focused = calculator.FocusedName();
    const std::optional<PresentedBox> seen = calculator.PresentThroughToolkit(row.box);
    if (!seen)
      GTEST_SKIP() << "no toolkit: the box is a line on standard error "
                      "(dentaku_keys_test reads it)";
    EXPECT_EQ(seen->title, row.box.title.toUtf8());
    EXPECT_EQ(seen->text, row.box.text.toUtf8());
    EXPECT_EQ(seen->icon, row.box.kind == BoxKind::Error);
    EXPECT_TRUE(seen->onlyOkIsDefault);
    EXPECT_TRUE(seen->modal);
    EXPECT_TRUE(seen->escapeClosed);
    // Qt's offscreen platform gives no activation back: Qt's window_test
    // boxIsTransientAndGivesTheFocusBack and the end-to-end tests hold it there.
    if (seen->focusedAfter) {
      EXPECT_EQ(*seen->focusedAfter, focused);
    }
  }
}

// The title rule: the file name after the last "/" or "\", cut at its first
// ".", every character after the first in lower case (by the toolkit's rules).
TEST(ConformanceTitle, FromExecutablePath) {
  const struct {
    const char* path;  // UTF-8
    const char* title; // code page 932, in hex
  } rows[] = {
      {"/usr/bin/dentaku", "64 65 6E 74 61 6B 75"},               // dentaku
      {"C:\\Program Files\\DENTAKU.EXE", "44 65 6E 74 61 6B 75"}, // Dentaku
      {"/opt/dENTAKU", "64 65 6E 74 61 6B 75"},                   // dentaku: the first kept
      {"/opt/Calc.v2.tar.gz", "43 61 6C 63"},                     // cut at the first dot
      {"/home/a.b/CALC", "43 61 6C 63"},                          // a dot in a folder
      {"C:/Tools\\bin/X.Y\\ABC.exe", "41 62 63"},                 // both separators
      {"Project1.exe", "50 72 6F 6A 65 63 74 31"},                // no folder
      {"/home/u/.CALC", ""},                                      // a leading dot
      {"", ""},
      {"/usr/bin/", ""},                                                  // ends in a separator
      {"/x/Q", "51"},                                                     // one character
      {"/x/ＤＥＮＴＡＫＵ", "82 63 82 85 82 8E 82 94 82 81 82 8B 82 95"}, // Ｄｅｎｔａｋｕ
      {"/x/電卓.EXE", "93 64 91 EC"},                                     // 電卓
      {"/x/ÉTÉ", "3F 74 3F"}, // ?t?: no such letter in code page 932
      {"C:\\tools\\DenTaku.Old.EXE", "44 65 6E 74 61 6B 75"}, // Dentaku
      {"Z:\\home/user/Calc.exe", "43 61 6C 63"},              // Calc
  };
  for (const auto& row : rows)
    EXPECT_EQ(Hex(TitleFromExecutablePath(row.path)), row.title) << row.path;
}

} // namespace
