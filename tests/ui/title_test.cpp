// SPDX-License-Identifier: MIT
// The application title, worked out from the executable's full path.
#include "platform/ui/backend.h"
#include "platform/ui/tapplication.h"
#include "test_main.h"
#include "testing/bytes.h"

#include <QTest>

// Checks the window title derived from an executable's path, as code page 932 bytes. Qt Test runs
// titleFromPath once for each row that titleFromPath_data adds, and the two share only the column
// names.
class TitleTest : public QObject {
  Q_OBJECT
private slots:
  void titleFromPath_data();
  void titleFromPath();
};

void TitleTest::titleFromPath_data() {
  QTest::addColumn<QByteArray>("path");  // UTF-8
  QTest::addColumn<QByteArray>("title"); // code page 932, in hex
  const auto row = [](const char* name, const char* path, const char* title) {
    QTest::newRow(name) << QByteArray(path) << QByteArray(title);
  };
  row("installed", "/usr/bin/dentaku", "64 65 6E 74 61 6B 75");                  // dentaku
  row("Windows path", "C:\\Program Files\\DENTAKU.EXE", "44 65 6E 74 61 6B 75"); // Dentaku
  row("first kept as it is", "/opt/dENTAKU", "64 65 6E 74 61 6B 75");            // dentaku
  row("cut at the first dot", "/opt/Calc.v2.tar.gz", "43 61 6C 63");             // Calc
  row("dot in a folder", "/home/a.b/CALC", "43 61 6C 63");                       // Calc
  // The last separator of either kind ends the folder, so the dot in X.Y cuts nothing; ABC.exe
  // loses its extension, then all but its first letter become small.
  row("both separators", "C:/Tools\\bin/X.Y\\ABC.exe", "41 62 63");              // Abc
  row("no folder", "Project1.exe", "50 72 6F 6A 65 63 74 31");                   // Project1
  // The first dot is also the first character, so nothing is left before it.
  row("leading dot", "/home/u/.CALC", "");
  row("empty", "", "");
  row("ends in a separator", "/usr/bin/", "");
  row("one character", "/x/Q", "51");
  // Case changes on whole two-byte characters: the first stays 82 63, while the second goes from
  // 82 64 to 82 85.
  row("full-width letters", "/x/ＤＥＮＴＡＫＵ",
      "82 63 82 85 82 8E 82 94 82 81 82 8B 82 95");             // Ｄｅｎｔａｋｕ
  row("Japanese name", "/x/電卓.EXE", "93 64 91 EC");           // 電卓
  row("no such letter in code page 932", "/x/ÉTÉ", "3F 74 3F"); // ?t?
}
void TitleTest::titleFromPath() {
  QFETCH(QByteArray, path);
  QFETCH(QByteArray, title);
  const AnsiString got = TitleFromExecutablePath(path.toStdString());
  // Compared as text, so the rows must match Hex's spacing and capital digits.
  QCOMPARE(QByteArray::fromStdString(Hex(got)), title);
}

DENTAKU_TEST_MAIN(TitleTest)
#include "title_test.moc"
