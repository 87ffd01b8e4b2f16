// SPDX-License-Identifier: MIT
#include "platform/ui/headless/tform.h"

#include "platform/ui/tapplication.h"

TForm::TForm(TComponent*) {}

TForm::~TForm() {
  if (Application)
    Application->FormDestroyed(this);
}

void TForm::AddControl(std::unique_ptr<TControl> control, const ControlDescription& d) {
  control->form_ = this;
  control->description_ = &d;
  control->name_ = d.name;
  KeepControl(std::move(control), d);
}

void TForm::Show() {
  visible_ = true;
  if (!focused_ && !Controls().empty()) {
    focused_ = Controls().front().get();
    focused_->FocusedByKeyboard();
  }
}
