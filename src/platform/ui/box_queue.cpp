// SPDX-License-Identifier: MIT
#include "platform/ui/box_queue.h"

#include <utility>

// Works through one queue of boxes and held steps in arrival order. GoOn stops at each box it
// opens, and Closed resumes it from there.
void BoxQueue::Present(const Box& box) {
  waiting_.push_back({box, {}});
  if (!boxOpen_)
    GoOn();
}

void BoxQueue::Closed() {
  boxOpen_ = false;
  GoOn();
}

bool BoxQueue::Hold(std::function<void()> step) {
  if (!Pending())
    return false;
  waiting_.push_back({std::nullopt, std::move(step)});
  return true;
}

// Does what waits, up to and including the next box to open.
void BoxQueue::GoOn() {
  while (!waiting_.empty()) {
    Step step = std::move(waiting_.front());
    waiting_.pop_front();
    if (step.box) {
      // Set before open_, so that a Closed() called from within it is not overwritten.
      boxOpen_ = true;
      open_(*step.box);
      return;
    }
    step.step();
  }
  allClosed_();
}

void HeldText::Set(BoxQueue& queue, std::string text,
                   std::function<void(const std::string&)> show) {
  const bool held = queue.Hold([this, text, show] {
    // With two texts held, showing the first leaves waiting_ at 1, so Held() still gives the
    // second.
    if (--waiting_ == 0)
      last_.clear();
    show(text);
  });
  if (!held) {
    show(text);
    return;
  }
  last_ = std::move(text);
  ++waiting_;
}
