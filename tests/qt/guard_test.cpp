// SPDX-License-Identifier: MIT
// The one guard: an exception escaping a handler, or any event handler of the
// program, is shown in the error box after the handler has been abandoned, and
// the loop goes on with whatever the handler had changed left changed.
#include "platform/core/exceptions.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_box.h"
#include "platform/ui/tapplication.h"
#include "test_main.h"
#include "testform.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <stdexcept>

class GuardTest : public QObject {
  Q_OBJECT
  RecordingPresenter presenter;
private slots:
  void init();
  void cleanup();
  void escapedExceptionIsShownAndTheLoopGoesOn_data();
  void escapedExceptionIsShownAndTheLoopGoesOn();
  void creationHandlerFailureStillShowsTheWindow();
  void exceptionFromAnEventHandlerNeverCrossesTheLoop();
};

namespace {

// A widget of the program whose own Qt event handler fails.
class FailingWidget : public QWidget {
public:
  int keys = 0;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    ++keys;
    if (e->key() == Qt::Key_X)
      throw EConvertError::NotAFloat("x");
  }
};

} // namespace

void GuardTest::init() {
  presenter.boxes.clear();
}
void GuardTest::cleanup() {
  TestForm::creationFailure = nullptr;
}

void GuardTest::escapedExceptionIsShownAndTheLoopGoesOn_data() {
  QTest::addColumn<std::function<void()>>("failure");
  QTest::addColumn<bool>("boxShown");
  QTest::addColumn<QString>("text"); // as the error box shows it
  QTest::newRow("conversion error")
      << std::function<void()>([] { throw EConvertError::NotAFloat("<b>1..2</b>"); }) << true
      << QString::fromUtf8("'<b>1..2</b>' は浮動小数点数ではありません.");
  QTest::newRow("zero divide") << std::function<void()>([] { throw EZeroDivide(); }) << true
                               << QString::fromUtf8("0 による浮動小数点数除算.");
  QTest::newRow("message ending in !")
      << std::function<void()>([] { throw Exception("stop!"); }) << true << QString("stop!");
  QTest::newRow("silent abort") << std::function<void()>([] { throw EAbort(); }) << false
                                << QString();
  QTest::newRow("not of the platform's family")
      << std::function<void()>([] { throw std::runtime_error("lost"); }) << true
      << QString("lost.");
}
void GuardTest::escapedExceptionIsShownAndTheLoopGoesOn() {
  QFETCH(std::function<void()>, failure);
  QFETCH(bool, boxShown);
  QFETCH(QString, text);
  TApplication app("/opt/calc/Dentaku.exe");
  TestForm form;
  form.failure = failure;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  // Both clicks arrive through the running loop: the second one is handled
  // after the first one's handler failed.
  QEventLoop loop;
  QTimer::singleShot(0, &form, [&] { QTest::mouseClick(form.Failing, Qt::LeftButton); });
  QTimer::singleShot(0, &form, [&] { QTest::mouseClick(form.Plain, Qt::LeftButton); });
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();

  QCOMPARE(form.calls, (std::vector<QByteArray>{"FailingClick:Failing", "PlainClick:Plain"}));
  QCOMPARE(form.Edit1->text(), QString("changed before the fault"));
  QCOMPARE(presenter.boxes.size(), std::size_t(boxShown ? 1 : 0));
  if (boxShown) {
    QCOMPARE(presenter.boxes[0].kind, BoxKind::Error);
    QCOMPARE(presenter.boxes[0].title, AnsiString("Dentaku"));
    QCOMPARE(QString::fromStdString(presenter.boxes[0].text.toUtf8()), text);
  }
}

void GuardTest::creationHandlerFailureStillShowsTheWindow() {
  TApplication app("/usr/bin/test");
  TestForm::creationFailure = [] { throw EInvalidOp(); };
  TestForm* form = nullptr;
  app.CreateForm(form);
  QVERIFY(form);
  QCOMPARE(app.MainForm(), form);
  QCOMPARE(presenter.boxes.size(), std::size_t(1));
  QCOMPARE(presenter.boxes[0].text, AnsiString::fromUtf8("不正な浮動小数点数演算命令."));
  bool wasShown = false;
  QTimer::singleShot(0, form, [&] {
    wasShown = form->isVisible();
    form->close(); // the last window closing ends the loop
  });
  app.Run();
  QVERIFY(wasShown);
}

void GuardTest::exceptionFromAnEventHandlerNeverCrossesTheLoop() {
  TApplication app("/usr/bin/test");
  FailingWidget widget;
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, "x"));
  QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Y, {}, "y"));
  // A callback of the loop itself failing is caught the same way.
  QTimer::singleShot(0, &widget, [] { throw EOverflow(); });
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
  QCOMPARE(widget.keys, 2);
  QCOMPARE(presenter.boxes.size(), std::size_t(2));
  QCOMPARE(presenter.boxes[0].text, AnsiString::fromUtf8("'x' は浮動小数点数ではありません."));
  QCOMPARE(presenter.boxes[1].text, AnsiString::fromUtf8("浮動小数点数のオーバーフロー."));
}

DENTAKU_TEST_MAIN(GuardTest)
#include "guard_test.moc"
