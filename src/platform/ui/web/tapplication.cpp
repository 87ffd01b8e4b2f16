// SPDX-License-Identifier: MIT
// The application object in the browser: the browser's event loop is the
// program's, so Run() shows the main form and leaves main() without ending
// the program (the objects main() made live on with the page).
#include "platform/ui/tapplication.h"

#include "platform/ui/web/page.h"
#include "platform/ui/web/tform.h"

#include <emscripten/emscripten.h>

#include <string>

std::string LowerCase(std::string_view text) {
  return PageLowerCase(text);
}

void TApplication::Run() {
  if (mainForm_)
    mainForm_->Show();
  emscripten_exit_with_live_runtime();
}

void TApplication::ProcessMessages() {}

// The program's name, as the page's file would be named on the desktop.
std::string ExecutablePath() {
  return "dentaku";
}
