// SPDX-License-Identifier: MIT
// Runs one test class, named as the first argument, under the program's own
// Qt application (its notify() is part of what is tested).
#include "platform/ui/tapplication.h"
#include "tests.h"

#include <QTest>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
  GuardedApplication app(argc, argv);
  if (argc < 2) {
    qCritical("usage: %s BindingTest|GuardTest|BoxesTest|TitleTest [Qt Test options]", argv[0]);
    return 2;
  }
  std::unique_ptr<QObject> test;
  if (!std::strcmp(argv[1], "BindingTest"))
    test = std::make_unique<BindingTest>();
  else if (!std::strcmp(argv[1], "GuardTest"))
    test = std::make_unique<GuardTest>();
  else if (!std::strcmp(argv[1], "BoxesTest"))
    test = std::make_unique<BoxesTest>();
  else if (!std::strcmp(argv[1], "TitleTest"))
    test = std::make_unique<TitleTest>();
  else {
    qCritical("no test class %s", argv[1]);
    return 2;
  }
  argv[1] = argv[0];
  return QTest::qExec(test.get(), argc - 1, argv + 1);
}
