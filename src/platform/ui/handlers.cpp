// SPDX-License-Identifier: MIT
#include "platform/ui/backend.h"
#include "platform/ui/tapplication.h"

#include <stdexcept>

void DescriptionFault(std::string_view where, std::string_view what) {
  throw std::logic_error("window description of " + std::string(where) + ": " + std::string(what));
}

const EventHandler& HandlerNamed(HandlerTable handlers, std::string_view name,
                                 std::string_view form) {
  for (const EventHandler& handler : handlers)
    if (handler.name == name)
      return handler;
  DescriptionFault(form, "it names the handler " + std::string(name) + ", unknown to the form");
}

void RunHandler(const EventHandler* handler, TForm& form, TObject* sender) noexcept {
  if (handler && Application)
    Application->Guard([&] { handler->call(form, sender); });
}
