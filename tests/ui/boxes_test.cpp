// SPDX-License-Identifier: MIT
// The two boxes: what ShowMessage and the error box show, and the modal Qt box
// that presents them in the window.
#include "platform/ui/boxes.h"
#include "platform/ui/tapplication.h"
#include "test_main.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// Checks boxes at two levels. The first tests call ShowMessage or ShowErrorBox under a local
// TApplication and compare the kind, title and text that end up in the shared presenter's list, so
// no window is needed. The others pass a Box straight to MakeQtBox and examine the real
// QMessageBox, shown without blocking so that the test can send it keys and clicks. Slots ending
// in _data fill the table for the slot of the same name, which Qt Test then runs once per row.
class BoxesTest : public QObject {
  Q_OBJECT
  RecordingPresenter presenter;
private slots:
  void init();
  void showMessageKeepsTheTextUnchanged();
  void errorBoxText_data();
  void errorBoxText();
  void qtBoxConfiguration_data();
  void qtBoxConfiguration();
  void qtBoxClosesOnEveryWay_data();
  void qtBoxClosesOnEveryWay();
  void longTextWrapsAtHalfTheScreen();
};

namespace {

// Holds a tag, an image and a link, so a label that guessed the format would take it for rich
// text; only a forced plain-text format shows it literally.
const QString markup = QString::fromUtf8(
    "'<b>x</b><img src=\"file:///etc/hostname\"><a href=\"http://127.0.0.1/\">y</a>' "
    "は浮動小数点数ではありません.");

// Finds the label by the object name Qt gives it inside QMessageBox; the result is null if no
// child has that name.
QLabel* textLabel(QMessageBox& box) {
  return box.findChild<QLabel*>("qt_msgbox_label");
}

} // namespace

// Qt Test calls this before each test function and each data row. The presenter outlives them all,
// so without the clearing the size checks would count boxes from earlier rows.
void BoxesTest::init() {
  presenter.boxes.clear();
}

void BoxesTest::showMessageKeepsTheTextUnchanged() {
  TApplication app("C:\\Program Files\\DENTAKU.EXE");
  const AnsiString giveUp =
      AnsiString::fromUtf8("(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ");
  ShowMessage(giveUp);
  // An empty text still opens a box, hence the count of two below.
  ShowMessage("");
  QCOMPARE(presenter.boxes.size(), std::size_t(2));
  QCOMPARE(presenter.boxes[0].kind, BoxKind::Message);
  // The title comes from the program's path without directory and extension: DENTAKU.EXE gives
  // "Dentaku", while /usr/bin/dentaku in errorBoxText stays "dentaku".
  QCOMPARE(presenter.boxes[0].title, AnsiString("Dentaku"));
  QCOMPARE(presenter.boxes[0].text, giveUp);
  QCOMPARE(presenter.boxes[1].text, AnsiString(""));
}

// The rows fit one rule: a full stop is added when the last byte is above '.' (0x2E). So "a/"
// (0x2F) gains one, "minus-" (0x2D) does not, and an empty message stays empty.
void BoxesTest::errorBoxText_data() {
  QTest::addColumn<QByteArray>("message"); // UTF-8
  QTest::addColumn<QByteArray>("shown");
  const auto row = [](const char* name, const char* message, const char* shown) {
    QTest::newRow(name) << QByteArray(message) << QByteArray(shown);
  };
  row("double-byte end", "0 による浮動小数点数除算", "0 による浮動小数点数除算.");
  row("ends in a full stop", "done.", "done.");
  row("ends in !", "stop!", "stop!");
  row("ends in a space", "gap ", "gap ");
  row("ends in -", "minus-", "minus-");
  row("ends in / (above .)", "a/", "a/.");
  row("ends in a letter", "abc", "abc.");
  row("single-byte katakana end", "ｱｲ", "ｱｲ.");
  row("empty", "", "");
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
  QTest::addColumn<bool>("error");
  QTest::newRow("message") << false;
  QTest::newRow("error") << true;
}
void BoxesTest::qtBoxConfiguration() {
  QFETCH(bool, error);
  const Box box{error ? BoxKind::Error : BoxKind::Message, AnsiString("Dentaku"),
                AnsiString::fromUtf8(markup.toStdString())};
  const auto mb = MakeQtBox(box);
  QCOMPARE(mb->icon(), error ? QMessageBox::Critical : QMessageBox::NoIcon);
  QCOMPARE(mb->windowTitle(), QString("Dentaku"));
  QCOMPARE(mb->text(), markup);
  QCOMPARE(mb->textFormat(), Qt::PlainText);
  QVERIFY(mb->informativeText().isEmpty() && mb->detailedText().isEmpty());
  QCOMPARE(mb->buttons().size(), 1);
  QAbstractButton* ok = mb->buttons().front();
  QCOMPARE(ok->text(), QString("OK"));
  QVERIFY(ok->icon().isNull());
  QCOMPARE(mb->defaultButton(), ok);
  // Escape and the close box both depend on this button; QMessageBox ignores them when it has no
  // escape button.
  QCOMPARE(mb->escapeButton(), ok);
  QCOMPARE(mb->windowModality(), Qt::ApplicationModal);
  QCOMPARE(mb->parentWidget(), nullptr); // centred on the screen, not on a window

  // Shown, the text is drawn as it is: no markup, no image, no link.
  mb->show();
  QVERIFY(QTest::qWaitForWindowExposed(mb.get()));
  QLabel* label = textLabel(*mb);
  QVERIFY(label);
  QCOMPARE(label->textFormat(), Qt::PlainText);
  QCOMPARE(label->text(), markup);
  mb->close();
}

void BoxesTest::qtBoxClosesOnEveryWay_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("Enter") << 0;
  QTest::newRow("Escape") << 1;
  QTest::newRow("Space on OK") << 2;
  QTest::newRow("click on OK") << 3;
  QTest::newRow("close box") << 4;
}
void BoxesTest::qtBoxClosesOnEveryWay() {
  QFETCH(int, way);
  const auto mb = MakeQtBox({BoxKind::Message, AnsiString("t"), AnsiString("text")});
  QAbstractButton* ok = mb->buttons().front();
  mb->show();
  QVERIFY(QTest::qWaitForWindowActive(mb.get()));
  switch (way) {
  case 0:
    QTest::keyClick(mb.get(), Qt::Key_Return);
    break;
  case 1:
    QTest::keyClick(mb.get(), Qt::Key_Escape);
    break;
  case 2:
    // Sent to the button itself, since Space presses whichever button has the focus.
    QTest::keyClick(ok, Qt::Key_Space);
    break;
  case 3:
    QTest::mouseClick(ok, Qt::LeftButton);
    break;
  case 4:
    mb->close();
    break;
  }
  // Polls while events are processed, so a box that closes a little later still passes.
  QTRY_VERIFY(!mb->isVisible());
  // Closing the window counts as clicking the escape button, so even way 4 reports OK.
  QCOMPARE(mb->clickedButton(), ok);
}

void BoxesTest::longTextWrapsAtHalfTheScreen() {
  QString text;
  // Forty copies of eight characters make 320, with a space in each where the line can break.
  for (int i = 0; i < 40; ++i)
    text += QString::fromUtf8("しゃーねーなー ");
  const auto mb =
      MakeQtBox({BoxKind::Message, AnsiString("t"), AnsiString::fromUtf8(text.toStdString())});
  mb->show();
  QVERIFY(QTest::qWaitForWindowExposed(mb.get()));
  const QRect screen = mb->screen()->availableGeometry();
  QVERIFY(textLabel(*mb)->wordWrap());
  QVERIFY2(mb->width() <= screen.width() / 2, qPrintable(QString::number(mb->width())));
  QVERIFY(mb->height() > 3 * mb->fontMetrics().height()); // several lines
  // Measured with the window frame; the horizontal and vertical offsets together may be 4 pixels,
  // which leaves room for rounding.
  QVERIFY((mb->frameGeometry().center() - screen.center()).manhattanLength() <= 4);
}

DENTAKU_TEST_MAIN(BoxesTest)
#include "boxes_test.moc"
