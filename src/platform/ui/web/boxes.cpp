// SPDX-License-Identifier: MIT
// The boxes as modal <dialog>s of the page (alert dialogs): plain text, the
// error icon on the error box, OK focused; Escape and Enter close as OK does,
// and the focus goes back to the control that had it.
#include "platform/ui/web/boxes.h"

#include "platform/ui/boxes.h"
#include "platform/ui/web/page.h"

#include <emscripten/emscripten.h>

#include <deque>
#include <optional>
#include <utility>

namespace {

// One thing the window does in its turn: open a box, or show a text.
struct Step {
  std::optional<Box> box;
  const TEdit* edit = nullptr;
  std::string text;
  std::function<void(const std::string&)> show;
};

std::deque<Step> waiting;
bool boxOpen = false;

// Does what waits, up to and including the next box to open.
void GoOn() {
  while (!waiting.empty()) {
    Step step = std::move(waiting.front());
    waiting.pop_front();
    if (step.box) {
      boxOpen = true;
      PageOpenBox(*step.box);
      return;
    }
    step.show(step.text);
  }
  PageRestoreFocus();
}

// Opens the box in its turn; the program goes on meanwhile (see boxes.h).
class PagePresenter : public BoxPresenter {
public:
  void Present(const Box& box) override {
    waiting.push_back({box, nullptr, {}, {}});
    if (!boxOpen)
      GoOn();
  }
};

} // namespace

bool BoxesPending() {
  return boxOpen || !waiting.empty();
}

bool HoldUntilBoxesClosed(const TEdit& edit, const std::string& utf8,
                          std::function<void(const std::string&)> show) {
  if (!BoxesPending())
    return false;
  waiting.push_back({std::nullopt, &edit, utf8, std::move(show)});
  return true;
}

const std::string* HeldText(const TEdit& edit) {
  for (auto step = waiting.rbegin(); step != waiting.rend(); ++step)
    if (step->edit == &edit)
      return &step->text;
  return nullptr;
}

BoxPresenter& ToolkitBoxPresenter() {
  static PagePresenter page;
  return page;
}

// The user closed the open box (OK, Enter or Escape).
extern "C" EMSCRIPTEN_KEEPALIVE void DentakuPageBoxClosed() {
  boxOpen = false;
  GoOn();
}
