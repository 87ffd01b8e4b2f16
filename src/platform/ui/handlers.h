// SPDX-License-Identifier: MIT
// The handler table of a form class and what every backend does with it: find
// a handler by the name a description gives, and run it inside the guard.
#pragma once

#include "platform/ui/objects.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TForm;

// One handler a description may name: its name, and a call of the member of
// that name on a form of the class the table belongs to.
struct EventHandler {
  std::string_view name;
  void (*call)(TForm& form, TObject* sender);
};
using HandlerTable = std::span<const EventHandler>;

// A fault in a window description, found while the window is built: throws
// std::logic_error "window description of WHERE: WHAT", and the window is
// never shown.
[[noreturn]] void DescriptionFault(std::string_view where, std::string_view what);

// The handler called name in handlers; a DescriptionFault of form when the
// class has none of that name.
const EventHandler& HandlerNamed(HandlerTable handlers, std::string_view name,
                                 std::string_view form);

// Runs handler for sender on form inside the application's guard; nothing
// when handler is null (no handler named).
void RunHandler(const EventHandler* handler, TForm& form, TObject* sender) noexcept;

// The handlers a form has bound, by the one path every backend takes: its
// creation handler and one click handler per control, in the form's order of
// its controls (null where the description names none).
class BoundHandlers {
public:
  // Binds onCreate (null for none) and, for each of count controls,
  // onClick(i) (a const char*, null for none) to the handler of that name in
  // handlers. A DescriptionFault of form for a name the class does not have.
  template <class ClickName>
  void Bind(HandlerTable handlers, std::string_view form, const char* onCreate, std::size_t count,
            ClickName&& onClick) {
    const auto named = [&](const char* name) { return &HandlerNamed(handlers, name, form); };
    onCreate_ = onCreate ? named(onCreate) : nullptr;
    clicks_.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i)
      if (const char* name = onClick(i))
        clicks_[i] = named(name);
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
