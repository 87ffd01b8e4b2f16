// SPDX-License-Identifier: MIT
// A window description as the build writes it for every backend
// (cmake/formgen.py, from the .ui file): the values checked there already,
// every text in UTF-8, colours and character sets by name rather than by any
// system's number. Each backend turns them into its own at run time.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

// The system colours a description may name ("clBtnFace" is BtnFace). Each
// backend shows each as its toolkit's colour of that name, from a table of
// its own in this order (SystemColorCount entries), and names nothing else.
enum class SystemColor {
  BtnFace,
  BtnText,
  Window,
  WindowText,
  Highlight,
  HighlightText,
  InfoBk,
  InfoText,
  WindowFrame
};

// The description's name of each system colour, in SystemColor's order. The
// build reads its list of the names a description may give from here
// (cmake/formgen.py).
inline constexpr std::string_view SystemColorNames[] = {
    "clBtnFace",       "clBtnText", "clWindow",   "clWindowText",  "clHighlight",
    "clHighlightText", "clInfoBk",  "clInfoText", "clWindowFrame",
};
inline constexpr std::size_t SystemColorCount = std::size(SystemColorNames);
static_assert(SystemColorCount == static_cast<std::size_t>(SystemColor::WindowFrame) + 1);

// The colour a description's name stands for; none for a name the build
// refuses (it never reaches a window).
inline std::optional<SystemColor> SystemColorNamed(std::string_view name) {
  for (std::size_t i = 0; i < SystemColorCount; ++i)
    if (SystemColorNames[i] == name)
      return static_cast<SystemColor>(i);
  return std::nullopt;
}

// The character sets a description may name ("SHIFTJIS_CHARSET" is ShiftJis).
enum class Charset { Default, Ansi, ShiftJis };

enum class ControlClass { Edit, Button };

// One control as the description gives it.
struct ControlDescription {
  ControlClass controlClass;
  const char* name;
  const char* caption;
  int left, top, width, height;
  const char* onClick; // the click handler's name, or nullptr
  const char* accessibleName;
  const char* accessibleDescription;
};

// The window as the description gives it.
struct FormDescription {
  const char* name;
  const char* caption;
  int left, top;     // outer top left corner on the screen
  int width, height; // outer size, frame and title bar included
  SystemColor color;
  const char* fontFace;
  int fontHeight; // never 0; negative: the character height without internal leading
  Charset fontCharset;
  SystemColor fontColor;
  int pixelsPerInch;
  const char* onCreate;
  std::span<const ControlDescription> controls; // in tab order
};
