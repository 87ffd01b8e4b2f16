// SPDX-License-Identifier: MIT
// Binding by name: the form finds each handler the description names when it
// is constructed, runs the creation handler after construction, and refuses a
// description naming anything it does not have. And what the Qt Designer
// file cannot show: a positive font height, the whole cell height.
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_box.h"
#include "platform/ui/tapplication.h"
#include "test_main.h"
#include "testform.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

class BindingTest : public QObject {
  Q_OBJECT
  RecordingPresenter presenter;
private slots:
  void init();
  void clickCallsTheNamedHandlerWithTheSender();
  void creationHandlerRunsAfterConstruction();
  void faultyDescription_data();
  void faultyDescription();
  void positiveFontHeightIsTheCellHeight();
};

namespace {

// A form whose description carries the fault under test, built as
// TApplication::CreateForm builds forms.
struct FaultyForm : TestForm {
  explicit FaultyForm(TComponent* owner) : TestForm(owner, pendingEdit) {}
  static inline std::function<void(TestForm::Changed&)> pendingEdit;
};

} // namespace

void BindingTest::init() {
  presenter.boxes.clear();
}

void BindingTest::clickCallsTheNamedHandlerWithTheSender() {
  TApplication app("/usr/bin/test");
  TestForm form;
  QTest::mouseClick(form.Plain, Qt::LeftButton);
  form.Unbound->click();
  form.Plain->Click();
  QCOMPARE(form.calls, (std::vector<QByteArray>{"PlainClick:Plain", "PlainClick:Plain"}));
}

void BindingTest::creationHandlerRunsAfterConstruction() {
  TApplication app("/usr/bin/test");
  TestForm* form = nullptr;
  app.CreateForm(form);
  QVERIFY(form);
  QCOMPARE(form->calls, std::vector<QByteArray>{"Created:TestForm"});
  QCOMPARE(form->createdDisplayLength, 0);
  QCOMPARE(app.MainForm(), form);
  QCOMPARE(form->pos(), QPoint(10, 20));
  // The controls are the window's own children, and the window is shown only
  // when the loop starts.
  QCOMPARE(form->Plain->parentWidget(), form);
  QVERIFY(!form->isVisible());
}

void BindingTest::faultyDescription_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QByteArray>("handler");
  QTest::addColumn<QString>("named"); // what the fault's message must name
  QTest::newRow("missing click handler") << "Plain" << QByteArray("NoSuchClick") << "NoSuchClick";
  QTest::newRow("missing creation handler") << "TestForm" << QByteArray("FormCreat") << "FormCreat";
  // The rules of the description itself (a click on an edit box, system
  // colours, character sets, ...) are checked when it is built: tests/formgen.
}
void BindingTest::faultyDescription() {
  QFETCH(QString, control);
  QFETCH(QByteArray, handler);
  QFETCH(QString, named);
  TApplication app("/usr/bin/test");
  const auto edit = [&](TestForm::Changed& d) {
    if (control == "TestForm")
      d.form.onCreate = handler.constData();
    for (ControlDescription& c : d.controls)
      if (control == QLatin1String(c.name))
        c.onClick = handler.constData();
  };
  // Constructing the form throws, naming the fault.
  try {
    TestForm form(nullptr, edit);
    QFAIL("a faulty description was accepted");
  } catch (const std::logic_error& e) {
    QVERIFY2(QString::fromUtf8(e.what()).contains(named), e.what());
  }
  // At start-up: the form reference is null again, and the guard around
  // start-up shows the fault in the error box.
  FaultyForm::pendingEdit = edit;
  FaultyForm* form = reinterpret_cast<FaultyForm*>(&app); // anything but null
  bool shown = false;
  app.Guard([&] {
    app.CreateForm(form);
    shown = true;
  });
  QVERIFY(!shown);
  QCOMPARE(form, nullptr);
  QCOMPARE(app.MainForm(), nullptr);
  QCOMPARE(presenter.boxes.size(), std::size_t(1));
  QCOMPARE(presenter.boxes[0].kind, BoxKind::Error);
  QCOMPARE(presenter.boxes[0].title, AnsiString("test"));
  QVERIFY(QString::fromStdString(presenter.boxes[0].text.toUtf8()).contains(named));
}

// The face is the one the window inherits, sized so that its ascent and
// descent together are the height (its em size is less).
void BindingTest::positiveFontHeightIsTheCellHeight() {
  for (const int height : {20, 40}) {
    TestForm form(nullptr, [height](TestForm::Changed& d) { d.form.fontHeight = height; });
    const QFontMetricsF metrics(form.font());
    QVERIFY2(qAbs(metrics.height() - height) <= 1.0,
             qPrintable(QString("cell %1 for %2").arg(metrics.height()).arg(height)));
    QVERIFY(form.font().pixelSize() < height);
  }
}

DENTAKU_TEST_MAIN(BindingTest)
#include "binding_test.moc"
