// SPDX-License-Identifier: MIT
// startup-probe <program> [argument...]: starts a window program on the X
// display in DISPLAY and prints one line,
//   mapped_ms=<exec to window mapped> painted_ms=<exec to first paint>
//   rss_kib=<resident memory once idle> cpu_ms=<processor time of the whole run>
//   exit=<the program's exit status>
// The times run from just before fork+exec to the MapNotify of the program's
// first top-level window, and to the first drawing into that window (a
// DamageNotify of the X Damage extension, which the server sends once the
// program has put its first frame into the window). The program is then left
// alone for a second and a half, its VmRSS read from /proc, and its window
// asked to close (WM_DELETE_WINDOW); a program that does not end is killed.
// The processor time (user and system, all threads) is the least disturbed by
// other work on the machine; it covers closing too.
// The probe gives up after 20 seconds without a window or a paint.
#include "support/close_request.h"

#include <xcb/damage.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// The next event, or null once the deadline has passed or the display is lost.
xcb_generic_event_t* NextEvent(xcb_connection_t* c, Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(c))
      return event;
    if (xcb_connection_has_error(c))
      return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
      return nullptr;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

struct Ending {
  int exitStatus;
  double cpuMs;
};

Ending EndProgram(xcb_connection_t* c, pid_t pid, xcb_window_t window) {
  // One close request: a program still running 20 s later is killed, and
  // its exit status says so.
  int status = 0;
  rusage usage{};
  bool ended = false;
  if (window != XCB_WINDOW_NONE) {
    RequestClose(c, window);
    for (int tick = 0; tick < 200 && !ended; ++tick) {
      ended = wait4(pid, &status, WNOHANG, &usage) == pid;
      if (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  if (!ended) {
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
  }
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// The display, with the Damage extension's first event code in damageEvent,
// told of every top-level window's creation and mapping.
struct Display {
  xcb_connection_t* connection;
  xcb_window_t root;
  uint8_t damageEvent;
};

Display ConnectWithDamageOrExit(const char* program) {
  xcb_connection_t* c = ConnectOrExit(program);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "%s: the display has no Damage extension\n", program);
    std::exit(1);
  }
  std::free(xcb_damage_query_version_reply(
      c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
  return {c, root, damage->first_event};
}

pid_t Start(char* argv[]) {
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

// The program's first top-level window, when it was mapped and when it was
// first painted; window is none if the deadline passed first, and painted
// unset if only the paint did not come.
struct FirstFrame {
  xcb_window_t window = XCB_WINDOW_NONE;
  Clock::time_point mapped{}, painted{};
};

FirstFrame WaitForFirstPaint(const Display& d, Clock::time_point deadline) {
  // Every top-level window is watched from its creation, before the program
  // can draw into it; the one mapped first is the program's window.
  std::vector<xcb_damage_damage_t> damages;
  FirstFrame frame;
  while (frame.painted == Clock::time_point{}) {
    xcb_generic_event_t* event = NextEvent(d.connection, deadline);
    if (!event)
      break;
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (create->parent == d.root && !create->override_redirect) {
        damages.push_back(xcb_generate_id(d.connection));
        xcb_damage_create(d.connection, damages.back(), create->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(d.connection);
      }
    } else if (type == XCB_MAP_NOTIFY && frame.window == XCB_WINDOW_NONE) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (map->event == d.root && !map->override_redirect) {
        frame.window = map->window;
        frame.mapped = Clock::now();
      }
    } else if (type == d.damageEvent + XCB_DAMAGE_NOTIFY && frame.window != XCB_WINDOW_NONE) {
      const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (notify->drawable == frame.window)
        frame.painted = Clock::now();
    }
    std::free(event);
  }
  for (xcb_damage_damage_t damage : damages)
    xcb_damage_destroy(d.connection, damage);
  xcb_flush(d.connection);
  return frame;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [argument...]\n", argv[0]);
    return 2;
  }
  const Display display = ConnectWithDamageOrExit(argv[0]);
  const auto start = Clock::now();
  const pid_t pid = Start(argv + 1);
  const FirstFrame frame = WaitForFirstPaint(display, start + std::chrono::seconds(20));
  if (frame.painted == Clock::time_point{}) {
    std::fprintf(stderr, "%s: no %s from %s\n", argv[0],
                 frame.window == XCB_WINDOW_NONE ? "window" : "paint", argv[1]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const long rss = ResidentKiB(pid);
  const Ending ending = EndProgram(display.connection, pid, frame.window);
  xcb_disconnect(display.connection);

  const auto ms = [start](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - start).count();
  };
  std::printf("mapped_ms=%.2f painted_ms=%.2f rss_kib=%ld cpu_ms=%.1f exit=%d\n", ms(frame.mapped),
              ms(frame.painted), rss, ending.cpuMs, ending.exitStatus);
  return 0;
}
