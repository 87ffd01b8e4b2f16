// SPDX-License-Identifier: MIT
#include "platform/ui/web/tform.h"

#include "platform/ui/tapplication.h"
#include "platform/ui/web/page.h"

#include <algorithm>

TForm::TForm(TComponent*) {}

TForm::~TForm() {
  if (element_ >= 0)
    PageRemove(element_);
  if (Application)
    Application->FormDestroyed(this);
}

void TForm::ApplyDescription(const FormDescription& d) {
  description_ = &d;
  name_ = d.name;
  element_ = PageBuildForm(d, Application ? Application->Title().toUtf8() : std::string());
}

void TForm::AddControl(std::unique_ptr<TControl> control, const ControlDescription& d) {
  if (!description_)
    DescriptionFault(d.name, "a control before its form");
  control->form_ = this;
  control->description_ = &d;
  control->name_ = d.name;
  control->element_ = PageAddControl(element_, d, this, static_cast<int>(controls_.size()));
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
    Clicked(static_cast<int>(at - controls_.begin()));
}

void TForm::Clicked(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < controls_.size())
    handlers_.Click(static_cast<std::size_t>(index), *this,
                    controls_[static_cast<std::size_t>(index)].get());
}

void TForm::Show() {
  PageShowForm(element_, controls_.empty() ? -1 : controls_.front()->Element());
}
