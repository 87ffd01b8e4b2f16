// SPDX-License-Identifier: MIT
// The web backend's part of the process: the browser is already running, and
// its event loop is the program's.
#pragma once

class GuardedApplication {
public:
  GuardedApplication(int&, char**) {}

  // What a program does before its window is built: nothing here.
  void StartProgram() {}
};
