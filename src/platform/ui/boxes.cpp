#include "boxes.h"

#include "exceptions.h"
#include "tapplication.h"

#include <QMessageBox>

namespace {

class QtBoxPresenter : public BoxPresenter {
public:
  void Present(const Box& box) override {
    QMessageBox mb(box.kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                   QString::fromStdString(box.title.toUtf8()),
                   QString::fromStdString(box.text.toUtf8()), QMessageBox::Ok);
    mb.setTextFormat(Qt::PlainText);
    mb.exec();
  }
};

BoxPresenter* presenter = nullptr;

AnsiString currentTitle() {
  return Application ? Application->Title() : AnsiString();
}

} // namespace

void RecordingPresenter::Present(const Box& box) {
  boxes.push_back(box);
  if (whileOpen)
    whileOpen(box);
}

BoxPresenter& CurrentBoxPresenter() {
  static QtBoxPresenter qtBoxes;
  return presenter ? *presenter : qtBoxes;
}

void SetBoxPresenter(BoxPresenter* replacement) {
  presenter = replacement;
}

void ShowMessage(const AnsiString& text) {
  CurrentBoxPresenter().Present({BoxKind::Message, currentTitle(), text});
}

void ShowErrorBox(const AnsiString& message) {
  CurrentBoxPresenter().Present({BoxKind::Error, currentTitle(), ErrorBoxText(message)});
}
