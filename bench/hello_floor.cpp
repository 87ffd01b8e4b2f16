// SPDX-License-Identifier: MIT
// The floor of a command-line program's start-up: a C++ "hello", built with
// the same compiler and flags as dentaku-keys (bench/keys_startup.sh).
#include <cstdio>

int main() {
  std::puts("hello");
  return 0;
}
