// SPDX-License-Identifier: MIT
// The command-line tools' console: arguments in, bytes out, the same on every
// system. Arguments arrive as UTF-8; what is written to standard output
// reaches it byte for byte.
#pragma once

#include <string>
#include <vector>

// The program's arguments, argv[0] included, in UTF-8. On Windows they are
// read from the wide command line: its char* arguments are in the ANSI code
// page, which loses every character that page cannot hold.
std::vector<std::string> Utf8Arguments(int argc, char* argv[]);

// Standard output and input as bytes: on Windows no "\r" is put before "\n",
// also when the output is a pipe or a file, and a batch read from standard
// input does not end at a Ctrl-Z.
void UseStdioAsBytes();
