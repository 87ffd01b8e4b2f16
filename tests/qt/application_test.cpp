// SPDX-License-Identifier: MIT
// The program's Qt application as the program starts it, here with a command
// line full of Qt's own options: none of them may take effect, and Qt speaks
// Japanese whatever the locale.
#include "app/Unit1.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_box.h"
#include "platform/ui/tapplication.h"

#include <QMenu>
#include <QTest>

#include <memory>

class ApplicationTest : public QObject {
  Q_OBJECT
  RecordingPresenter boxes;

private slots:
  void commandLineIsIgnored() {
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight); // -reverse
    TApplication application("/usr/bin/dentaku");
    Application->CreateForm(Form1);
    std::unique_ptr<TForm1> form(Form1);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), QString("Form1"));             // -qwindowtitle
    QCOMPARE(form->windowHandle()->title(), QString("Form1"));   // -qwindowtitle
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(447, 128)); // -geometry, -qwindowgeometry
    QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
    Form1 = nullptr;
  }

  // The display's context menu, drawn by Qt, is in Japanese even in the C locale.
  void toolkitSpeaksJapanese() {
    QVERIFY(static_cast<ToolkitProcess*>(qApp)->SpeaksJapanese());
    TEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    QCOMPARE(menu->actions().front()->text().section(u'\t', 0, 0),
             QString::fromUtf8("元に戻す(&U)"));
  }
};

int main(int, char* argv[]) {
  qputenv("LANG", "C");
  qputenv("LC_ALL", "C");
  const char* qtOptions[] = {
      "-reverse",         "-qwindowtitle", "Hello",  "-geometry", "200x150+10+10",
      "-qwindowgeometry", "200x150+10+10", "-style", "windows",   nullptr};
  std::vector<char*> args{argv[0]};
  for (const char* option : qtOptions)
    args.push_back(const_cast<char*>(option));
  int argc = static_cast<int>(args.size()) - 1;
  ToolkitProcess app(argc, args.data());
  ApplicationTest test;
  char* testArgv[] = {argv[0], nullptr};
  return QTest::qExec(&test, 1, testArgv);
}

#include "application_test.moc"
