// SPDX-License-Identifier: MIT
// DENTAKU_TEST_MAIN(TestClass): the main() of a test file, as QTEST_MAIN, but
// under the program's own guarded Qt application, whose notify() is part of
// what the platform's classes rely on.
#pragma once

#include "platform/ui/backend.h"
#include "platform/ui/tapplication.h"

#include <QTest>

#define DENTAKU_TEST_MAIN(TestClass)                                                               \
  int main(int argc, char* argv[]) {                                                               \
    ToolkitProcess application(argc, argv);                                                        \
    TestClass test;                                                                                \
    return QTest::qExec(&test, argc, argv);                                                        \
  }
