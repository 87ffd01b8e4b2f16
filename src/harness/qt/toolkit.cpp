// SPDX-License-Identifier: MIT
// The Qt backend's part of the harness: the program's own guarded Qt
// application on the offscreen platform, which needs no display server, and
// typing as QLineEdit takes it. Qt sees no arguments of the caller's: it would
// take some of them for its own options.
#include "harness/windowless_calculator.h"

#include <QApplication>

#include <string>

struct WindowlessToolkit::Running {
  explicit Running(std::string_view programPath) : program(programPath) {}
  std::string program;
  int argc = 1;
  char* argv[2] = {program.data(), nullptr};
  ToolkitProcess application{argc, argv};
};

WindowlessToolkit::WindowlessToolkit(std::string_view programPath) {
  if (QCoreApplication::instance())
    return;
  // Headless whatever the environment says: the harness never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  running_ = std::make_unique<Running>(programPath);
}

WindowlessToolkit::~WindowlessToolkit() = default;

void TypeInto(TEdit& edit, std::string_view utf8) {
  edit.insert(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void SelectAllOf(TEdit& edit) {
  edit.selectAll();
}

void CursorToEndOf(TEdit& edit) {
  edit.end(false);
}
