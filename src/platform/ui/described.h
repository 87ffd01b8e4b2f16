// SPDX-License-Identifier: MIT
// What the backends that build their window from a generated description
// (description.h) share: the toolkit-free object base (TObject, TComponent) and
// the binding of the description's handlers by name. Each such backend's
// tform.h includes this first and then declares its own TControl and TForm.
#pragma once

#include "platform/ui/description.h"

#include <cstddef>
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
