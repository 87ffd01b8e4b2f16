// SPDX-License-Identifier: MIT
// The boxes in the browser: a page cannot stop the program until the user
// closes a box, so they go through the shared queue (box_queue.h), and the
// page takes no input while BoxesPending().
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
