// SPDX-License-Identifier: MIT
// Text at the edge of the Win32 API: code page 932 and UTF-8 to UTF-16 and
// back, with the code pages named explicitly (never the system's ANSI one).
#pragma once

#include "platform/core/ansistring.h"

#include <string>
#include <string_view>

std::wstring WideFromAnsi(const AnsiString& text);
// A character code page 932 cannot hold becomes "?", as in an ANSI edit box.
AnsiString AnsiFromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view text);
