// SPDX-License-Identifier: MIT
// The boxes of a backend whose toolkit cannot stop the program until the user
// closes a box (a page's dialogs, any toolkit with only asynchronous ones).
// Present() returns at once; what the program then does to the window is held
// in the queue, in order, and done once the boxes before it are closed. The
// user sees what a modal box shows: the window unchanged until OK, then
// changed. The backend refuses input to the window while Pending(), so
// nothing the user does can come between.
//
// The backend gives the queue two things: how to open a box (the queue opens
// one at a time) and what to do once the last box is closed (give the focus
// back); and tells it when the user has closed the open box (Closed()).
#pragma once

#include "platform/ui/boxes.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

class BoxQueue : public BoxPresenter {
public:
  BoxQueue(std::function<void(const Box&)> open, std::function<void()> allClosed)
      : open_(std::move(open)), allClosed_(std::move(allClosed)) {}

  // Opens box now if no box is open, else in its turn; returns at once.
  void Present(const Box& box) override;
  // The user closed the open box: what waits is done, up to the next box.
  void Closed();

  // Whether a box is open or waits to open.
  bool Pending() const { return boxOpen_ || !waiting_.empty(); }

  // When a box is pending, holds text for owner (a control) until the boxes
  // before it are closed, then calls show(text), and returns true; false, and
  // nothing held, when no box is pending.
  bool Hold(const void* owner, const std::string& text,
            std::function<void(const std::string&)> show);
  // The last text held for owner, or null.
  const std::string* Held(const void* owner) const;

private:
  struct Step {
    std::optional<Box> box; // a box to open, or else a text to show
    const void* owner = nullptr;
    std::string text;
    std::function<void(const std::string&)> show;
  };
  void GoOn();

  std::function<void(const Box&)> open_;
  std::function<void()> allClosed_;
  std::deque<Step> waiting_;
  bool boxOpen_ = false;
};
