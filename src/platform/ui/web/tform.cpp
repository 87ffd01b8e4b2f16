// SPDX-License-Identifier: MIT
#include "platform/ui/web/tform.h"

#include "platform/ui/tapplication.h"
#include "platform/ui/web/page.h"

#include <emscripten/emscripten.h>

#include <map>

namespace {

// The forms on the page by their elements, for the page's clicks.
std::map<int, TForm*>& FormsOnPage() {
  static std::map<int, TForm*> forms;
  return forms;
}

} // namespace

TForm::TForm(TComponent*) : DescribedForm(*this) {}

TForm::~TForm() {
  if (element_ >= 0) {
    FormsOnPage().erase(element_);
    PageRemove(element_);
  }
}

void TForm::ApplyDescription(const FormDescription& d) {
  TakeDescription(d);
  element_ = PageAdoptForm(d, Application ? Application->Title().toUtf8() : std::string());
  FormsOnPage()[element_] = this;
}

void TForm::PlaceControl(TControl& control) noexcept {
  control.element_ =
      PageAdoptControl(element_, control.Description(), static_cast<int>(control.Index()));
}

void TForm::Show() {
  PageShowForm(element_, Controls().empty() ? -1 : Controls().front()->Element());
}

// The page's clicks: the control at index of the form whose element is form,
// as the user's (refused while a box is pending), through the form's handler
// table and the guard.
extern "C" EMSCRIPTEN_KEEPALIVE void DentakuPageClicked(int form, int index) {
  if (index < 0)
    return;
  const auto found = FormsOnPage().find(form);
  if (found != FormsOnPage().end())
    found->second->UserClickedAt(static_cast<std::size_t>(index));
}
