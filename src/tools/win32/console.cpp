// SPDX-License-Identifier: MIT
// The console on Windows: the arguments from the wide command line, converted
// to UTF-8; standard output, and standard input, in binary mode.
#include "tools/console.h"

#include "platform/core/win32/wide.h"

#include <windows.h>
// After windows.h, which it needs:
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

std::vector<std::string> Utf8Arguments(int argc, char* argv[]) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide)
    return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

void UseStdioAsBytes() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
  // A batch on standard input is read as bytes too, as on every other system:
  // in text mode a Ctrl-Z (byte 1A) would end it there.
  _setmode(_fileno(stdin), _O_BINARY);
}
