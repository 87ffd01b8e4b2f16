// SPDX-License-Identifier: MIT
// The boxes as modal <dialog>s of the page (alert dialogs): plain text, the
// error icon on the error box, OK focused; Escape and Enter close as OK does,
// and the focus goes back to the control that had it. A page's dialog returns
// at once, so the page's presenter is the shared queue (box_queue.h).
#include "platform/ui/web/boxes.h"

#include "platform/ui/box_queue.h"
#include "platform/ui/web/page.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace {

BoxQueue& PageBoxes() {
  static BoxQueue queue(PageOpenBox, PageRestoreFocus);
  return queue;
}

} // namespace

bool BoxesPending() {
  return PageBoxes().Pending();
}

bool HoldUntilBoxesClosed(const TEdit& edit, const std::string& utf8,
                          std::function<void(const std::string&)> show) {
  return PageBoxes().Hold(&edit, utf8, std::move(show));
}

const std::string* HeldText(const TEdit& edit) {
  return PageBoxes().Held(&edit);
}

BoxPresenter& ToolkitBoxPresenter() {
  return PageBoxes();
}

// The user closed the open box (OK, Enter or Escape).
extern "C" EMSCRIPTEN_KEEPALIVE void DentakuPageBoxClosed() {
  PageBoxes().Closed();
}
