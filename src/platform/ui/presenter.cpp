// SPDX-License-Identifier: MIT
// What every backend shares around the boxes: the presenter in force, the
// recording presenter and the two boxes of the class library. Each backend
// gives only the presenter of its real boxes (ToolkitBoxPresenter).
#include "platform/core/exceptions.h"
#include "platform/ui/boxes.h"
#include "platform/ui/tapplication.h"

namespace {

BoxPresenter* presenter = nullptr;

AnsiString CurrentTitle() {
  return Application ? Application->Title() : AnsiString();
}

} // namespace

RecordingPresenter::RecordingPresenter() : replaced_(presenter) {
  presenter = this;
}

RecordingPresenter::~RecordingPresenter() {
  presenter = replaced_;
}

void RecordingPresenter::Present(const Box& box) {
  boxes.push_back(box);
  if (whileOpen)
    whileOpen(box);
}

BoxPresenter& CurrentBoxPresenter() {
  return presenter ? *presenter : ToolkitBoxPresenter();
}

void ShowMessage(const AnsiString& text) {
  CurrentBoxPresenter().Present({BoxKind::Message, CurrentTitle(), text});
}

void ShowErrorBox(const AnsiString& message) {
  CurrentBoxPresenter().Present({BoxKind::Error, CurrentTitle(), ErrorBoxText(message)});
}
