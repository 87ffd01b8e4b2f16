// SPDX-License-Identifier: MIT
// The calculator without a window: the real TForm1, created by the application
// object as the program creates it, with every box recorded and closed with OK
// at once instead of shown. Keys are pressed through TButton::Click(), so every
// press runs inside the application's guard exactly as a mouse click does.
//
// It uses only the platform's window classes and the recording box presenter;
// starting the toolkit without a display, and the user's part of the window,
// are what each UI backend supplies (harness/toolkit.h). The driver,
// the logic tests, the soak and the fuzz target use it on the headless
// backend, which has no toolkit at all; the widget tests on the others.
//
// Only one WindowlessCalculator may live at a time: the calculator's form and
// the application object are the process's globals (Form1, Application), as
// in the program. Making a second while one lives throws std::logic_error.
#pragma once

#include "app/Unit1.h"
#include "harness/keys.h"
#include "harness/toolkit.h"
#include "platform/ui/boxes.h"
#include "platform/ui/tapplication.h"

#include <string>
#include <string_view>
#include <vector>

// The six registers, as TForm1 holds them.
struct Registers {
  double EntryMode, PendingOp, Accumulator, NagCount, WarnLevel, PointMode;
  friend bool operator==(const Registers&, const Registers&) = default;
};

// "EntryMode=E PendingOp=P Accumulator=A NagCount=N WarnLevel=W PointMode=M",
// each value as C's "%.17g" writes it in the C locale, whatever the user's.
std::string RegistersText(const Registers& registers);

// A box as it was shown, with the calculator as it was while the box was open.
struct ShownBox {
  Box box;
  AnsiString display;
  Registers registers;
};

// "message: TEXT" or "error: TEXT", the text in UTF-8.
std::string BoxLine(const Box& box);

// Not copyable, as its toolkit, application and presenter are not.
class WindowlessCalculator {
public:
  // The application's title comes from programPath, as the program's from its
  // executable. The form is created inside the guard: should that fail, the
  // error box is recorded and Created() is false. The window is not shown:
  // Activate() is its first activation, the backend's, which leaves the
  // display's "0" selected, so that typing replaces it.
  explicit WindowlessCalculator(std::string_view programPath = "dentaku");
  virtual ~WindowlessCalculator();
  WindowlessCalculator(const WindowlessCalculator&) = delete;
  WindowlessCalculator& operator=(const WindowlessCalculator&) = delete;

  bool Created() const { return Form1 != nullptr; }
  TForm1& Form() const { return *Form1; }

  virtual void Press(CalculatorKey key);
  // A token of keys.h; false, and nothing pressed, for an unknown one.
  bool Press(std::string_view token);

  AnsiString Display() const;
  // Writes the display as the program does (code page 932 bytes).
  void SetDisplay(const AnsiString& text);
  // Types text (UTF-8) into the display as the user types or pastes it: at the
  // cursor, replacing the selection, no more than the user's limit lets in.
  void Type(std::string_view utf8);
  // Selects the whole display (as Tab does), or puts the cursor at its end,
  // or selects the UTF-16 units from `from` to `to`; clicks it at position.
  void SelectDisplay();
  void CursorToEnd();
  void SelectInDisplay(int from, int to);
  void ClickDisplay(int position);
  // The window's activation, again after another window's, a key of its
  // keyboard, and the control with the focus ("" for none), through the
  // backend's toolkit.
  void Activate();
  void ActivateAgain();
  void PressWindowKey(WindowKey key);
  std::string FocusedName() const;
  // The accessible name and description of a control, as the toolkit gives
  // them (harness/toolkit.h).
  std::optional<AccessibleText> AccessibleTextOf(const std::string& control) const;
  // Runs work from inside a toolkit callback into the backend (harness/toolkit.h).
  bool RunInsideToolkitCallback(std::function<void()> work);
  // Shows box through the backend's real presenter, over the window, and
  // closes it (harness/toolkit.h); the recording presenter is set aside.
  std::optional<PresentedBox> PresentThroughToolkit(const Box& box);
  Registers ReadRegisters() const;

  // Every box shown since the calculator was made, restarted or told to forget.
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  void ForgetBoxes();

  // Puts the calculator back as a new window finds it: all registers 0, then
  // the creation handler; the boxes are forgotten. The focus and the
  // selection stay as they were.
  void Restart();

private:
  // Counts the calculators alive; throws for a second one, before anything
  // of it is made.
  struct OnlyOne {
    OnlyOne();
    ~OnlyOne();
    OnlyOne(const OnlyOne&) = delete;
    OnlyOne& operator=(const OnlyOne&) = delete;
  };

  OnlyOne onlyOne_;
  WindowlessToolkit toolkit_;
  TApplication application_;
  RecordingPresenter presenter_;
  std::vector<ShownBox> boxes_;
};
