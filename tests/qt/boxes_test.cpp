// SPDX-License-Identifier: MIT
// The two boxes: what ShowMessage and the error box show, and the modal Qt box
// that presents them in the window.
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_box.h"
#include "platform/ui/tapplication.h"
#include "test_main.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

// Tests message and error boxes at two levels. ShowMessage and ShowErrorBox are called with a
// TApplication alive, and the boxes that reach the presenter member are compared by kind, title
// and text, so nothing opens on the screen. The other tests bypass the presenter: they build the
// Qt box with MakeQtBox, show it without blocking, wait for its window, then inspect or drive its
// widgets. The presenter lives as long as the test object, so its list is shared by the test
// functions and has to be emptied between them. The _data functions supply the rows that the
// functions of the same name fetch by column name and type.
class BoxesTest : public QObject {
  Q_OBJECT
  RecordingPresenter presenter;
private slots:
  // Qt Test calls this before each test function and again before each data row, so the checks on
  // the number of boxes count those of one row only.
  void init();
  void showMessageKeepsTheTextUnchanged();
  void errorBoxText_data();
  void errorBoxText();
  void qtBoxConfiguration_data();
  void qtBoxConfiguration();
  void qtBoxClosesOnEveryWay_data();
  void qtBoxClosesOnEveryWay();
  void qtBoxFitsTheScreen_data();
  void qtBoxFitsTheScreen();
  void shortTextLooksAsQtsOwnBox_data();
  void shortTextLooksAsQtsOwnBox();
  void qtBoxIsAnAlertToScreenReaders();
};

namespace {

// Tags, an image and a link inside an ordinary message: if the box took it for rich text, the tags
// would vanish from the plain text and the comparisons with this string would fail.
const QString markup = QString::fromUtf8(
    "'<b>x</b><img src=\"file:///etc/hostname\"><a href=\"http://127.0.0.1/\">y</a>' "
    "は浮動小数点数ではありません.");

// The rows of a test done for a message box and for an error box.
void BothKinds() {
  QTest::addColumn<bool>("error");
  QTest::newRow("message") << false;
  QTest::newRow("error") << true;
}

} // namespace

void BoxesTest::init() {
  presenter.boxes.clear();
}

void BoxesTest::showMessageKeepsTheTextUnchanged() {
  // The title comes from the program's path: folder and extension are dropped, and DENTAKU is
  // expected as Dentaku. The lower-case path in errorBoxText keeps its small first letter.
  TApplication app("C:\\Program Files\\DENTAKU.EXE");
  const AnsiString giveUp =
      AnsiString::fromUtf8("(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ");
  ShowMessage(giveUp);
  // An empty message still produces a box; it is not skipped.
  ShowMessage("");
  QCOMPARE(presenter.boxes.size(), std::size_t(2));
  QCOMPARE(presenter.boxes[0].kind, BoxKind::Message);
  QCOMPARE(presenter.boxes[0].title, AnsiString("Dentaku"));
  QCOMPARE(presenter.boxes[0].text, giveUp);
  QCOMPARE(presenter.boxes[1].text, AnsiString(""));
}

void BoxesTest::errorBoxText_data() {
  QTest::addColumn<QByteArray>("message"); // UTF-8
  QTest::addColumn<QByteArray>("shown");
  const auto row = [](const char* name, const char* message, const char* shown) {
    QTest::newRow(name) << QByteArray(message) << QByteArray(shown);
  };
  // The "." rule itself, character by character, is tabled with the
  // exceptions (tests/core/exceptions_test.cpp); here, that the box applies it.
  row("double-byte end", "0 による浮動小数点数除算", "0 による浮動小数点数除算.");
  // A message that already ends in a full stop gets no second one, while the row above gains one.
  row("ends in a full stop", "done.", "done.");
}
void BoxesTest::errorBoxText() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  TApplication app("/usr/bin/dentaku");
  ShowErrorBox(AnsiString::fromUtf8(message.toStdString()));
  QCOMPARE(presenter.boxes.size(), std::size_t(1));
  QCOMPARE(presenter.boxes[0].kind, BoxKind::Error);
  QCOMPARE(presenter.boxes[0].title, AnsiString("dentaku"));
  QCOMPARE(presenter.boxes[0].text, AnsiString::fromUtf8(shown.toStdString()));
}

void BoxesTest::qtBoxConfiguration_data() {
  BothKinds();
}
void BoxesTest::qtBoxConfiguration() {
  QFETCH(bool, error);
  const Box box{error ? BoxKind::Error : BoxKind::Message, AnsiString("Dentaku"),
                AnsiString::fromUtf8(markup.toStdString())};
  // Declared before the box so that it is destroyed after it. A QWidget deletes its children, so
  // an owner that went first would delete a box that mb still holds.
  QWidget owner;
  const auto mb = MakeQtBox(box, &owner);
  QCOMPARE(mb->Kind(), box.kind);
  QCOMPARE(mb->IconLabel() != nullptr, error);
  QCOMPARE(mb->windowTitle(), QString("Dentaku"));
  QCOMPARE(mb->Text(), markup);
  // The search is recursive, so this also rules out a button nested deeper in the box.
  QCOMPARE(mb->findChildren<QAbstractButton*>().size(), 1);
  QPushButton* ok = mb->OkButton();
  QCOMPARE(ok->text(), QString("OK"));
  QVERIFY(ok->icon().isNull());
  QVERIFY(ok->isDefault());
  QCOMPARE(mb->windowModality(), Qt::ApplicationModal);
  QCOMPARE(mb->parentWidget(), &owner); // transient for the window it belongs to

  // Its frame (fixed, a close box, nothing to minimise or maximise) is what a
  // window manager makes of the box: tests/qt/e2e/openbox.sh looks at it there.

  // Shown, the text is drawn as it is (no markup, no image, no link), and it
  // can be selected and copied.
  mb->show();
  QVERIFY(QTest::qWaitForWindowExposed(mb.get()));
  // Equal minimum and maximum sizes are what make the window impossible to resize.
  QCOMPARE(mb->minimumSize(), mb->maximumSize());
  QCOMPARE(mb->TextArea()->toPlainText(), markup);
  // Literal text is escaped in the HTML, where its bracket becomes &lt;, so "<img" could appear
  // only if a real image had been inserted.
  QVERIFY(!mb->TextArea()->toHtml().contains("<img"));
  QVERIFY(mb->TextArea()->isReadOnly());
  // The flags are compared as a whole, so link activation and editing are excluded too.
  QCOMPARE(mb->TextArea()->textInteractionFlags(),
           Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QCOMPARE(QApplication::focusWidget(), ok);
  // Emptied first, so that text left from an earlier copy cannot satisfy the check. The key then
  // goes to the box while OK has the focus and nothing is selected, and the whole text must be
  // copied.
  QApplication::clipboard()->clear();
  QTest::keyClick(mb.get(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), markup);
  mb->close();
}

void BoxesTest::qtBoxClosesOnEveryWay_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("Enter") << 0;
  QTest::newRow("Escape") << 1;
  QTest::newRow("Space on OK") << 2;
  QTest::newRow("click on OK") << 3;
  QTest::newRow("close box") << 4;
  QTest::newRow("Enter in the text") << 5;
}
void BoxesTest::qtBoxClosesOnEveryWay() {
  QFETCH(int, way);
  const auto mb = MakeQtBox({BoxKind::Message, AnsiString("t"), AnsiString("text")});
  QPushButton* ok = mb->OkButton();
  QSignalSpy clicked(ok, &QAbstractButton::clicked);
  mb->show();
  // Waits for activation, not just exposure, because keyboard focus depends on the window being
  // active.
  QVERIFY(QTest::qWaitForWindowActive(mb.get()));
  switch (way) {
  case 0:
    QTest::keyClick(mb.get(), Qt::Key_Return);
    break;
  case 1:
    QTest::keyClick(mb.get(), Qt::Key_Escape);
    break;
  case 2:
    QTest::keyClick(ok, Qt::Key_Space);
    break;
  case 3:
    QTest::mouseClick(ok, Qt::LeftButton);
    break;
  case 4:
    mb->close();
    break;
  case 5:
    // The click goes to the viewport, the child of a QTextEdit that receives its mouse events. It
    // takes the focus from OK, so Enter is then tried where a text widget could swallow it.
    QTest::mouseClick(mb->TextArea()->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), mb->TextArea());
    QTest::keyClick(mb->TextArea(), Qt::Key_Return);
    break;
  }
  QTRY_VERIFY(!mb->isVisible());
  // One click is expected for the close box and Escape as well, so these ways must go through the
  // OK button and end as Accepted, where a plain QDialog would report Rejected.
  QCOMPARE(clicked.count(), 1);
  QCOMPARE(mb->result(), int(QDialog::Accepted));
}

// Whatever the text, the box fits its screen: at most half its width, the whole
// box on the screen with the OK button centred beneath the text; a text too
// tall scrolls. Nothing of the text is lost.
void BoxesTest::qtBoxFitsTheScreen_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("scrolls");
  QTest::newRow("short") << QString::fromUtf8("0 による浮動小数点数除算.") << false;
  // 301 characters without a space: the line has to be broken inside the run, yet the result is
  // still short enough not to scroll.
  QTest::newRow("300 unbroken") << QString(300, 'a') + "." << false;
  QTest::newRow("8000 short words") << QString("a ").repeated(8000) << true;
  QTest::newRow("32767 double-byte") << QString(32767, QChar(0x3042)) << true;
  QTest::newRow("many lines") << QString("1\n").repeated(500) << true;
}
void BoxesTest::qtBoxFitsTheScreen() {
  QFETCH(QString, text);
  QFETCH(bool, scrolls);
  for (const BoxKind kind : {BoxKind::Message, BoxKind::Error}) {
    const auto mb =
        MakeQtBox({kind, AnsiString("dentaku"), AnsiString::fromUtf8(text.toStdString())});
    mb->show();
    QVERIFY(QTest::qWaitForWindowExposed(mb.get()));
    const QRect screen = mb->screen()->availableGeometry();
    const QRect box = mb->frameGeometry();
    QVERIFY2(screen.contains(box), qPrintable(QString("box %1,%2 %3x%4")
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(box.width())
                                                  .arg(box.height())));
    QVERIFY2(box.width() <= screen.width() / 2, qPrintable(QString::number(box.width())));
    // One pixel of tolerance, since centres are whole numbers and an odd difference in width
    // cannot be split evenly.
    QVERIFY(qAbs(box.center().x() - screen.center().x()) <= 1);
    // Vertical centring is required only of boxes that do not scroll; the tall ones need only lie
    // within the screen.
    if (!scrolls)
      QVERIFY(qAbs(box.center().y() - screen.center().y()) <= 1);

    QTextEdit* area = mb->TextArea();
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // Holds for the error kind too, even for texts without a final full stop: MakeQtBox adds
    // nothing, and the stop comes from ShowErrorBox before this stage.
    QCOMPARE(mb->Text(), text);
    // No line is wider than the text area: long runs are broken.
    QVERIFY(area->document()->idealWidth() <= area->viewport()->width());

    // Mapped into the box's coordinates, because a widget's own position is relative to its direct
    // parent.
    const QRect ok(mb->OkButton()->mapTo(mb.get(), QPoint(0, 0)), mb->OkButton()->size());
    QVERIFY(mb->rect().contains(ok));
    QVERIFY(mb->OkButton()->isVisible());
    QVERIFY2(qAbs(ok.center().x() - mb->rect().center().x()) <= 1,
             qPrintable(QString("OK at %1 in %2").arg(ok.center().x()).arg(mb->width())));
    // The point at the area's height is the first row beneath it, so OK may touch the text area
    // but not overlap it.
    QVERIFY(ok.top() >= area->mapTo(mb.get(), QPoint(0, area->height())).y());
    mb->close();
  }
}

// A short text is laid out as in Qt's own message box.
void BoxesTest::shortTextLooksAsQtsOwnBox_data() {
  BothKinds();
}
void BoxesTest::shortTextLooksAsQtsOwnBox() {
  QFETCH(bool, error);
  const QString text = QString::fromUtf8("(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ");
  QMessageBox qt(error ? QMessageBox::Critical : QMessageBox::NoIcon, "dentaku", text,
                 QMessageBox::Ok);
  qt.show();
  QVERIFY(QTest::qWaitForWindowExposed(&qt));
  const auto mb = MakeQtBox({error ? BoxKind::Error : BoxKind::Message, AnsiString("dentaku"),
                             AnsiString::fromUtf8(text.toStdString())});
  mb->show();
  QVERIFY(QTest::qWaitForWindowExposed(mb.get()));
  // The object name Qt gives the text label inside QMessageBox; the lookup depends on it.
  const QLabel* label = qt.findChild<QLabel*>("qt_msgbox_label");
  // Both text rectangles are relative to their own window, so where the two windows stand on the
  // screen does not matter.
  const QRect qtText(label->mapTo(&qt, QPoint(0, 0)), label->size());
  const QRect ourText(mb->TextArea()->mapTo(mb.get(), QPoint(0, 0)), mb->TextArea()->size());
  QVERIFY2(qAbs(qt.width() - mb->width()) <= 2 && qAbs(qt.height() - mb->height()) <= 2,
           qPrintable(QString("Qt %1x%2, ours %3x%4")
                          .arg(qt.width())
                          .arg(qt.height())
                          .arg(mb->width())
                          .arg(mb->height())));
  QVERIFY2(qAbs(qtText.left() - ourText.left()) <= 1,
           qPrintable(QString("text at %1, Qt's at %2").arg(ourText.left()).arg(qtText.left())));
  QVERIFY(qAbs(qtText.center().y() - ourText.center().y()) <= 2);
  QCOMPARE(mb->OkButton()->size(), qt.buttons().front()->size());
}

void BoxesTest::qtBoxIsAnAlertToScreenReaders() {
  const auto mb = MakeQtBox({BoxKind::Error, AnsiString("dentaku"), AnsiString("message.")});
  mb->show();
  QVERIFY(QTest::qWaitForWindowExposed(mb.get()));
  // Qt owns the returned interface, so it is not deleted here.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(mb.get());
  QVERIFY(a);
  QCOMPARE(a->role(), QAccessible::AlertMessage);
  QVERIFY(a->state().modal);
  // A screen reader gets the title as the name and the message as the description.
  QCOMPARE(a->text(QAccessible::Name), QString("dentaku"));
  QCOMPARE(a->text(QAccessible::Description), QString("message."));
  mb->close();
}

DENTAKU_TEST_MAIN(BoxesTest)
#include "boxes_test.moc"
