// SPDX-License-Identifier: MIT
// ToolkitProcess of a backend with no toolkit to start: headless, and the
// browser, which is already running and whose event loop is the program's.
#pragma once

class ToolkitProcess {
public:
  ToolkitProcess(int&, char**) {}

  // What a program does before its window is built: nothing here.
  void StartProgram() {}
};
