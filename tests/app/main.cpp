// SPDX-License-Identifier: MIT
// The app tests run without a display, with one toolkit for the whole run, as
// the calculator itself has.
#include "harness/windowless_calculator.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  WindowlessToolkit toolkit(argv[0]);
  return RUN_ALL_TESTS();
}
