// SPDX-License-Identifier: MIT
// TApplication: the application object. It knows the application title, creates
// and owns the forms, runs the message loop, and is the one guard that every
// event handler runs inside: no exception ever crosses Qt's event loop.
#pragma once

#ifdef DENTAKU_UI_WIN32
#include "platform/ui/win32/tapplication.h"
#else

#include "platform/core/ansistring.h"

#include <QApplication>
#include <QPointer>
#include <QTranslator>

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TForm;

// One size of an icon: size x size pixels, row by row, as 0xAARRGGBB words with
// premultiplied alpha (QImage::Format_ARGB32_Premultiplied).
struct IconImage {
  int size;
  const std::uint32_t* pixels;
};

class TApplication {
public:
  // The title comes from the executable's full path (see TitleFromExecutablePath).
  // With the toolkit running, it also puts in the font substitutes
  // (platform/ui/fonts.h).
  explicit TApplication(std::string_view executablePath);
  // Destroys the forms it created that still exist.
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const AnsiString& Title() const { return title_; }

  void Initialize();

  // Gives every window the icon made of these images. The pixels are used as
  // they are, with no image decoding and so none of the toolkit's image
  // plugins; they must outlive the application.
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
  void ProcessMessages() { QCoreApplication::processEvents(); }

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

  TForm* MainForm() const;

private:
  void AdoptForm(TForm* form);

  AnsiString title_;
  QPointer<TForm> mainForm_; // null again once the main form is destroyed
  std::vector<QPointer<TForm>> forms_;
};

// The application object of the process; set while a TApplication exists.
extern TApplication* Application;

// The Qt application of the program: every event it delivers runs inside the
// guard, so an exception escaping any event handler, ours or one called from
// it, is shown in the error box and the loop goes on.
//
// Qt is handed the program's name (argv[0]) and nothing else, so no command-line
// option of Qt's (-reverse, -geometry, -qwindowtitle, -platform, ...) takes
// effect; its environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) do.
// Qt's own texts (context menus, standard dialogs) come from its Japanese
// translation, whatever the locale, since the whole interface is Japanese.
class GuardedApplication : public QApplication {
public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Whether Qt's Japanese translation (qtbase_ja.qm) was found and installed.
  bool SpeaksJapanese() const { return japaneseInstalled_; }

private:
  QTranslator japanese_;
  bool japaneseInstalled_ = false;
};

// The full path of the running executable, in UTF-8. Needs the running
// GuardedApplication.
std::string ExecutablePath();

// The title rule: the file name after the last "/" or "\", cut at its first ".",
// every character after the first in lower case.
AnsiString TitleFromExecutablePath(std::string_view path);

#endif
