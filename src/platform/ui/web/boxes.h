// SPDX-License-Identifier: MIT
// The boxes in the browser, and what waits for them. A page cannot stop the
// program until the user closes a box, so the program goes on at once, and
// what it does to the window after a box is held in a queue and done when
// the boxes before it are closed: the user sees what the desktop shows, the
// display unchanged until OK, then changed. Nothing else of the page takes
// input while a box is open, so nothing can come between.
#pragma once

#include <functional>
#include <string>

class TEdit;

// Whether a box is open or waits to open: the page's clicks are refused meanwhile,
// even a script's, which the browser's modal dialog does not stop.
bool BoxesPending();

// Whether a box is open or waits to open; if so, holds utf8 for edit until the
// boxes before it are closed, then shows it with show(utf8).
bool HoldUntilBoxesClosed(const TEdit& edit, const std::string& utf8,
                          std::function<void(const std::string&)> show);
// The last text held for edit, or null.
const std::string* HeldText(const TEdit& edit);
