// SPDX-License-Identifier: MIT
// The headless backend's part of the process: there is no toolkit to start.
#pragma once

class GuardedApplication {
public:
  GuardedApplication(int&, char**) {}

  // What a program does before its window is built: nothing here.
  void StartProgram() {}
};
