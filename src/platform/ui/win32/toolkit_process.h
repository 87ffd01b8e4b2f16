// SPDX-License-Identifier: MIT
// The Win32 backend's part of the process (defined in tapplication.cpp).
#pragma once

// Made first in main(): it registers the common controls (version 6, as the
// manifest asks) and hands the controls' accessible names to the system
// (accessibility.h). The manifest, not this, makes the process scale its own
// windows (dpi.h). The arguments are not read.
class ToolkitProcess {
public:
  ToolkitProcess(int& argc, char** argv);

  // What the program does before its window is built: nothing more here.
  void StartProgram() {}
};
