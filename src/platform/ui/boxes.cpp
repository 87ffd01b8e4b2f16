// SPDX-License-Identifier: MIT
#include "platform/ui/boxes.h"

#include "platform/core/exceptions.h"
#include "platform/ui/tapplication.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A message or error becomes a Box, which goes to the presenter in force, looked up afresh each
// time. Null in the shared pointer means the Qt one, whose exec() blocks until the dialog closes.
// A living recorder takes its place.
class QtBoxPresenter : public BoxPresenter {
public:
  void Present(const Box& box) override { MakeQtBox(box)->exec(); }
};

BoxPresenter* presenter = nullptr;

AnsiString currentTitle() {
  return Application ? Application->Title() : AnsiString();
}

} // namespace

std::unique_ptr<QMessageBox> MakeQtBox(const Box& box) {
  auto mb = std::make_unique<QMessageBox>();
  mb->setIcon(box.kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
  mb->setWindowTitle(QString::fromStdString(box.title.toUtf8()));
  // Left to guess, Qt would render text that looks like markup as rich text.
  mb->setTextFormat(Qt::PlainText);
  mb->setText(QString::fromStdString(box.text.toUtf8()));
  QPushButton* ok = mb->addButton(QMessageBox::Ok);
  ok->setText(QStringLiteral("OK"));
  ok->setIcon(QIcon()); // a caption only, whatever the style likes to add
  mb->setDefaultButton(ok);
  mb->setEscapeButton(ok);
  mb->setWindowModality(Qt::ApplicationModal);
  return mb;
}

RecordingPresenter::RecordingPresenter() : replaced_(presenter) {
  presenter = this;
}

// Recorders must end in reverse order of creation, or the pointer is left on a dead one.
RecordingPresenter::~RecordingPresenter() {
  presenter = replaced_;
}

// Recorded first, so whileOpen already finds the box in boxes.
void RecordingPresenter::Present(const Box& box) {
  boxes.push_back(box);
  if (whileOpen)
    whileOpen(box);
}

BoxPresenter& CurrentBoxPresenter() {
  static QtBoxPresenter qtBoxes;
  return presenter ? *presenter : qtBoxes;
}

void ShowMessage(const AnsiString& text) {
  CurrentBoxPresenter().Present({BoxKind::Message, currentTitle(), text});
}

void ShowErrorBox(const AnsiString& message) {
  CurrentBoxPresenter().Present({BoxKind::Error, currentTitle(), ErrorBoxText(message)});
}
