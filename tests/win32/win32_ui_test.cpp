// SPDX-License-Identifier: MIT
// What the Win32 backend adds, under Wine: the window as the description sets
// it (read back from the system's windows), the tab order, the keyboard rules,
// the boxes through the presenter, the guard
// around dispatched messages, and the title rule on Windows paths.
#include "harness/windowless_calculator.h"
#include "platform/core/win32/wide.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::wstring WindowText(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

class Win32Window : public testing::Test {
protected:
  WindowlessCalculator calculator{"C:\\Program Files\\dentaku\\dentaku.exe"};
  TForm1& form = calculator.Form();
  HWND window = form.Handle();

  // The description of the control called name, as the build generated it.
  static const ControlDescription& Described(const char* name) {
    for (const ControlDescription& c : Ui::TForm1::ControlDescriptions)
      if (std::string_view(c.name) == name)
        return c;
    throw std::logic_error(std::string("no control ") + name);
  }

  HWND Control(const char* name) const {
    for (const auto& control : form.TForm::Controls())
      if (control->Name() == name)
        return control->Handle();
    return nullptr;
  }
  // The key goes to the focused control through the application's loop, as
  // typed keys do.
  void Key(WPARAM key) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    Application->ProcessMessages();
  }
  void Char(wchar_t c) {
    PostMessageW(GetFocus(), WM_CHAR, c, 1);
    Application->ProcessMessages();
  }
  void Show() {
    form.Show();
    Application->ProcessMessages();
  }
  DWORD Selection() const {
    return static_cast<DWORD>(SendMessageW(Control("Edit1"), EM_GETSEL, 0, 0));
  }
};

TEST_F(Win32Window, FormAsDescribed) {
  EXPECT_EQ(WindowText(window), L"Form1");
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, 447);
  EXPECT_EQ(outer.top, 128);
  EXPECT_EQ(outer.right - outer.left, 280);
  EXPECT_EQ(outer.bottom - outer.top, 332);
  EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME);
  // The window and its keys are drawn in the button face colour.
  HDC dc = GetDC(window);
  EXPECT_EQ(
      reinterpret_cast<HBRUSH>(SendMessageW(window, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(Control("Button1")))),
      GetSysColorBrush(COLOR_BTNFACE));
  ReleaseDC(window, dc);
  LOGFONTW font{};
  ASSERT_TRUE(GetObjectW(form.Font(), sizeof font, &font));
  EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
}

TEST_F(Win32Window, ControlsAsDescribedInTabOrder) {
  struct Row {
    const char* name;
    const wchar_t* caption;
  };
  const Row rows[] = {
      {"Edit1", L"0"},     {"Button1", L"1"},  {"Button2", L"2"},   {"Button3", L"3"},
      {"Button4", L"4"},   {"Button5", L"5"},  {"Button6", L"6"},   {"Button7", L"7"},
      {"Button8", L"8"},   {"Button9", L"9"},  {"Button10", L"+"},  {"Button11", L"-"},
      {"Button12", L"×"},  {"Button13", L"÷"}, {"Button14", L"＝"}, {"Button15", L"."},
      {"Button16", L"AC"}, {"Button17", L"0"},
  };
  // The tab order walks the rows and wraps, both ways.
  HWND at = GetNextDlgTabItem(window, nullptr, FALSE);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(at, Control(row.name));
    EXPECT_EQ(ClassOf(at), row.name[0] == 'E' ? L"Edit" : L"Button");
    EXPECT_EQ(WindowText(at), row.caption);
    // In the client area, where the description (read from the .ui) puts it.
    const ControlDescription& described = Described(row.name);
    RECT r;
    GetWindowRect(at, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, described.left);
    EXPECT_EQ(r.top, described.top);
    EXPECT_EQ(r.right, described.left + described.width);
    EXPECT_EQ(r.bottom, described.top + described.height);
    const LONG style = GetWindowLongW(at, GWL_STYLE);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_EQ(style & WS_GROUP, row.name[0] == 'E' ? WS_GROUP : 0);
    if (row.name[0] == 'B') {
      EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON); // never a default button
    }
    at = GetNextDlgTabItem(window, at, FALSE);
  }
  EXPECT_EQ(at, Control("Edit1"));
  EXPECT_EQ(GetNextDlgTabItem(window, Control("Edit1"), TRUE), Control("Button17"));
  EXPECT_EQ(SendMessageW(Control("Edit1"), EM_GETLIMITTEXT, 0, 0), 32767);
}

TEST_F(Win32Window, DisplayStartsWithItsTextSelectedAndTheKeyboardWalksTheKeys) {
  Show();
  ASSERT_EQ(GetFocus(), Control("Edit1"));
  EXPECT_EQ(Selection(), MAKELONG(0, 1)); // "0" selected
  Char(L'1');
  Char(L'2');
  EXPECT_EQ(calculator.Display(), AnsiString("12"));

  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), Control("Button1"));
  Key(VK_RIGHT);
  EXPECT_EQ(GetFocus(), Control("Button2"));
  Key(VK_LEFT);
  Key(VK_LEFT); // back to the display, its text selected again
  EXPECT_EQ(GetFocus(), Control("Edit1"));
  EXPECT_EQ(Selection(), MAKELONG(0, 2));
  Key(VK_RETURN); // presses no key
  Key(VK_ESCAPE);
  EXPECT_EQ(calculator.Display(), AnsiString("12"));
}

TEST_F(Win32Window, FocusedKeyTakesSpaceAndEnterButNotItsCharacter) {
  struct Row {
    const char* what;
    WPARAM key;
    wchar_t character;
    const char* display;
  };
  const Row rows[] = {
      {"Space", VK_SPACE, 0, "7"},
      {"Enter", VK_RETURN, 0, "7"},
      {"the character 7", 0, L'7', "0"},
  };
  Show();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    calculator.Restart();
    SetFocus(Control("Button7"));
    if (row.key)
      Key(row.key);
    else
      Char(row.character);
    EXPECT_EQ(calculator.Display(), AnsiString(row.display));
    EXPECT_EQ(GetFocus(), Control("Button7"));
  }
}

TEST_F(Win32Window, BoxesGoThroughThePresenter) {
  calculator.Press("text:abc");
  calculator.Press("+");
  // A click dispatched by the loop: the guard around the window's messages
  // shows the error, and the next press is handled normally.
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Control("Button14")), BN_CLICKED),
               reinterpret_cast<LPARAM>(Control("Button14")));
  Application->ProcessMessages();
  calculator.Press("AC");
  calculator.Press("6");
  ASSERT_EQ(calculator.Boxes().size(), 2u);
  for (const ShownBox& shown : calculator.Boxes()) {
    EXPECT_EQ(shown.box.kind, BoxKind::Error);
    EXPECT_EQ(shown.box.title, AnsiString("dentaku"));
    EXPECT_EQ(shown.box.text.toUtf8(), "'abc' は浮動小数点数ではありません.");
  }
  EXPECT_EQ(calculator.Display(), AnsiString("6"));
}

// The edit box holds UTF-16, so it can hold what no UTF-8 typing can: a lone
// surrogate. Read through the core's converter, it is one character code page
// 932 cannot hold, as a whole pair is: one "?" each, as on every backend
// (tests/app/texts_test.cpp).
TEST_F(Win32Window, DisplayReadsEverySurrogateAsTheCoreDoes) {
  const struct {
    const wchar_t* typed;
    const char* display;
  } rows[] = {
      // (a digit after a surrogate is written \x0038, "8")
      {L"7\xD83D\xDE00", "7?"},      // a pair
      {L"7\xD83D", "7?"},            // a high surrogate at the end
      {L"\xD83D\x0038", "?8"},       // a high surrogate before a character
      {L"7\xDE00\x0038", "7?8"},     // a low surrogate alone
      {L"\xDE00\xD83D", "??"},       // a pair the wrong way round
      {L"\xD83D\xD83D\xDE00", "??"}, // a high surrogate, then a pair
  };
  HWND edit = Control("Edit1");
  for (const auto& row : rows) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(row.typed));
    EXPECT_EQ(calculator.Display(), AnsiString(row.display)) << row.display;
  }
}

} // namespace
