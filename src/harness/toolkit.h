// SPDX-License-Identifier: MIT
// What a window backend supplies for the tests (harness/<name>/toolkit.cpp):
// its toolkit started without a screen, and the user's part of the window,
// each done through the toolkit's own handling of it, as the user's mouse and
// keys go. The conformance table (tests/app/conformance_test.cpp) runs on
// nothing else, so a backend that keeps a rule only here fails it.
//
// A backend with no toolkit to start takes the empty one of no_toolkit.h.
#pragma once

#include "platform/ui/backend.h"
#include "platform/ui/boxes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The toolkit of the process, started without a display for as long as this
// object lives; nothing when the toolkit is already running. Make one in main()
// to keep the toolkit for a whole run of several calculators.
class WindowlessToolkit {
public:
  explicit WindowlessToolkit(std::string_view programPath = "dentaku");
  ~WindowlessToolkit();
  WindowlessToolkit(const WindowlessToolkit&) = delete;
  WindowlessToolkit& operator=(const WindowlessToolkit&) = delete;

private:
  struct Running;
  std::unique_ptr<Running> running_;
};

// The user's part of an edit box. TypeInto types or pastes text (UTF-8): it
// replaces the selection and goes in at the cursor, within the user's limit.
// SelectAllOf selects the whole text, CursorToEndOf puts the cursor at its
// end, SelectRangeOf selects from unit `from` to unit `to` (UTF-16 units, the
// cursor at `to`), as the user's keys do, without moving the focus. ClickInto
// clicks the mouse between the units position - 1 and position, as the user
// does, which gives the edit box the focus.
void TypeInto(TEdit& edit, std::string_view utf8);
void SelectAllOf(TEdit& edit);
void CursorToEndOf(TEdit& edit);
void SelectRangeOf(TEdit& edit, int from, int to);
void ClickInto(TEdit& edit, int position);

// The keys of the window's own keyboard rules.
enum class WindowKey { Tab, ShiftTab, Left, Right, Up, Down, Space, Enter, Escape };

// The window's part. ActivateWindow shows form and makes it the active
// window, as the program's start does (never on a screen: the toolkit's own
// offscreen or hidden ways); ActivateAgain makes another window of the program
// active, then form again, as the user going to another program and back does;
// PressWindowKey presses and releases key where the focus is, through the
// toolkit's own handling of it; FocusedName names the control with the focus,
// "" for none.
void ActivateWindow(TForm& form);
void ActivateAgain(TForm& form);
void PressWindowKey(TForm& form, WindowKey key);
std::string FocusedName(TForm& form);

// The accessible name and description (UTF-8) that the toolkit gives
// assistive technology for the control named control on form, read back
// through the toolkit's own accessibility interface; nullopt where this
// toolkit cannot give them back here (Wine's oleacc keeps no annotations).
struct AccessibleText {
  std::string name, description;
  friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};
std::optional<AccessibleText> AccessibleTextOf(TForm& form, const std::string& control);

// Runs work (which may throw) as the toolkit runs the backend's code: from
// inside its delivery of an event to form, through the backend's callback for
// it, and returns once it has run; false, and nothing run, where the backend
// registers no callback that could run it (Win32: its window procedures run
// only the window's own messages).
bool RunInsideToolkitCallback(TForm& form, std::function<void()> work);

// A box as the backend's real presenter (ToolkitBoxPresenter) showed it, read
// through the toolkit while it was open: title and text (UTF-8), whether it
// had an icon, whether its only button was an OK that was the default button,
// whether it was modal over the whole program, whether Escape closed it, and
// the control with the focus once it had closed (nullopt where the window
// system gives the window its activation back, and the harness's has none).
struct PresentedBox {
  std::string title, text;
  bool icon = false, onlyOkIsDefault = false, modal = false, escapeClosed = false;
  std::optional<std::string> focusedAfter;
};
// Presents box through ToolkitBoxPresenter over form (active), reads it and
// closes it itself, by Escape (or, should Escape not close it, by any means
// the toolkit has), never waiting on a user; nullopt where the backend has no
// box to read (headless: standard error).
std::optional<PresentedBox> PresentThroughToolkit(TForm& form, const Box& box);
