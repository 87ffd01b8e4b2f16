// SPDX-License-Identifier: MIT
// The calculator's keys and the tokens that name them: the one table with which
// dentaku-keys, the tests, the benchmarks, the soak and the fuzz target press
// them. "0"-"9", ".", "+", "-", "×" or "*", "÷" or "/", "＝" or "=", "AC" press a
// key through the same path as a click; "text:STRING" writes STRING (UTF-8,
// converted to code page 932) into the display as the program writes it: the
// whole text replaced, never cut at the user's limit, no register changed.
#pragma once

#include "app/Unit1.h"

#include <optional>
#include <string_view>

// The seventeen keys, by what they type: 0-9 are the digit keys. The order is
// fixed: the fuzz target's inputs name keys by it.
enum CalculatorKey : int {
  KeyPoint = 10,
  KeyPlus,
  KeyMinus,
  KeyTimes,
  KeyDivide,
  KeyEquals,
  KeyClear,
  KeyCount
};

struct KeyToken {
  std::string_view token; // as the key's caption reads
  std::string_view alias; // an ASCII spelling, where the caption is not ASCII
  std::string_view word;  // for test names
  TButton* TForm1::*button;
};

inline constexpr KeyToken KeyTokens[KeyCount] = {
    {"0", {}, "0", &TForm1::Button17},       {"1", {}, "1", &TForm1::Button1},
    {"2", {}, "2", &TForm1::Button2},        {"3", {}, "3", &TForm1::Button3},
    {"4", {}, "4", &TForm1::Button4},        {"5", {}, "5", &TForm1::Button5},
    {"6", {}, "6", &TForm1::Button6},        {"7", {}, "7", &TForm1::Button7},
    {"8", {}, "8", &TForm1::Button8},        {"9", {}, "9", &TForm1::Button9},
    {".", {}, "point", &TForm1::Button15},   {"+", {}, "plus", &TForm1::Button10},
    {"-", {}, "minus", &TForm1::Button11},   {"×", "*", "times", &TForm1::Button12},
    {"÷", "/", "divide", &TForm1::Button13}, {"＝", "=", "equals", &TForm1::Button14},
    {"AC", {}, "AC", &TForm1::Button16},
};

inline constexpr std::string_view TextTokenPrefix = "text:";

// The key a token names; none for a "text:" token or an unknown one.
inline std::optional<CalculatorKey> KeyForToken(std::string_view token) {
  for (int key = 0; key < KeyCount; ++key) {
    const KeyToken& k = KeyTokens[key];
    if (token == k.token || (!k.alias.empty() && token == k.alias))
      return static_cast<CalculatorKey>(key);
  }
  return std::nullopt;
}

inline bool IsKnownToken(std::string_view token) {
  return token.starts_with(TextTokenPrefix) || KeyForToken(token).has_value();
}
