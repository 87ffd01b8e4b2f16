// SPDX-License-Identifier: MIT
// What a window backend supplies, in one place, and the one switch between the
// backends: the backend a target is built for (its compile definition
// DENTAKU_UI_<NAME>, set by the build for each dentaku_ui_<name> library)
// gives the classes below; everything else of the class library is shared
// and names no toolkit. The compiler checks each piece at the end of this
// header, so a backend that misses one is told which.
//
// A backend is a folder platform/ui/<name>/ that includes only the shared
// root (never another backend) and supplies:
//
//  - TObject and TComponent, the base of every form and control and the type
//    of a handler's sender: objects.h gives the described backends' own; a
//    backend with an object tree of its own names its classes there.
//  - TForm (BackendForm below): made with an owner (TComponent*, may be null);
//    BindHandlers(HandlerTable), called by the form class's constructor once
//    its window is built, binds the description's handler names to the form
//    class's handler table (handlers.h) and throws std::logic_error for a name
//    the class does not have; DoCreate() runs the creation handler. Every
//    handler runs inside TApplication::Guard. How the main form is shown is
//    the backend's own TApplication::Run.
//  - The window is built either by the toolkit's own generator (its setupUi) or
//    from the description the build generates (description.h,
//    cmake/formgen.py), whose setupUi() calls ApplyDescription(const
//    FormDescription&) and then CreateControl<TEdit or TButton>(const
//    ControlDescription&) for each control, in tab order. Such a backend writes
//    its classes on described.h (DescribedForm, DescribedControl): it adds
//    only how the window, and a control on it, are drawn.
//  - TEdit (BackendEdit): the one-line display, its text read and set as code
//    page 932 (Text(), SetText(const AnsiString&)), typing and pasting held to
//    UserTextLimit.
//  - TButton (BackendButton): a key; Click() presses it through the same path
//    as the user does.
//  - GuardedApplication (BackendProcess): the toolkit's part of the process,
//    made first in main() from argc and argv; StartProgram() does what only
//    the program (not a test) does before its window is built.
//  - The functions the shared headers declare and leave to the backend to
//    define (a missing one fails at link time under its own name): in
//    tapplication.h, TApplication's constructor,
//    SetIcon, Run, ProcessMessages and WatchForm (described_application.cpp
//    serves the described backends), ExecutablePath and LowerCaseAfterFirst;
//    in boxes.h, ToolkitBoxPresenter.
#pragma once

#if defined(DENTAKU_UI_QT)
#include "platform/ui/qt/guarded_application.h"
#include "platform/ui/qt/tbutton.h"
#include "platform/ui/qt/tedit.h"
#include "platform/ui/qt/tform.h"
#elif defined(DENTAKU_UI_WIN32)
#include "platform/ui/win32/guarded_application.h"
#include "platform/ui/win32/tbutton.h"
#include "platform/ui/win32/tedit.h"
#include "platform/ui/win32/tform.h"
#elif defined(DENTAKU_UI_WEB)
#include "platform/ui/plain_application.h"
#include "platform/ui/web/tedit.h"
#include "platform/ui/web/tform.h"
#elif defined(DENTAKU_UI_HEADLESS)
#include "platform/ui/headless/tedit.h"
#include "platform/ui/headless/tform.h"
#include "platform/ui/plain_application.h"
#else
#error "no window backend: build against one of the dentaku_ui_<name> libraries"
#endif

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

// A form whose window the generated description builds (its setupUi).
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

// A described backend's form (on DescribedForm) is built by the generated setupUi().
template <class Form>
concept BuildsFromDescription = requires {
  typename Form::DescribedControls;
};

static_assert(BackendForm<TForm>, "the backend's TForm is not what the shared code calls");
static_assert(!BuildsFromDescription<TForm> || DescribedBackendForm<TForm, TEdit, TButton>,
              "the backend's TForm cannot be built from the generated description");
static_assert(BackendEdit<TEdit>, "the backend's TEdit is not what the shared code calls");
static_assert(BackendButton<TButton>, "the backend's TButton is not what the shared code calls");
static_assert(BackendProcess<GuardedApplication>,
              "the backend's GuardedApplication is not what main() calls");
