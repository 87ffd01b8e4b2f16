// SPDX-License-Identifier: MIT
// TApplication: the application object, one declaration for every backend.
// It knows the application title, creates and owns the forms, runs the message
// loop, and is the one guard that every event handler runs inside: no exception
// ever crosses the toolkit's loop. What every backend shares is defined in
// tapplication.cpp; each backend's own tapplication.cpp adds the icon, the
// loop, and how it hears of a form destroyed.
//
// ToolkitProcess, the toolkit's part of the process, is each backend's own
// (through platform/ui/backend.h).
#pragma once

#include "platform/core/ansistring.h"

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TForm;

// One size of an icon: size x size pixels, row by row, as 0xAARRGGBB words with
// premultiplied alpha.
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

  // Gives every window the icon made of these images. The pixels are used as
  // they are, with no image decoding and so none of the toolkit's image
  // plugins; they must outlive the application. The Win32 windows take the
  // executable's own icon resource (MAINICON) instead.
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
  // Handles the events waiting in the queue, as the loop does, and returns.
  void ProcessMessages();

  // The one guard: runs handler; an exception that escapes it is shown in the
  // error box (EAbort silently dropped), and the caller goes on.
  template <class Handler>
  static void Guard(Handler&& handler) noexcept {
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

  // The first form created, null again once it is destroyed.
  TForm* MainForm() const { return mainForm_; }

  // Told as a form is destroyed, whoever destroys it: every form tells it
  // from its base's destructor (described.h).
  void FormDestroyed(TForm* form) noexcept;

private:
  void AdoptForm(TForm* form);

  AnsiString title_;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> forms_;
};

// The application object of the process; set while a TApplication exists.
extern TApplication* Application;

// The full path of the running executable, in UTF-8; the backend may need its
// running ToolkitProcess for it.
std::string ExecutablePath();

// The title rule: the file name after the last "/" or "\", cut at its first ".",
// every character after the first in lower case.
AnsiString TitleFromExecutablePath(std::string_view path);

// The backend's half of the title rule: text (valid UTF-8) in lower case, by
// the toolkit's own case rules.
std::string LowerCase(std::string_view text);
