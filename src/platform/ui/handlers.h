// SPDX-License-Identifier: MIT
// The handler table of a form class and what every backend does with it: find
// a handler by the name a description gives, and run it inside the guard.
#pragma once

#include "platform/ui/objects.h"

#include <span>
#include <string>
#include <string_view>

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
