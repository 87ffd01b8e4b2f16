// SPDX-License-Identifier: MIT
#include "platform/ui/headless/tform.h"

#include "platform/ui/tapplication.h"

#include <algorithm>

TForm::TForm(TComponent*) {}

TForm::~TForm() {
  if (Application)
    Application->FormDestroyed(this);
}

void TForm::ApplyDescription(const FormDescription& d) {
  description_ = &d;
  name_ = d.name;
}

void TForm::AddControl(std::unique_ptr<TControl> control, const ControlDescription& d) {
  if (!description_)
    DescriptionFault(d.name, "a control before its form");
  control->form_ = this;
  control->description_ = &d;
  control->name_ = d.name;
  controls_.push_back(std::move(control));
}

void TForm::ApplyDescription(HandlerTable handlers) {
  if (!description_)
    DescriptionFault(name_, "no description applied");
  handlers_.Bind(handlers, *description_, controls_);
}

void TForm::DoCreate() {
  handlers_.Create(*this, this);
}

void TForm::Clicked(TControl& control) {
  const auto at = std::find_if(controls_.begin(), controls_.end(),
                               [&](const auto& c) { return c.get() == &control; });
  if (at != controls_.end())
    handlers_.Click(static_cast<std::size_t>(at - controls_.begin()), *this, &control);
}

void TForm::Show() {
  visible_ = true;
  if (!focused_ && !controls_.empty()) {
    focused_ = controls_.front().get();
    focused_->FocusedByKeyboard();
  }
}
