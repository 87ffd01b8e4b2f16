// SPDX-License-Identifier: MIT
#include "platform/ui/box_queue.h"

#include <utility>

void BoxQueue::Present(const Box& box) {
  waiting_.push_back({box, nullptr, {}, {}});
  if (!boxOpen_)
    GoOn();
}

void BoxQueue::Closed() {
  boxOpen_ = false;
  GoOn();
}

bool BoxQueue::Hold(const void* owner, const std::string& text,
                    std::function<void(const std::string&)> show) {
  if (!Pending())
    return false;
  waiting_.push_back({std::nullopt, owner, text, std::move(show)});
  return true;
}

const std::string* BoxQueue::Held(const void* owner) const {
  for (auto step = waiting_.rbegin(); step != waiting_.rend(); ++step)
    if (!step->box && step->owner == owner)
      return &step->text;
  return nullptr;
}

// Does what waits, up to and including the next box to open.
void BoxQueue::GoOn() {
  while (!waiting_.empty()) {
    Step step = std::move(waiting_.front());
    waiting_.pop_front();
    if (step.box) {
      boxOpen_ = true;
      open_(*step.box);
      return;
    }
    step.show(step.text);
  }
  allClosed_();
}
