// SPDX-License-Identifier: MIT
// startup-probe <program> [argument...]: starts a window program on the X
// display in DISPLAY and prints one line,
//   shown_ms=<from exec to its window being mapped> rss_kib=<resident memory once idle>
// The time runs from just before fork+exec to the MapNotify of the program's
// first top-level window. The program is then left alone for a second and a
// half, its VmRSS read from /proc, and its window asked to close (WM_DELETE_WINDOW).
#include "tools/close_request.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [argument...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  xcb_window_t window = XCB_WINDOW_NONE;
  while (window == XCB_WINDOW_NONE) {
    xcb_generic_event_t* event = xcb_wait_for_event(c);
    if (!event) {
      std::fprintf(stderr, "%s: lost the display\n", argv[0]);
      kill(pid, SIGKILL);
      return 1;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (map->event == root && !map->override_redirect)
        window = map->window;
    }
    std::free(event);
  }
  const auto shown = std::chrono::steady_clock::now();

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const long rss = residentKiB(pid);

  // Xvfb without a window manager can lose a close message on a loaded
  // machine, so it is sent again, and a program that never ends is killed.
  int status = 0;
  bool ended = false;
  for (int attempt = 0; attempt < 8 && !ended; ++attempt) {
    RequestClose(c, window);
    for (int tick = 0; tick < 50 && !ended; ++tick) {
      ended = waitpid(pid, &status, WNOHANG) == pid;
      if (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  xcb_disconnect(c);

  std::printf("shown_ms=%.1f rss_kib=%ld exit=%d\n",
              std::chrono::duration<double, std::milli>(shown - start).count(), rss,
              WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
