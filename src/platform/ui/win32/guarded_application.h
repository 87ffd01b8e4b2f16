// SPDX-License-Identifier: MIT
// The Win32 backend's part of the process (defined in tapplication.cpp).
#pragma once

// Made first in main(): it registers the common controls (version 6, as the
// manifest asks) and hands the controls' accessible names to the system
// (accessibility.h). The manifest, not this, makes the process scale its own
// windows (dpi.h). The arguments are not read.
class GuardedApplication {
public:
  GuardedApplication(int& argc, char** argv);
};
