// SPDX-License-Identifier: MIT
// The console on Linux: arguments are already the user's UTF-8, and standard
// output is bytes.
#include "tools/console.h"

std::vector<std::string> Utf8Arguments(int argc, char* argv[]) {
  return std::vector<std::string>(argv, argv + argc);
}

void UseStdioAsBytes() {}
