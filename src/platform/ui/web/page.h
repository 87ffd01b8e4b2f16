// SPDX-License-Identifier: MIT
// The page's elements, as the web backend's classes use them: a small layer of
// JavaScript (page.js) over the browser's DOM, and nothing else of the browser.
// The window's elements are the page's own, written by the build; the program
// adopts them.
// Elements are named by their place in the page's list; texts cross in UTF-8.
// The page answers through one entry per event, defined by whoever listens:
//   extern "C" void DentakuPageClicked(int form, int index)   (tform.cpp)
//   extern "C" void DentakuPageBoxClosed()                    (boxes.cpp)
#pragma once

#include "platform/ui/boxes.h"
#include "platform/ui/description.h"

#include <string>
#include <string_view>

// The calls that take or make no C++ object throw nothing (the page's
// JavaScript never throws into C++): a caller holding objects calls them
// directly, not through emscripten's JavaScript wrapper for a call that may
// throw, which costs each call of the program's start a trip through it.

// The window the page was built with (pagegen.py), its frame
// found by the form's name; the page's title becomes title. A window the page
// does not hold is a fault of the build: the program stops, saying so.
int PageAdoptForm(const FormDescription& d, std::string_view title);
// The control of form named as d names it, of its class, or the program stops;
// its presses call DentakuPageClicked(form, index).
int PageAdoptControl(int form, const ControlDescription& d, int index) noexcept;
// Shows the form and gives the focus to element, unless the user has put it
// on another of the form's controls already; the presses the user made before
// then go to the form, in order.
void PageShowForm(int form, int element) noexcept;
void PageRemove(int element) noexcept;

// The text field's value. Setting it puts the cursor at its end, nothing
// selected, and keeps the user's limit at userLimit, whatever the text's
// length: the browser gives the user no room in a longer one.
void PageSetValue(int element, std::string_view utf8, int userLimit) noexcept;
std::string PageValue(int element);

// Opens the page's modal box; the page calls DentakuPageBoxClosed when the
// user closes it.
void PageOpenBox(const Box& box);
// Gives the focus back to the element that had it before the first box opened.
void PageRestoreFocus() noexcept;

// text in lower case, by the browser's rules.
std::string PageLowerCase(std::string_view text);
