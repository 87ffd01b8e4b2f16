// SPDX-License-Identifier: MIT
// The boxes as modal <dialog>s of the page (alert dialogs): plain text, the
// error icon on the error box, OK focused; Escape and Enter close as OK does,
// and the focus goes back to the control that had it. A page's dialog returns
// at once, so the page's presenter is the shared queue (box_queue.h): the page
// gives it only its dialog.
#include "platform/ui/box_queue.h"
#include "platform/ui/web/page.h"

#include <emscripten/emscripten.h>

void OpenQueuedBox(const Box& box) {
  PageOpenBox(box);
}

void AllQueuedBoxesClosed() {
  PageRestoreFocus();
}

BoxPresenter& ToolkitBoxPresenter() {
  return QueuedBoxes();
}

// The user closed the open box (OK, Enter or Escape).
extern "C" EMSCRIPTEN_KEEPALIVE void DentakuPageBoxClosed() {
  QueuedBoxes().Closed();
}
