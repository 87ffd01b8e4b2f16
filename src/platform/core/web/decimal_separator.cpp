// SPDX-License-Identifier: MIT
// In WebAssembly, the language's decimal separator as the JavaScript host
// formats 1.5 (Intl.NumberFormat). In a browser the language is the page's
// (navigator.language), as the desktop takes the user's regional settings.
// Under Node it is the locale the environment names, read in glibc's order
// (LC_ALL, then LC_NUMERIC, then LANG; "C" and "POSIX" name "."), so that the
// driver built for Node writes what the Linux driver writes in the same
// environment.
#include "platform/core/decimal_separator.h"

#include <emscripten.h>

namespace {

// The separator's character code, 0 where the host names none of one ASCII
// character. (JavaScript: clang-format would take it for C++.)
// clang-format off
EM_JS(int, HostDecimalSeparator, (), {
  var tag = "";
  if (typeof process === "object" && process.env) {
    var env = process.env;
    var name = env.LC_ALL || env.LC_NUMERIC || env.LANG || "";
    var match = /^([A-Za-z]{2,3})(_([A-Za-z]{2}|[0-9]{3}))?([.@]|$)/.exec(name);
    if (!match || name === "POSIX")
      return 0;
    tag = match[1] + (match[3] ? "-" + match[3] : "");
  } else if (typeof navigator === "object" && navigator.language) {
    tag = navigator.language;
  } else {
    return 0;
  }
  try {
    var parts = new Intl.NumberFormat(tag).formatToParts(1.5);
    for (var i = 0; i < parts.length; ++i) {
      if (parts[i].type === "decimal") {
        var code = parts[i].value.length === 1 ? parts[i].value.charCodeAt(0) : 0;
        return code > 0 && code < 0x80 ? code : 0;
      }
    }
  } catch (e) {
  }
  return 0;
});
// clang-format on

} // namespace

char DecimalSeparatorFromLocale() {
  const int separator = HostDecimalSeparator();
  return separator > 0 ? static_cast<char>(separator) : '.';
}
