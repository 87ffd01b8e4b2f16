// SPDX-License-Identifier: MIT
#include "platform/ui/tapplication.h"

#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/guarded_application.h"
#include "platform/ui/qt/tform.h"

#include <cstdio>
#include <cstdlib>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>

std::string LowerCaseAfterFirst(std::string_view text) {
  const QString title = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // The first character may take two UTF-16 units.
  const qsizetype first = title.isEmpty() ? 0 : (title.front().isHighSurrogate() ? 2 : 1);
  return (title.left(first) + title.mid(first).toLower()).toStdString();
}

TApplication::TApplication(std::string_view executablePath)
    : title_(TitleFromExecutablePath(executablePath)) {
  Application = this;
  if (qGuiApp) {
    InstallFontSubstitutes();
  }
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

void TApplication::WatchForm(TForm* form) {
  QObject::connect(form, &QObject::destroyed, [this, form] { FormDestroyed(form); });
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

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(NameOnly(argc, argv), qtArgv) {
  japaneseInstalled_ = japanese_.load(QStringLiteral("qtbase_ja"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       installTranslator(&japanese_);
}

void GuardedApplication::StartProgram() {
  QGuiApplication::setDesktopFileName("io.github.dentaku.Dentaku");
  sessionBus_ = std::jthread([] { QDBusConnection::sessionBus(); });
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    TApplication::HandleException(std::current_exception());
    return false;
  }
}
