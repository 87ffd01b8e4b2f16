// TApplication: the application object. It knows the application title, creates
// the main form, runs the message loop, and is the one guard that every event
// handler runs inside: no exception ever crosses Qt's event loop.
#pragma once

#include "ansistring.h"

#include <exception>
#include <string_view>
#include <utility>

class TForm;

class TApplication {
public:
  // The title comes from the executable's full path (see TitleFromExecutablePath).
  explicit TApplication(std::string_view executablePath);

  const AnsiString& Title() const { return title_; }

  void Initialize();

  // Creates a form into reference, runs its creation handler, and makes the
  // first form created the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    try {
      reference = new T(nullptr);
    } catch (...) {
      reference = nullptr;
      throw;
    }
    AdoptForm(reference);
  }

  // Shows the main form and runs the message loop until it is closed.
  void Run();

  // The one guard: runs handler; an exception that escapes it is shown in the
  // error box (EAbort silently dropped), and the caller goes on.
  template <class Handler>
  void Guard(Handler&& handler) noexcept {
    try {
      std::forward<Handler>(handler)();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }

  // Shows an escaped exception the way the guard does.
  void HandleException(std::exception_ptr error) noexcept;

  TForm* MainForm() const { return mainForm_; }

private:
  void AdoptForm(TForm* form);

  AnsiString title_;
  TForm* mainForm_ = nullptr;
};

// The application object of the process; set while a TApplication exists.
extern TApplication* Application;

// The title rule: the file name after the last "/" or "\", cut at its first ".",
// every character after the first in lower case.
AnsiString TitleFromExecutablePath(std::string_view path);
