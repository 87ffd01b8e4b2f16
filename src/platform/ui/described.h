// SPDX-License-Identifier: MIT
// The skeleton of every backend: each builds its window from the description
// the build generates (description.h). A backend writes its controls on
// DescribedControl and its TForm on DescribedForm, and adds only
// what draws: the form's ApplyDescription (the window made from the
// description), PlaceControl (a control put on it, the one hook CreateControl
// calls) and Show. What the description asks of a window, the controls in tab
// order, the handlers bound by name and run inside the guard, the clicks and
// the form's end told to the application are written here once.
#pragma once

#include "platform/ui/box_queue.h"
#include "platform/ui/description.h"
#include "platform/ui/handlers.h"
#include "platform/ui/tapplication.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class Form, class Control>
class DescribedForm;

// What every control of a described form knows, whatever draws it: its form
// (Owner is the backend's TForm), its description, and its place in the tab
// order, which is all a click needs. DescribedForm::CreateControl sets them.
// Base is the component it is: TComponent, or the toolkit's own control
// class where the toolkit's object tree is the components' (a line edit).
template <class Owner, class Base = TComponent>
class DescribedControl : public Base {
public:
  using Base::Base;

  const ControlDescription& Description() const { return *description_; }
  // The control's place in its form's tab order, from 0.
  std::size_t Index() const { return index_; }

protected:
  Owner& Form() const { return *form_; }

private:
  template <class, class>
  friend class DescribedForm;
  void Attach(Owner& form, const ControlDescription& d, std::size_t index) {
    form_ = &form;
    description_ = &d;
    index_ = index;
    NameObject(*this, d.name);
  }

  Owner* form_ = nullptr;
  const ControlDescription* description_ = nullptr;
  std::size_t index_ = 0;
};

// What every described form keeps, whatever draws it: its description, its
// controls in tab order (Control is the backend's TControl) and the handlers
// bound to them; and what it does with them alone: the creation handler, a
// control's click, each inside the guard, and telling the application of its
// end. Form is the backend's form class, which derives from this and hands
// itself to the constructor. Control is the base of the backend's controls
// (TComponent where they have no common base of their own); a control is made
// with its form as parent where the backend's controls take one.
template <class Form, class Control>
class DescribedForm : public TComponent {
public:
  // The arguments beyond self are the component's (a Qt widget's parent).
  template <class... Base>
  explicit DescribedForm(Form& self, Base&&... base)
      : TComponent(std::forward<Base>(base)...), self_(self) {}
  ~DescribedForm() override {
    if (Application)
      Application->FormDestroyed(&self_);
  }

  using DescribedControls = std::vector<std::unique_ptr<Control>>;

  const FormDescription& Description() const { return *description_; }
  const DescribedControls& Controls() const { return controls_; }

  // Creates a control of class T as described, the next in tab order, and has
  // the backend put it on the window (Form::PlaceControl). A control before
  // the form's own description is a fault of the description.
  template <class T>
  T* CreateControl(const ControlDescription& d) {
    static_assert(std::derived_from<T, Control>, "a control of another backend");
    static_assert(
        requires(Form & form, T & control) { form.PlaceControl(control); },
        "the backend's form has no PlaceControl for this control");
    if (!description_)
      DescriptionFault(d.name, "a control before its form");
    std::unique_ptr<T> control;
    if constexpr (std::constructible_from<T, Form*>)
      control = std::make_unique<T>(&self_);
    else
      control = std::make_unique<T>();
    T* created = control.get();
    created->Attach(self_, d, controls_.size());
    self_.PlaceControl(*created);
    controls_.push_back(std::move(control));
    described_.push_back(&d);
    return created;
  }

  // Runs the creation handler named by the description, inside the guard.
  void DoCreate() { handlers_.Create(self_, &self_); }
  // Carries out a click of control: its click handler, inside the guard;
  // nothing for a control that is not this form's.
  template <class Clickable>
  void Clicked(Clickable& control) {
    const std::size_t index = control.Index();
    if (index < controls_.size() && controls_[index].get() == static_cast<Control*>(&control))
      ClickedAt(index);
  }
  // The same for the control at index in tab order; nothing out of range.
  void ClickedAt(std::size_t index) {
    if (index < controls_.size())
      handlers_.Click(index, self_, controls_[index].get());
  }
  // The user's click on the control at index: on a backend whose boxes return
  // at once (box_queue.h), refused while a box is open or waits to open, as a
  // modal box refuses it; else as ClickedAt.
  void UserClickedAt(std::size_t index) {
    if constexpr (BoxesReturnAtOnce<Form>)
      if (QueuedBoxes().Pending())
        return;
    ClickedAt(index);
  }

protected:
  // Takes d as the form's description; the form keeps referring to it.
  // Its controls are kept in one allocation each, made here: a start that
  // copies them as they grow keeps an engine that starts in an interpreter
  // (WebKit's) warming its allocator up.
  void TakeDescription(const FormDescription& d) {
    description_ = &d;
    NameObject(*this, d.name);
    controls_.reserve(controls_.size() + d.controls.size());
    described_.reserve(described_.size() + d.controls.size());
  }
  // Binds every handler name of the description to the handler of that name
  // in handlers. Throws std::logic_error for a name it does not have.
  void BindHandlers(HandlerTable handlers) {
    if (!description_)
      DescriptionFault("the form", "no description applied");
    handlers_.Bind(handlers, description_->name, description_->onCreate, described_.size(),
                   [this](std::size_t i) { return described_[i]->onClick; });
  }
  // Ends the controls before the rest of the form (a backend whose controls
  // must let go of the window first).
  void EndControls() {
    controls_.clear();
    described_.clear();
  }

private:
  Form& self_;
  const FormDescription* description_ = nullptr;
  DescribedControls controls_;
  std::vector<const ControlDescription*> described_; // each control's, in tab order
  BoundHandlers handlers_;
};

// TButton of a backend that draws no key of its own (headless, the page):
// Click() presses it through the same path as a click on the others (its
// form's Clicked, the handler table, the guard).
template <class Control>
class DescribedButton : public Control {
public:
  void Click() { this->Form().Clicked(*this); }
};
