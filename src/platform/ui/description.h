// SPDX-License-Identifier: MIT
// A window description as the build writes it for the backends that have no
// designer of their own (cmake/formgen.py, from the .ui file): the values
// checked there already, every text in UTF-8, colours and character sets by
// name rather than by any system's number. Each backend turns them into its
// own at run time.
#pragma once

#include <span>

// The system colours a description may name ("clBtnFace" is BtnFace).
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
