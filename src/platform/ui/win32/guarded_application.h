// SPDX-License-Identifier: MIT
// The Win32 backend's part of the process (defined in tapplication.cpp).
#pragma once

// Made first in main(): it makes the process aware of the screen's resolution,
// so that Windows does not stretch the window's bitmap; the form scales itself
// (see TForm). The arguments are not read.
class GuardedApplication {
public:
  GuardedApplication(int& argc, char** argv);

  // What the program does before its window is built: nothing more here.
  void StartProgram() {}
};
