// SPDX-License-Identifier: MIT
// The Win32 backend's part of the process (defined in tapplication.cpp).
#pragma once

// Made first in main(): the process is aware of the screen's resolution (the
// form scales itself, see TForm), and the common controls are ready. The
// arguments are not read.
class GuardedApplication {
public:
  GuardedApplication(int& argc, char** argv);
};
