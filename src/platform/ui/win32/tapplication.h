// SPDX-License-Identifier: MIT
// TApplication on the Win32 API: the application title, the forms it creates
// and owns, the message loop (every message through the dialog manager first,
// for the keyboard rules of TForm), and the one guard that every handler runs
// inside: each window procedure of the platform dispatches within it, so no
// exception ever crosses the system's code.
#pragma once

#include "platform/core/ansistring.h"

#include <windows.h>

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TForm;

// One size of an icon, as the Qt backend takes it. The Win32 windows show the
// executable's own icon resource (MAINICON) instead.
struct IconImage {
  int size;
  const std::uint32_t* pixels;
};

class TApplication {
public:
  // The title comes from the executable's full path (see TitleFromExecutablePath).
  explicit TApplication(std::string_view executablePath);
  // Destroys the forms it created that still exist.
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const AnsiString& Title() const { return title_; }

  void Initialize();

  // The windows take the executable's icon resource; images are not needed.
  void SetIcon(std::span<const IconImage> images);

  // Creates a form into reference, runs its creation handler, and makes the
  // first form created the main form. If the form's construction throws, the
  // reference is null again and the exception goes on to the caller.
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
  // Handles the messages waiting in the queue, as the loop does, and returns.
  void ProcessMessages();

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

  // Shows an escaped exception the way the guard does: EAbort nothing, an
  // Exception its message, anything else what it says (also on standard error,
  // since it is a fault of the program rather than of the user's input).
  static void HandleException(std::exception_ptr error) noexcept;

  TForm* MainForm() const { return mainForm_; }

  // Called by a form as it is destroyed, whoever destroys it.
  void FormDestroyed(TForm* form) noexcept;

private:
  void AdoptForm(TForm* form);
  void Dispatch(MSG& msg);

  AnsiString title_;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> forms_;
};

// The application object of the process; set while a TApplication exists.
extern TApplication* Application;

// The process's part of the toolkit, made first in main(): the process is
// aware of the screen's resolution (the form scales itself, see TForm), and
// the common controls are ready. The arguments are not read.
class GuardedApplication {
public:
  GuardedApplication(int& argc, char** argv);
};

// The full path of the running executable, in UTF-8.
std::string ExecutablePath();

// The title rule: the file name after the last "/" or "\", cut at its first ".",
// every character after the first in lower case.
AnsiString TitleFromExecutablePath(std::string_view path);
