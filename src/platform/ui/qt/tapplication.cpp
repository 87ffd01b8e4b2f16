// SPDX-License-Identifier: MIT
#include "platform/ui/tapplication.h"

#include "platform/ui/qt/tform.h"
#include "platform/ui/qt/toolkit_process.h"

#include <cstdio>
#include <cstdlib>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>

std::string LowerCase(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .toLower()
      .toStdString();
}

void TApplication::SetIcon(std::span<const IconImage> images) {
  if (!qGuiApp)
    return;
  QIcon icon;
  for (const IconImage& image : images)
    icon.addPixmap(
        QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.size,
                                  image.size, image.size * 4, QImage::Format_ARGB32_Premultiplied),
                           Qt::NoFormatConversion));
  QGuiApplication::setWindowIcon(icon);
}

void TApplication::Run() {
  if (mainForm_) {
    // Shown in its normal state and made the active window, so its first
    // control in tab order has the keyboard focus from the start.
    mainForm_->show();
    mainForm_->activateWindow();
  }
  QApplication::exec();
  // Qt's Wayland platform (6.4) can hang for good taking itself down when the
  // compositor has closed the window on a busy machine: its event thread
  // waits on a read of the display that nothing finishes any more, and the
  // program outlives its window, unseen. The calculator keeps nothing that
  // needs saving, so on Wayland the process ends here, as it would after the
  // toolkit's clean-up.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

std::string ExecutablePath() {
  return QCoreApplication::applicationFilePath().toStdString();
}

namespace {

// What Qt is given for a command line: the program's name alone. Qt keeps
// referring to these for as long as it runs.
int qtArgc = 1;
char programName[] = "dentaku";
char* qtArgv[] = {programName, nullptr};

int& NameOnly(int argc, char** argv) {
  if (argc > 0 && argv && argv[0])
    qtArgv[0] = argv[0];
  return qtArgc;
}

} // namespace

ToolkitProcess::ToolkitProcess(int& argc, char** argv)
    : QApplication(NameOnly(argc, argv), qtArgv) {
  japaneseInstalled_ = japanese_.load(QStringLiteral("qtbase_ja"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       installTranslator(&japanese_);
}

void ToolkitProcess::StartProgram() {
  QGuiApplication::setDesktopFileName("io.github.dentaku.Dentaku");
  sessionBus_ = std::jthread([] { QDBusConnection::sessionBus(); });
}

bool ToolkitProcess::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    TApplication::HandleException(std::current_exception());
    return false;
  }
}
