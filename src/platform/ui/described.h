// SPDX-License-Identifier: MIT
// What the backends that build their window from a generated description
// (description.h) share: the toolkit-free object base (TObject, TComponent),
// the binding of the description's handlers by name, and the form's part that
// draws nothing (DescribedForm). Each such backend's tform.h includes this
// first and then declares its own TControl, and its TForm on DescribedForm.
#pragma once

#include "platform/ui/description.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TForm;

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The name the description gives the object ("Button1", "TForm1").
  const std::string& Name() const { return name_; }

protected:
  std::string name_;
};

class TComponent : public TObject {};

#include "platform/ui/handlers.h"

// The handlers a described form has bound: its creation handler and one click
// handler per control, in tab order (null where the description names none).
class DescribedHandlers {
public:
  // Binds every handler name of form and of each of controls (anything with a
  // Description(), in tab order) to the handler of that name in handlers.
  // Throws std::logic_error for a name it does not have.
  template <class Controls>
  void Bind(HandlerTable handlers, const FormDescription& form, const Controls& controls) {
    const auto named = [&](const char* name) { return &HandlerNamed(handlers, name, form.name); };
    onCreate_ = form.onCreate ? named(form.onCreate) : nullptr;
    clicks_.assign(controls.size(), nullptr);
    for (std::size_t i = 0; i < controls.size(); ++i)
      if (const char* onClick = controls[i]->Description().onClick)
        clicks_[i] = named(onClick);
  }

  // Runs the creation handler for form, inside the guard.
  void Create(TForm& form, TObject* sender) const noexcept { RunHandler(onCreate_, form, sender); }
  // Runs the click handler of the control at index, inside the guard; nothing
  // for an index out of range or a control without one.
  void Click(std::size_t index, TForm& form, TObject* sender) const noexcept {
    if (index < clicks_.size())
      RunHandler(clicks_[index], form, sender);
  }

private:
  const EventHandler* onCreate_ = nullptr;
  std::vector<const EventHandler*> clicks_;
};

// What every described form keeps, whatever draws it: its description, its
// controls in tab order (Control is the backend's TControl) and the handlers
// bound to them; and what it does with them alone: the creation handler and a
// control's click, each inside the guard. The backend's TForm derives from it
// and builds the window itself.
template <class Control>
class DescribedForm : public TComponent {
public:
  const FormDescription& Description() const { return *description_; }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Runs the creation handler named by the description, inside the guard.
  void DoCreate() { handlers_.Create(AsForm(), this); }
  // Carries out a click of control: its click handler, inside the guard;
  // nothing for a control that is not this form's.
  void Clicked(Control& control) {
    const auto at = std::find_if(controls_.begin(), controls_.end(),
                                 [&](const auto& c) { return c.get() == &control; });
    ClickedAt(static_cast<std::size_t>(at - controls_.begin()));
  }
  // The same for the control at index in tab order; nothing out of range.
  void ClickedAt(std::size_t index) {
    if (index < controls_.size())
      handlers_.Click(index, AsForm(), controls_[index].get());
  }

protected:
  // Takes d as the form's description; the form keeps referring to it.
  void TakeDescription(const FormDescription& d) {
    description_ = &d;
    name_ = d.name;
  }
  bool Described() const { return description_ != nullptr; }
  // Keeps control, the next in tab order. A control before the form's own
  // description is a fault of the description.
  void KeepControl(std::unique_ptr<Control> control, const ControlDescription& d) {
    if (!description_)
      DescriptionFault(d.name, "a control before its form");
    controls_.push_back(std::move(control));
  }
  // Ends the controls before the rest of the form (a backend whose controls
  // must let go of the window first).
  void EndControls() { controls_.clear(); }
  // Binds every handler name of the description to the handler of that name
  // in handlers. Throws std::logic_error for a name it does not have.
  void ApplyDescription(HandlerTable handlers) {
    if (!description_)
      DescriptionFault(name_, "no description applied");
    handlers_.Bind(handlers, *description_, controls_);
  }

private:
  // The backend's TForm, which derives from this.
  TForm& AsForm() { return static_cast<TForm&>(*this); }

  const FormDescription* description_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  DescribedHandlers handlers_;
};
