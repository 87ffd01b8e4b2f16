// SPDX-License-Identifier: MIT
// The boxes of a backend whose toolkit cannot stop the program until the user
// closes a box (a page's dialogs, any toolkit with only asynchronous ones).
// Present() returns at once; what the program then does to the window is held
// in the queue, in order, and done once the boxes before it are closed. The
// user sees what a modal box shows: the window unchanged until OK, then
// changed. Nothing the user does reaches the window while Pending(), so
// nothing can come between.
//
// Such a backend declares it once, after its TForm:
//   template <> inline constexpr bool BoxesReturnAtOnce<TForm> = true;
// gives the queue how to open a box (OpenQueuedBox: the queue opens one at a
// time) and what to do once the last box is closed (AllQueuedBoxesClosed: give
// the focus back), tells it when the user has closed the open box
// (QueuedBoxes().Closed()), and has QueuedBoxes() as its ToolkitBoxPresenter.
// The shared code does the rest: the form refuses the user's clicks while a
// box is pending (DescribedForm::UserClickedAt), and the display keeps the
// text the program sets meanwhile in a HeldText, which its Text() reads.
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

  // When a box is pending, keeps step until the boxes before it are closed,
  // then does it, and returns true; false, and nothing kept, when no box is
  // pending.
  bool Hold(std::function<void()> step);

private:
  struct Step {
    std::optional<Box> box; // a box to open, or else a step to do
    std::function<void()> step;
  };
  void GoOn();

  std::function<void(const Box&)> open_;
  std::function<void()> allClosed_;
  std::deque<Step> waiting_;
  bool boxOpen_ = false;
};

// A control's text while boxes are pending: Set shows text at once when no
// box is, else holds it in queue until the boxes before it are closed, then
// shows it; Held() is the last text held and not yet shown, or null. The
// control must outlive what it holds.
class HeldText {
public:
  void Set(BoxQueue& queue, std::string text, std::function<void(const std::string&)> show);
  const std::string* Held() const { return waiting_ > 0 ? &last_ : nullptr; }

private:
  std::string last_;
  int waiting_ = 0;
};

// Whether the backend of Form has boxes that return at once (see above).
template <class Form>
inline constexpr bool BoxesReturnAtOnce = false;

// The backend's part of the queue, for a backend whose boxes return at once.
void OpenQueuedBox(const Box& box);
void AllQueuedBoxesClosed();

// The process's box queue, for a backend whose boxes return at once.
inline BoxQueue& QueuedBoxes() {
  static BoxQueue queue(OpenQueuedBox, AllQueuedBoxesClosed);
  return queue;
}
