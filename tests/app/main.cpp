// SPDX-License-Identifier: MIT
// The app tests run on Qt's offscreen platform, with one application object
// for the whole run, as the calculator itself has.
#include "platform/ui/tapplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardedApplication qtApplication(argc, argv);
  TApplication application(argv[0]);
  return RUN_ALL_TESTS();
}
