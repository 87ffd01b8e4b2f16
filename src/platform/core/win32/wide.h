// SPDX-License-Identifier: MIT
// Text at the edge of the Win32 API, once for the core, the windows and the
// tools: UTF-16 to and from UTF-8 and code page 932, with the code pages named
// explicitly (never the system's ANSI one).
#pragma once

#include "platform/core/ansistring.h"

#include <string>
#include <string_view>

// UTF-8 to UTF-16 and back, as the system converts them: a sequence it
// refuses becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view text);

// Code page 932 to UTF-16, as the system converts it (what an ANSI window
// would show).
std::wstring WideFromAnsi(const AnsiString& text);
// UTF-16 to code page 932 by AnsiString's own rule (AnsiString::fromUtf8): a
// character code page 932 cannot hold becomes "?", a surrogate pair or a lone
// surrogate one "?".
AnsiString AnsiFromWide(std::wstring_view text);
