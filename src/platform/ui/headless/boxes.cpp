// SPDX-License-Identifier: MIT
// The boxes with no toolkit. There is nothing to show a box on and nobody to
// close it, so a box nobody records is written to standard error, as
// "TITLE: message: TEXT" or "TITLE: error: TEXT" in UTF-8, and counts as closed
// with OK at once: the program never waits, and what it would have shown is
// not lost.
#include "platform/ui/boxes.h"

#include <cstdio>

namespace {

class StandardErrorPresenter : public BoxPresenter {
public:
  void Present(const Box& box) override {
    std::fprintf(stderr, "%s: %s: %s\n", box.title.toUtf8().c_str(),
                 box.kind == BoxKind::Message ? "message" : "error", box.text.toUtf8().c_str());
  }
};

} // namespace

BoxPresenter& ToolkitBoxPresenter() {
  static StandardErrorPresenter standardError;
  return standardError;
}
