// SPDX-License-Identifier: MIT
// The application object in the browser: the browser's event loop is the
// program's, so Run() shows the main form and leaves main() without ending
// the program (the objects main() made live on with the page).
#include "platform/ui/tapplication.h"

#include "platform/ui/web/page.h"
#include "platform/ui/web/tform.h"

#include <emscripten/emscripten.h>

#include <string>

// The page's lower case keeps a text's first character as it is: given one of
// ours ("a") before text, it lowers the whole of text.
std::string LowerCase(std::string_view text) {
  return PageLowerCaseAfterFirst("a" + std::string(text)).substr(1);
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
