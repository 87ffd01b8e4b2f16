// SPDX-License-Identifier: MIT
// TForm with no toolkit at all: the window is the description the build
// generated from the .ui file (cmake/formgen.py writes the ui_*.h whose
// setupUi() calls ApplyDescription() and then CreateControl() for each control,
// in tab order), held in memory and never drawn. ApplyDescription(handlers)
// binds each control's click handler and the form's creation handler by name
// through the form class's handler table, as on the other backends.
//
// It has the state the calculator uses and nothing more: each edit box's text,
// limit and selection (tedit.h), and which control has the focus. Show() gives
// the focus to the first control in tab order, as the window's first
// activation does, which selects an edit box's whole text.
#pragma once

#include "platform/ui/described.h"

#include <memory>
#include <string>
#include <vector>

// A control on a form, as its description gives it.
class TControl : public TComponent {
public:
  const ControlDescription& Description() const { return *description_; }

protected:
  friend class TForm;
  TForm& Form() const { return *form_; }
  // The keyboard brought the focus here (Tab, the window's first activation).
  virtual void FocusedByKeyboard() {}

private:
  TForm* form_ = nullptr;
  const ControlDescription* description_ = nullptr;
};

class TForm : public DescribedForm<TControl> {
public:
  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  // Takes the description's window values; the form keeps referring to d.
  void ApplyDescription(const FormDescription& d) { TakeDescription(d); }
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
  bool Visible() const { return visible_; }
  // The control with the focus, or null.
  TControl* Focused() const { return focused_; }

protected:
  using DescribedForm::ApplyDescription;

private:
  void AddControl(std::unique_ptr<TControl> control, const ControlDescription& description);

  TControl* focused_ = nullptr;
  bool visible_ = false;
};
