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
//  - TEdit (BackendEdit): the one-line display, Text(), SetText(const
//    AnsiString&) and UserTextLimit.
//  - TButton (BackendButton): a key, Click().
//  - ToolkitProcess (BackendProcess): the toolkit's part of the process, made
//    first in main() from argc and argv; StartProgram() does what only the
//    program (not a test) does before its window is built. A backend with no
//    toolkit to start takes plain_process.h.
//  - The functions the shared headers declare and leave to the backend to
//    define (a missing one fails at link time under its own name): in
//    tapplication.h, SetIcon, Run, ProcessMessages, ExecutablePath and
//    LowerCase; in boxes.h, ToolkitBoxPresenter.
//  - backend.cmake: its sources, its libraries, and DENTAKU_UI_DESCRIBED_<name>
//    where it takes the shared no-icon SetIcon (described_application.cpp) and
//    plain_process.h.
//  - For the tests, harness/<name>/toolkit.cpp (optional: a backend without
//    one runs no harness tests): WindowlessToolkit, which starts the toolkit
//    without showing anything on a screen; the user's part of the display,
//    TypeInto, SelectAllOf and CursorToEndOf; and of the window's keyboard,
//    ActivateWindow, PressWindowKey and FocusedName
//    (harness/windowless_calculator.h).
//
// THE RULES every backend keeps; its own headers say only how.
//
//  The display (TEdit).
//  - Its text is read and set as code page 932; a character code page 932
//    cannot hold reads as "?". The display is the only store of the text.
//  - The text the program sets is shown whole, never cut, however long, and
//    leaves nothing selected: the cursor at its end (the Win32 EDIT control
//    puts it at the start, as the system's own programs have it).
//  - What the user types or pastes replaces the selection and goes in at the
//    cursor, as much of it as UserTextLimit leaves room for, counted in UTF-16
//    units, never half a character; the cursor follows it. Once the program
//    has set a longer text, the user can shorten it but not lengthen it.
//  - The keyboard bringing the focus to it (the window's first activation,
//    Tab, Shift+Tab, an arrow key on a neighbouring key) selects its whole
//    text; a click puts the cursor where it was clicked, nothing selected; the
//    window becoming active again after another (a box, another program)
//    leaves the selection as it was.
//
//  The keys (TButton).
//  - Click() presses a key through the same path as the user: the form's
//    handler for it, inside the guard.
//  - Space and Enter (without Ctrl, Alt or Shift) press the focused key. No key
//    is ever the window's default or cancel button: Enter elsewhere presses
//    nothing.
//
//  The window (TForm).
//  - Tab and Shift+Tab walk the controls in tab order and wrap; on a key,
//    Right and Down move the focus to the next control in tab order, Left and
//    Up to the previous one (on the display they move its cursor). The
//    window's first activation gives the focus to the first control in tab
//    order; later activations, back to where it was. There are no
//    accelerators: a character typed while a key has the focus presses none.
//  - Its position is the description's outer top left corner, its size the
//    described outer size, frame and title bar included, where the window
//    system lets a program place and size its windows. The description's
//    pixels are the system's at 96 dots per inch: a backend on a scaled
//    screen scales the whole window, keeping its proportions.
//  - Colours are the description's system colour names (SystemColor,
//    description.h), each shown as the toolkit's colour of that name: the
//    backend gives only its toolkit's name for each, in one table.
//  - Every rule of the description was checked when it was built
//    (cmake/formgen.py): a backend checks none of them again.
//
//  The boxes (boxes.h).
//  - ToolkitBoxPresenter shows a Box titled and worded exactly as it says,
//    plain text, one OK that is the default and the escape button, the error
//    icon for an error and none for a message, modal over the whole program.
//    After it closes, the focus is back on the control that had it.
//  - Modality, as shared code may rely on it: nothing the user does reaches the
//    window while a box is open, and what the program does to the window after
//    it asked for a box is seen only once the box is closed. A toolkit whose
//    boxes stop the program (Qt, Win32) returns from Present once the box is
//    closed; one whose boxes cannot (the page) presents through the shared
//    queue (box_queue.h), returns at once, holds what follows until OK, and
//    refuses input meanwhile. Shared code never assumes that Present has
//    waited: it shows nothing after a box but through the display.
//
//  Exceptions.
//  - Every handler, and every callback of the toolkit's that runs our code,
//    runs inside TApplication::Guard: an exception that escapes is shown in
//    the error box, and never crosses the toolkit's own code.
//
// THE EDITS OUTSIDE THE FOLDER a new backend needs:
//  - its name in DENTAKU_UI_BACKEND_NAMES (the top CMakeLists.txt), and, when
//    it is a platform's default, there too;
//  - its program, if it has one, in src/CMakeLists.txt (the executable and
//    what it is packed with);
//  - a preset in CMakePresets.json and a leg in scripts/ (test-<name>.sh) that
//    builds it and runs its tests; the conformance and key tables run on it
//    as app-tests-<name> once it has a harness.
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
  { Edit::UserTextLimit } -> std::convertible_to<int>;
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
