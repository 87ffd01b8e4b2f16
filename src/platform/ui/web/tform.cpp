// SPDX-License-Identifier: MIT
#include "platform/ui/web/tform.h"

#include "platform/ui/tapplication.h"
#include "platform/ui/web/page.h"

TForm::TForm(TComponent*) {}

TForm::~TForm() {
  if (element_ >= 0)
    PageRemove(element_);
  if (Application)
    Application->FormDestroyed(this);
}

void TForm::ApplyDescription(const FormDescription& d) {
  TakeDescription(d);
  element_ = PageBuildForm(d, Application ? Application->Title().toUtf8() : std::string());
}

void TForm::AddControl(std::unique_ptr<TControl> control, const ControlDescription& d) {
  if (!Described())
    DescriptionFault(d.name, "a control before its form");
  control->form_ = this;
  control->description_ = &d;
  control->name_ = d.name;
  control->element_ = PageAddControl(element_, d, this, static_cast<int>(Controls().size()));
  KeepControl(std::move(control), d);
}

void TForm::Show() {
  PageShowForm(element_, Controls().empty() ? -1 : Controls().front()->Element());
}
