// SPDX-License-Identifier: MIT
#include "platform/ui/backend.h"
#include "platform/ui/tapplication.h"

#include <cstddef>
#include <stdexcept>

// Resolves handler names to table entries, throwing on an unknown one, and runs those entries
// under the application's guard.
void DescriptionFault(std::string_view where, std::string_view what) {
  throw std::logic_error("window description of " + std::string(where) + ": " + std::string(what));
}

namespace {

// Whether a and b are the same name, compared here byte by byte: the names
// of one table mostly share their length, and a call of memcmp for each
// would get warm in an engine that starts in an interpreter (WebKit's),
// which then compiles it before the window answers.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return false;
  return true;
}

} // namespace

const EventHandler& HandlerNamed(HandlerTable handlers, std::string_view name,
                                 std::string_view form) {
  for (const EventHandler& handler : handlers)
    if (SameName(handler.name, name))
      return handler;
  DescriptionFault(form, "it names the handler " + std::string(name) + ", unknown to the form");
}

// With no Application the handler is skipped, never run unguarded.
void RunHandler(const EventHandler* handler, TForm& form, TObject* sender) noexcept {
  if (handler && Application)
    Application->Guard([&] { handler->call(form, sender); });
}
