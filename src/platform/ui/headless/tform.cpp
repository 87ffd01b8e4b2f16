// SPDX-License-Identifier: MIT
#include "platform/ui/headless/tform.h"

TForm::TForm(TComponent*) : DescribedForm(*this) {}

void TForm::Show() {
  visible_ = true;
  // A second Show() keeps the current focus; a form without controls focuses nothing.
  if (!focused_ && !Controls().empty()) {
    focused_ = Controls().front().get();
    focused_->FocusedByKeyboard();
  }
}
