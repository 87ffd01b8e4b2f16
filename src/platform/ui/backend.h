// SPDX-License-Identifier: MIT
// What a window backend is: the pieces it supplies, the rules it keeps, and
// the edits a new one needs outside its own folder. Everything else of the
// class library is shared and names no toolkit. The compiler checks each
// piece at the end of this header, so a backend that misses one is told
// which; the rules are the conformance table's (tests/app/conformance_test.cpp),
// which runs on every backend with a harness.
//
// THE PIECES. A backend is a folder platform/ui/<name>/ that includes only the
// shared root (never another backend) and supplies:
//
//  - pieces.h, including the headers of the classes below; objects.h only if
//    the toolkit has an object tree of its own (else plain_objects.h serves).
//  - TObject and TComponent, the base of every form and control and the type
//    of a handler's sender (objects.h); and NameObject(TObject&, const char*),
//    which gives an object the name its description does (plain_objects.h
//    has one; a toolkit with an object tree of its own declares it before
//    described.h).
//  - TForm (BackendForm below): made with an owner (TComponent*, may be null);
//    BindHandlers(HandlerTable), called by the form class's constructor once
//    its window is built, binds the description's handler names to the form
//    class's handler table (handlers.h) and throws std::logic_error for a name
//    the class does not have; DoCreate() runs the creation handler. How the
//    main form is shown is the backend's own TApplication::Run.
//  - The window is built from the description the build generates from the
//    .ui file (description.h, cmake/formgen.py), the same for every backend:
//    its setupUi() calls ApplyDescription(const FormDescription&) and then
//    CreateControl<TEdit or TButton>(const ControlDescription&) for each
//    control, in tab order. A backend writes its classes on described.h
//    (DescribedForm, DescribedControl): it adds only how the window, and a
//    control on it, are drawn. Nothing reads the .ui at run time.
//  - TEdit (BackendEdit): the one-line display, Text() and SetText(const
//    AnsiString&); the user's limit is the shared UserTextLimit (text_limit.h).
//  - TButton (BackendButton): a key, Click().
//  - ToolkitProcess (BackendProcess): the toolkit's part of the process, made
//    first in main() from argc and argv; StartProgram() does what only the
//    program (not a test) does before its window is built. A backend with no
//    toolkit to start takes plain_process.h.
//  - The functions the shared headers declare and leave to the backend to
//    define (a missing one fails at link time under its own name): in
//    tapplication.h, SetIcon, Run, ProcessMessages, ExecutablePath and
//    LowerCase; in boxes.h, ToolkitBoxPresenter; in box_queue.h, for a
//    backend whose boxes return at once, OpenQueuedBox and
//    AllQueuedBoxesClosed.
//  - backend.cmake: its sources, its libraries, DENTAKU_UI_NO_ICON_<name>
//    where it sets no icon at run time and takes the shared SetIcon
//    (no_icon.cpp), and DENTAKU_UI_TEST_ENVIRONMENT_<name>, the environment
//    its tests need.
//  - For the tests, harness/<name>/toolkit.cpp (optional: a backend without
//    one runs no harness tests), the hooks of harness/toolkit.h:
//    WindowlessToolkit, which starts the toolkit without showing anything on a
//    screen (no_toolkit.h for a backend with nothing to start); the user's
//    part of the display, TypeInto, SelectAllOf, CursorToEndOf, SelectRangeOf
//    and ClickInto; and of the window, ActivateWindow, ActivateAgain,
//    PressWindowKey and FocusedName. Each goes through the toolkit's own
//    handling, never around it: the table tests the backend, not its hooks.
//
// THE RULES every backend keeps; its own headers say only how. After each
// rule, in brackets, the rows of the conformance table that hold it (a row
// "Name" is Display/Conformance.DisplayRule/Name or
// Keyboard/KeyboardConformance.WindowKeyboardRule/Name; Calculator.* are
// tests of their own in the same file), run on every backend
// with a harness: app-tests (headless), app-tests-qt (offscreen),
// app-tests-win32 (under Wine). Where no toolkit can be driven windowless for a
// rule, the backends' own tests hold it, named after "own:".
//
//  The display (TEdit).
//  - Its text is read and set as code page 932; a character code page 932
//    cannot hold reads as "?". The display is the only store of the text.
//    [UnheldCharacterReadsAsQuestionMark]
//  - The text the program sets is shown whole, never cut, however long, and
//    leaves nothing selected: the cursor at its end (the Win32 EDIT control
//    puts it at the start, as the system's own programs have it).
//    [ProgramTextNeverCut, LongerProgramTextNotLengthened]
//  - What the user types or pastes replaces the selection and goes in at the
//    cursor, as much of it as UserTextLimit (text_limit.h) leaves room for,
//    counted in UTF-16 units, never half a character; the cursor follows it.
//    [SelectAllThenTypeReplaces, CursorToEndThenTypeAppends,
//    TypingReplacesThePartSelected, TypingStopsAtTheLimit,
//    LimitCountsCharactersNotBytes, PastingAtTheLimitAddsNothing,
//    PastingFillsTheRoomLeft, NoRoomForHalfACharacter,
//    PastingStopsBeforeACharacterWithoutRoom]
//  - Once the program has set a longer text, the user can shorten it but not
//    lengthen it: the room the user deletes does not come back while the text
//    is still longer than UserTextLimit, and comes back only up to it.
//    [LongerProgramTextNotLengthened, LongerProgramTextShortened,
//    ShortenedProgramTextNotLengthenedAgain,
//    ShortenedProgramTextLengthenedToTheLimit]
//  - The keyboard bringing the focus to it (the window's first activation,
//    Tab, Shift+Tab, an arrow key on a neighbouring key) selects its whole
//    text [FirstActivationSelectsAll, FirstActivationFocusesTheDisplay,
//    TabBackSelectsTheDisplay, RightFromTheLastKeyWrapsToTheDisplay]; a click
//    puts the cursor where it was clicked, nothing selected
//    [AClickPutsTheCursorWhereClicked]; the window becoming active again after
//    another (a box, another program) leaves the focus and the selection as
//    they were [ActiveAgainKeepsTheCursor, ActiveAgainKeepsTheWholeSelection,
//    ActiveAgainKeepsTheFocusOnAKey]. On it, Left and Right move its cursor
//    [LeftOnTheDisplayMovesItsCursor].
//
//  The keys (TButton).
//  - Click() presses a key through the same path as the user: the form's
//    handler for it, inside the guard. [every key table: key_sequences_test
//    presses through Click() alone; BoxFromTheKeyboardKeepsTheFocus]
//  - Space and Enter (without Ctrl, Alt or Shift) press the focused key, which
//    keeps the focus. No key is ever the window's default or cancel button:
//    Enter and Escape elsewhere press nothing. [SpacePressesTheFocusedKey,
//    EnterPressesTheFocusedKey, EnterOnTheDisplayPressesNothing,
//    EscapeOnTheDisplayPressesNothing, EscapeOnAKeyPressesNothing]
//
//  The window (TForm).
//  - Tab and Shift+Tab walk the controls in tab order and wrap
//    [TabGoesToTheFirstKey, ShiftTabWrapsToTheLastControl,
//    TabWrapsToTheDisplay, ShiftTabComesBack]; on a key, Right and Down move
//    the focus to the next control in tab order, Left and Up to the previous
//    one, and they wrap as Tab does: from the last key to the display
//    [RightAndDownGoToTheNext, LeftAndUpGoToThePrevious,
//    LeftFromTheFirstKeyGoesToTheDisplay, UpFromTheFirstKeyGoesToTheDisplay,
//    RightFromTheLastKeyWrapsToTheDisplay, DownFromTheLastKeyWrapsToTheDisplay].
//    The window's first activation gives the focus to the first control in tab
//    order [FirstActivationFocusesTheDisplay]; later activations, back to
//    where it was [ActiveAgainKeepsTheFocusOnAKey]. There are no
//    accelerators: a character typed while a key has the focus presses none
//    (own: win32_ui_test FocusedKeyTakesSpaceAndEnterButNotItsCharacter, Qt's
//    window_test keysThatPressNothing; the harness types into the display only).
//  - Its position is the description's outer top left corner, its size the
//    described outer size, frame and title bar included, where the window
//    system lets a program place and size its windows. The description's
//    pixels are the system's at 96 dots per inch: a backend on a scaled
//    screen scales the whole window, keeping its proportions. (own: Qt's
//    window_test windowValues and outerSizeIncludesTheFrame, win32_ui_test
//    FormAsDescribed and ControlsAsDescribedInTabOrder, win32_dpi_test, the
//    page test's test_rectangles and test_phone_size; the screenshots)
//  - While the window is smaller than its controls it has scroll bars, and
//    only then; the control that takes the focus is scrolled into view.
//    (own: Qt's window_test resizingMovesNothing, win32_dpi_test
//    ScrolledWindowIsLaidOutFromItsCornerAtTheNewResolution)
//  - Colours are the description's system colour names (SystemColor,
//    description.h), each shown as the toolkit's colour of that name: the
//    backend gives only its toolkit's name for each, in one table.
//  - Fonts are the description's: its face, and its height in pixels at the
//    description's resolution, which is the character height without the
//    internal leading when negative and the cell height with it when
//    positive, as Windows reads a font's height. Where the Windows face is
//    missing (every system but Windows), a face of the system's stands in for
//    it, of the same script and kind (on Debian: the IPA Gothic faces for the
//    Gothic ones, the IPA Mincho faces for the Mincho ones, else any Japanese
//    face of the kind). (own: Qt's window_test fontSubstitute, win32_ui_test
//    FormAsDescribed, font_link_check; the screenshots)
//  - Each control's accessible name and description are the description's
//    (ControlDescription), as the toolkit gives them to assistive technology.
//    [Calculator.AccessibleNamesAndDescriptions; skipped under Wine, whose
//    oleacc keeps no annotations: own: win32_accessibility_test; and
//    tests/qt/e2e/atspi.sh, the page test's test_audit]
//  - Every rule of the description was checked when it was built
//    (cmake/formgen.py): a backend checks none of them again.
//
//  The boxes (boxes.h).
//  - ToolkitBoxPresenter shows a Box titled and worded exactly as it says,
//    plain text, one OK that is the default and the escape button, the error
//    icon for an error and none for a message, modal over the whole program.
//    A long text wraps at a limited width, and scrolls once the box would
//    outgrow the screen. After it closes, the focus is back on the control
//    that had it. [Calculator.ToolkitBoxesAsTheBoxSays, through the real
//    presenter; the focus after it not on Qt's offscreen platform, which
//    gives no activation back: own: Qt's window_test
//    boxIsTransientAndGivesTheFocusBack; the long texts: Qt's boxes_test
//    qtBoxFitsTheScreen, the system's own box on Windows; the page test's
//    test_divide_by_zero_ladder]
//  - Modality, as shared code may rely on it: nothing the user does reaches the
//    window while a box is open, and what the program does to the window after
//    it asked for a box is seen only once the box is closed. A toolkit whose
//    boxes stop the program (Qt, Win32) returns from Present once the box is
//    closed. One whose boxes cannot (the page) declares it, once
//    (BoxesReturnAtOnce, box_queue.h), and presents through the shared queue:
//    Present returns at once, the shared code refuses the user's clicks
//    meanwhile (DescribedForm::UserClickedAt), and the display holds what the
//    program sets (HeldText) until the boxes before it are closed; its Text()
//    returns the held text. Shared code never assumes that Present has
//    waited: it shows nothing after a box but through the display.
//    (BoxQueue.HoldsWhatFollowsUntilClosed, once on headless; the page test's
//    test_early_presses and test_divide_by_zero_ladder)
//
//  Exceptions.
//  - Every handler, and every callback of the toolkit's that runs our code,
//    runs inside TApplication::Guard: an exception that escapes is shown in
//    the error box, and never crosses the toolkit's own code.
//    [BoxFromTheKeyboardKeepsTheFocus: a handler's exception from a key the
//    toolkit pressed; Calculator.ExceptionInsideAToolkitCallbackShowsTheErrorBox:
//    one from an event the toolkit delivers, skipped on Win32, whose window
//    procedures run only the window's messages: own: win32_ui_test
//    BoxesGoThroughThePresenter; and Qt's guard_test]
//
//  The program's end.
//  - Run shows the main form and makes it the active window. Where there is
//    a loop (Qt, Win32), closing the main window ends it and Run returns, and
//    main() returns 0 (Qt on Wayland ends the process there, with status 0,
//    instead of its own clean-up, which can hang once the compositor has
//    closed the window). The page's Run leaves main() with the runtime alive
//    (the page's events go on calling in); the backend without a toolkit
//    has no loop, and its Run returns at once. (own: tests/qt/e2e/e2e.sh and
//    wayland-close.sh, tests/win32/e2e.sh)
//
// THE EDITS OUTSIDE THE FOLDER a new backend needs. Its other files go in
// the folders named for it beside the other layers (the rule is written in
// the top CMakeLists.txt), where the build finds them by its name:
//  - its name in DENTAKU_UI_BACKEND_NAMES (the top CMakeLists.txt), and, when
//    it is a platform's default, there too;
//  - its program, if it has one, in app/<name>/program.cmake: the executable,
//    its icon and what it is packed and installed with (qt: the hicolor PNGs
//    and the window's pixels, app/qt/icon.cmake, and the desktop entry; win32:
//    app/win32/icon.cpp, the .ico and the zip and setup program,
//    cmake/windows-artefacts.cmake; web: app/web/icon.cpp and the page,
//    platform/ui/web/page.cmake; headless has none);
//  - its harness, if it has one, in harness/<name>/toolkit.cpp: the
//    conformance and key tables then run on it as app-tests-<name> (qt,
//    win32; the page's logic is the headless backend's, which app-tests
//    runs on);
//  - its own tests in tests/<name>/: their CMakeLists.txt is added when the
//    backend is built (qt: ui.* and e2e/; win32: windows.*, under Wine), or
//    its leg runs them (web: the page test); the environment they and
//    app-tests-<name> need, as DENTAKU_UI_TEST_ENVIRONMENT_<name> in its
//    backend.cmake (qt: the offscreen platform);
//  - a preset in CMakePresets.json that builds it (qt: default, release,
//    asan; win32: windows; web: web; headless: headless, fuzz and each
//    processor's), and a leg of scripts/test.sh whose script in scripts/
//    runs its tests (qt: linux, test-linux.sh, with sanitizers, sanitize.sh,
//    and package, test-package.sh; win32: windows, test-windows.sh; web: web,
//    test-web.sh; headless: soft, test-linux.sh soft, each processor's,
//    test-arch.sh, and fuzz, fuzz.sh);
//  - the Debian packages that build and test it, in scripts/setup-deps.sh
//    (qt: Qt's, in run; win32: the mingw-w64 compiler, wine and nsis, in
//    test; web: emscripten, in web, and the page test's, in browsers);
//  - debian/, for the program Debian packages (qt: the Qt packages of
//    debian/control, the window test debian/tests/window).
// Nothing in C++ names a backend: the build defines DENTAKU_UI_PIECES and
// DENTAKU_UI_OBJECTS, the headers of the backend a library is built for.
#pragma once

#if !defined(DENTAKU_UI_PIECES)
#error "no window backend: build against one of the dentaku_ui_<name> libraries"
#endif
#include DENTAKU_UI_PIECES

#include "platform/core/ansistring.h"
#include "platform/ui/description.h"
#include "platform/ui/handlers.h"
#include "platform/ui/tapplication.h"

#include <concepts>
#include <utility>

namespace backend_contract {

// Form's protected part, as the form class deriving from it sees it.
template <class Form>
struct FormClassView : Form {
  static constexpr bool bindsHandlers = requires(FormClassView & form, HandlerTable handlers) {
    form.BindHandlers(handlers);
  };
};

} // namespace backend_contract

template <class Form>
concept BackendForm = std::derived_from<Form, TComponent> &&
    std::constructible_from<Form, TComponent*> && std::constructible_from<Form> &&
    backend_contract::FormClassView<Form>::bindsHandlers && requires(Form& form) {
  form.DoCreate();
};

// A form whose window the generated description builds (its setupUi): every
// backend's.
template <class Form, class Edit, class Button>
concept DescribedBackendForm = requires(Form& form, const FormDescription& window,
                                        const ControlDescription& control) {
  form.ApplyDescription(window);
  { form.template CreateControl<Edit>(control) } -> std::same_as<Edit*>;
  { form.template CreateControl<Button>(control) } -> std::same_as<Button*>;
};

template <class Edit>
concept BackendEdit = std::derived_from<Edit, TComponent> &&
    requires(Edit& edit, const AnsiString& text) {
  { std::as_const(edit).Text() } -> std::convertible_to<AnsiString>;
  edit.SetText(text);
};

template <class Button>
concept BackendButton = std::derived_from<Button, TComponent> && requires(Button& button) {
  button.Click();
};

template <class Process>
concept BackendProcess = std::constructible_from<Process, int&, char**> &&
    requires(Process& process) {
  process.StartProgram();
};

static_assert(BackendForm<TForm>, "the backend's TForm is not what the shared code calls");
static_assert(DescribedBackendForm<TForm, TEdit, TButton>,
              "the backend's TForm cannot be built from the generated description");
static_assert(BackendEdit<TEdit>, "the backend's TEdit is not what the shared code calls");
static_assert(BackendButton<TButton>, "the backend's TButton is not what the shared code calls");
static_assert(BackendProcess<ToolkitProcess>,
              "the backend's ToolkitProcess is not what main() calls");
