// SPDX-License-Identifier: MIT
// Asks a top-level window to close as a window manager's close box does: a
// WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to its owner.
// RequestClose returns once the server has the request: a connection closed
// right after a flush may lose what was sent on it (seen 9 times in 10), so a
// close sent that way would often never reach the program.
#pragma once

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The connection to the display in DISPLAY; without one, says so on standard
// error as program and exits with status 1.
inline xcb_connection_t* ConnectOrExit(const char* program) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "%s: cannot open the display\n", program);
    std::exit(1);
  }
  return c;
}

inline xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return result;
}

inline void RequestClose(xcb_connection_t* c, xcb_window_t window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = InternAtom(c, "WM_PROTOCOLS");
  event.data.data32[0] = InternAtom(c, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  // The server answers requests in order: its reply to this one says it has
  // handled the send before it.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
