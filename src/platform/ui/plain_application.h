// SPDX-License-Identifier: MIT
// GuardedApplication of a backend with no toolkit to start: headless, and the
// browser, which is already running and whose event loop is the program's.
#pragma once

class GuardedApplication {
public:
  GuardedApplication(int&, char**) {}

  // What a program does before its window is built: nothing here.
  void StartProgram() {}
};
