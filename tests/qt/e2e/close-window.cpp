// SPDX-License-Identifier: MIT
// close-window <window id>: asks a window to close as a window manager's close
// box does, with a WM_DELETE_WINDOW message, on the display in DISPLAY.
#include "support/close_request.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <window id>\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = ConnectOrExit(argv[0]);
  RequestClose(c, static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)));
  xcb_disconnect(c);
  return 0;
}
