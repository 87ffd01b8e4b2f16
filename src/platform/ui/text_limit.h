// SPDX-License-Identifier: MIT
#pragma once

// The most characters (UTF-16 units, as the systems count them) the user can
// type or paste into an edit box. The text the program sets is never cut.
inline constexpr int UserTextLimit = 32767;
