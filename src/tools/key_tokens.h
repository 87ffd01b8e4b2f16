// SPDX-License-Identifier: MIT
// The calculator's keys by name: the tokens with which dentaku-keys and the
// key-sequence tests press them. "0"-"9", ".", "+", "-", "AC", "*" or "×",
// "/" or "÷", "=" or "＝" press a key through the same path as a click;
// "text:STRING" puts STRING (UTF-8) on the display as if the user had typed
// it there, changing no register.
#pragma once

#include "app/Unit1.h"

#include <string_view>

using KeyMember = TButton* Ui::TForm1::*;

// The key a token names, or nullptr when it names none (a "text:" token
// included).
inline KeyMember KeyForToken(std::string_view token) {
  struct Key {
    std::string_view token;
    KeyMember button;
  };
  static constexpr Key keys[] = {
      {"1", &Ui::TForm1::Button1},  {"2", &Ui::TForm1::Button2},   {"3", &Ui::TForm1::Button3},
      {"4", &Ui::TForm1::Button4},  {"5", &Ui::TForm1::Button5},   {"6", &Ui::TForm1::Button6},
      {"7", &Ui::TForm1::Button7},  {"8", &Ui::TForm1::Button8},   {"9", &Ui::TForm1::Button9},
      {"0", &Ui::TForm1::Button17}, {".", &Ui::TForm1::Button15},  {"AC", &Ui::TForm1::Button16},
      {"+", &Ui::TForm1::Button10}, {"-", &Ui::TForm1::Button11},  {"*", &Ui::TForm1::Button12},
      {"×", &Ui::TForm1::Button12}, {"/", &Ui::TForm1::Button13},  {"÷", &Ui::TForm1::Button13},
      {"=", &Ui::TForm1::Button14}, {"＝", &Ui::TForm1::Button14},
  };
  for (const Key& key : keys)
    if (key.token == token)
      return key.button;
  return nullptr;
}

inline constexpr std::string_view TextTokenPrefix = "text:";

inline bool IsKnownToken(std::string_view token) {
  return token.starts_with(TextTokenPrefix) || KeyForToken(token) != nullptr;
}

// Carries out one known token on the form.
inline void PressToken(TForm1& form, std::string_view token) {
  if (token.starts_with(TextTokenPrefix))
    form.Edit1->SetText(AnsiString::fromUtf8(token.substr(TextTokenPrefix.size())));
  else
    (form.*KeyForToken(token))->Click();
}
