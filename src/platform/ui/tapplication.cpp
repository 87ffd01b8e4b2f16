// SPDX-License-Identifier: MIT
#include "platform/ui/tapplication.h"

#include "platform/ui/boxes.h"
#include "platform/ui/fonts.h"
#include "platform/ui/tform.h"

#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>

AnsiString TitleFromExecutablePath(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  const QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // The first character may take two UTF-16 units.
  const qsizetype first = title.isEmpty() ? 0 : (title.front().isHighSurrogate() ? 2 : 1);
  return AnsiString::fromUtf8((title.left(first) + title.mid(first).toLower()).toStdString());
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

void TApplication::AdoptForm(TForm* form) {
  forms_.push_back(form);
  if (!mainForm_)
    mainForm_ = form;
  QObject::connect(form, &QObject::destroyed, [this, form] { FormDestroyed(form); });
  form->DoCreate();
}

void TApplication::Run() {
  if (mainForm_) {
    // Shown in its normal state and made the active window, so its first
    // control in tab order has the keyboard focus from the start.
    mainForm_->show();
    mainForm_->activateWindow();
  }
  QApplication::exec();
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

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    TApplication::HandleException(std::current_exception());
    return false;
  }
}
