// SPDX-License-Identifier: MIT
// The entry function: builds the application, creates the main window, runs
// the loop, and returns 0 whatever happens. The program reads nothing of its
// own from the command line or the environment (nor does Qt: see
// GuardedApplication).
#include "app/Unit1.h"
#include "app/icon.h"
#include "platform/ui/tapplication.h"

#ifndef DENTAKU_UI_WIN32
#include <QDBusConnection>
#include <QGuiApplication>

#include <thread>
#endif

int main(int argc, char* argv[]) {
  GuardedApplication toolkit(argc, argv);
#ifndef DENTAKU_UI_WIN32
  // Wayland compositors find the window's menu entry and icon by this name.
  QGuiApplication::setDesktopFileName("io.github.dentaku.Dentaku");
  // Qt's accessibility bridge connects to the session bus when the window is
  // first shown, and waits for it. Connected now on another thread, the bus is
  // ready by then, and the window is built meanwhile.
  std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
#endif
  TApplication application(ExecutablePath());
  application.SetIcon(DentakuIcon());
  application.Guard([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
  return 0;
}
