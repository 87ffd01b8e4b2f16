// SPDX-License-Identifier: MIT
// UTF-8 text measured and cut in UTF-16 units, as the toolkits count a text's
// length, its positions and its limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// text as valid UTF-8: each sequence that is not UTF-8 (a stray byte, a
// truncated, overlong or surrogate sequence) becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

// The UTF-16 units of valid UTF-8 text.
int Utf16Length(std::string_view text);

// The byte offset in valid UTF-8 text at which its first units UTF-16 units
// end, never inside a character: a character that would be cut is left out.
std::size_t Utf8OffsetOfUnits(std::string_view text, int units);
