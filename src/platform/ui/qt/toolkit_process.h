// SPDX-License-Identifier: MIT
// The Qt backend's part of the process, made first in main() (defined in
// tapplication.cpp).
#pragma once

#include <QApplication>
#include <QTranslator>

#include <thread>

// The Qt application of the program: every event it delivers runs inside the
// guard, so an exception escaping any event handler, ours or one called from
// it, is shown in the error box and the loop goes on.
//
// Qt is handed the program's name (argv[0]) and nothing else, so no command-line
// option of Qt's (-reverse, -geometry, -qwindowtitle, -platform, ...) takes
// effect; its environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) do.
// Qt's own texts (context menus, standard dialogs) come from its Japanese
// translation, whatever the locale, since the whole interface is Japanese (a
// Windows face a description names that is not installed is drawn with
// Debian's of the same metrics: fonts.h, from the first form on).
class ToolkitProcess : public QApplication {
public:
  ToolkitProcess(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Whether Qt's Japanese translation (qtbase_ja.qm) was found and installed.
  bool SpeaksJapanese() const { return japaneseInstalled_; }

  // What the program, and only the program, does before its window is built:
  // names its desktop entry (Wayland compositors find the window's menu entry
  // and icon by it), and connects to the session bus on another thread. Qt's
  // accessibility bridge connects to that bus when the window is first shown,
  // and waits for it; connected meanwhile, the bus is ready by then.
  void StartProgram();

private:
  QTranslator japanese_;
  bool japaneseInstalled_ = false;
  std::jthread sessionBus_; // joined before the application goes
};
