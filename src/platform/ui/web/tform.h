// SPDX-License-Identifier: MIT
// TForm in the browser: the window is the description the build generated from
// the .ui file (cmake/formgen.py writes the ui_*.h whose setupUi() calls
// ApplyDescription() and then CreateControl() for each control, in tab order),
// built as elements of the page: a frame headed by the caption, a client area
// in the form's colour and font, and each control placed at the description's
// position and size, in tab order, named for screen readers by the
// description's accessible name and description. ApplyDescription(handlers)
// binds each control's click handler and the form's creation handler by name
// through the form class's handler table, as on the other backends.
#pragma once

#include "platform/ui/described.h"

#include <memory>
#include <string>
#include <vector>

// A control on a form, as its description gives it.
class TControl : public TComponent {
public:
  const ControlDescription& Description() const { return *description_; }
  // The control's element on the page: its place in the page's list of controls.
  int Element() const { return element_; }

protected:
  friend class TForm;
  TForm& Form() const { return *form_; }

private:
  TForm* form_ = nullptr;
  const ControlDescription* description_ = nullptr;
  int element_ = -1;
};

class TForm : public DescribedForm<TControl> {
public:
  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  // Takes the description's window values and builds the window's frame; the
  // form keeps referring to d.
  void ApplyDescription(const FormDescription& d);
  // Creates a control as described, the next in tab order.
  template <class T>
  T* CreateControl(const ControlDescription& description) {
    auto control = std::make_unique<T>();
    T* created = control.get();
    AddControl(std::move(control), description);
    return created;
  }

  // Shows the window: the first control in tab order takes the focus.
  void Show();

protected:
  using DescribedForm::ApplyDescription;

private:
  void AddControl(std::unique_ptr<TControl> control, const ControlDescription& description);

  int element_ = -1;
};
