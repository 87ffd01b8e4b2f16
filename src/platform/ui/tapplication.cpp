#include "tapplication.h"

#include "boxes.h"
#include "exceptions.h"
#include "tform.h"

#include <QApplication>

#include <cfenv>

TApplication* Application = nullptr;

AnsiString TitleFromExecutablePath(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  name = name.substr(0, name.find('.'));
  QString title = QString::fromStdString(name);
  if (title.size() > 1)
    title = title.left(1) + title.mid(1).toLower();
  return AnsiString::fromUtf8(title.toStdString());
}

TApplication::TApplication(std::string_view executablePath)
    : title_(TitleFromExecutablePath(executablePath)) {
  Application = this;
}

void TApplication::Initialize() {}

void TApplication::AdoptForm(TForm* form) {
  if (!mainForm_)
    mainForm_ = form;
  form->DoCreate();
}

void TApplication::Run() {
  if (mainForm_)
    mainForm_->show();
  QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowErrorBox(e.Message());
  } catch (const std::exception& e) {
    ShowErrorBox(AnsiString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(AnsiString());
  }
}
