// SPDX-License-Identifier: MIT
// The calculator's window as its description builds it: the values of the
// window and of its 18 controls, the handler names, the tab order, and how the
// keyboard and the mouse move the focus and press the keys.
#include "app/Unit1.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_box.h"
#include "platform/ui/tapplication.h"
#include "test_main.h"
#include "testing/bytes.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// The code page 932 bytes of a UTF-8 text, in hexadecimal.
QByteArray Cp932Hex(const QString& text) {
  return QByteArray::fromStdString(Hex(AnsiString::fromUtf8(text.toStdString())));
}

QList<TButton*> Keys(TForm1* form) {
  return {form->Button1,  form->Button2,  form->Button3,  form->Button4,  form->Button5,
          form->Button6,  form->Button7,  form->Button8,  form->Button9,  form->Button10,
          form->Button11, form->Button12, form->Button13, form->Button14, form->Button15,
          form->Button16, form->Button17};
}

// The place of the control called name as the description gives it (the
// generated description, read from Unit1.ui).
QRect Described(const QString& name) {
  for (const ControlDescription& c : Ui::TForm1::ControlDescriptions)
    if (name == QLatin1String(c.name))
      return {c.left, c.top, c.width, c.height};
  return {};
}

} // namespace

class WindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TApplication> app;
  RecordingPresenter presenter;
  TForm1* form = nullptr;

  // Shows the window and waits until it is the active window, as the loop's
  // start does.
  void ShowActive() {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
  }

  // Every key's clicked signal, to tell whether a keystroke pressed any key.
  std::vector<std::unique_ptr<QSignalSpy>> SpyOnAllKeys() {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (TButton* key : Keys(form))
      spies.push_back(std::make_unique<QSignalSpy>(key, &QAbstractButton::clicked));
    return spies;
  }
  static qsizetype Pressed(const std::vector<std::unique_ptr<QSignalSpy>>& spies) {
    qsizetype n = 0;
    for (const auto& spy : spies)
      n += spy->count();
    return n;
  }

private slots:
  void initTestCase() { app = std::make_unique<TApplication>("/usr/bin/dentaku"); }
  void cleanupTestCase() { app.reset(); }
  void init() {
    presenter.boxes.clear();
    Application->CreateForm(Form1);
    form = Form1;
  }
  void cleanup() {
    delete form;
    form = Form1 = nullptr;
  }

  void windowValues() {
    QCOMPARE(form->windowTitle(), QString("Form1"));
    QCOMPARE(form->pos(), QPoint(447, 128));
    QCOMPARE(form->OuterSize(), QSize(280, 332));
    QCOMPARE(form->size(), QSize(280, 332)); // no frame known before the window is shown
    QCOMPARE(form->backgroundRole(), QPalette::Button);
    QVERIFY(form->autoFillBackground());
    QCOMPARE(form->foregroundRole(), QPalette::WindowText);
    QCOMPARE(form->windowState(), Qt::WindowNoState);
    QVERIFY(form->windowFlags() & Qt::WindowMinMaxButtonsHint);

    const QFont font = form->font();
    QCOMPARE(font.family(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    QCOMPARE(Cp932Hex(font.family()), QByteArray("82 6C 82 72 20 82 6F 83 53 83 56 83 62 83 4E"));
    QCOMPARE(font.pixelSize(), 12);
    QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
    // No control sets a font or colour of its own: all 18 draw in the window's.
    QList<QWidget*> controls{form->Edit1};
    for (TButton* key : Keys(form))
      controls << key;
    for (QWidget* control : controls) {
      QVERIFY2(!control->testAttribute(Qt::WA_SetFont), qPrintable(control->objectName()));
      QVERIFY2(!control->testAttribute(Qt::WA_SetPalette), qPrintable(control->objectName()));
      QCOMPARE(control->font(), font);
    }
  }

  // The face that draws the text: the described one where installed, else
  // Debian's face of the same metrics.
  void fontSubstitute() {
    const QString described = QString::fromUtf8("ＭＳ Ｐゴシック");
    if (QFontDatabase::families().contains(described))
      QSKIP("the described face itself is installed");
    if (!QFontDatabase::families().contains("IPAPGothic"))
      QSKIP("IPAPGothic (fonts-ipafont-gothic) is not installed");
    QCOMPARE(QFont::substitutes(described).value(0).toLower(), QString("ipapgothic"));
    QCOMPARE(QFontInfo(form->Edit1->font()).family(), QString("IPAPGothic"));
    QCOMPARE(QFontInfo(form->Button12->font()).pixelSize(), 12);
  }

  void display() {
    TEdit* edit = form->Edit1;
    QCOMPARE(edit->objectName(), QString("Edit1"));
    QCOMPARE(edit->geometry(), Described("Edit1"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(edit->mapTo(form, QPoint(0, 0)), QPoint(16, 72));
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->maxLength(), 32767);
    QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(edit->hasFrame());
    QCOMPARE(edit->Description().onClick, nullptr);
    // FormCreate ran once the window was built: the display shows "0".
    QCOMPARE(edit->Text(), AnsiString("0"));
    // Built without the application, the display starts empty.
    TForm1 bare;
    QCOMPARE(bare.Edit1->Text(), AnsiString());
  }

  // The limit of 32 767 characters holds for typing and pasting; the text a key
  // writes is never cut, and the user can shorten such a text but not lengthen it.
  void displayLimitIsTheUsersOnly() {
    ShowActive();
    TEdit* edit = form->Edit1;
    const QString full(UserTextLimit, QChar('1'));
    edit->setText(full);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_2);
    QCOMPARE(edit->text(), full); // typing is refused at the limit
    form->EntryMode = 5;
    form->Button7->click(); // the key appends its digit
    QCOMPARE(edit->text(), full + "7");
    form->Button15->click(); // and the decimal point
    QCOMPARE(edit->text(), full + "7.");
    QVERIFY(presenter.boxes.empty());

    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), full + "7");
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), full + "7"); // shorter, but still above the limit
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), full.left(UserTextLimit - 1) + "5");
    QCOMPARE(edit->cursorPosition(), UserTextLimit);

    QApplication::clipboard()->setText("999");
    edit->home(false);
    edit->paste(); // a paste is cut at the limit
    QCOMPARE(edit->text().size(), UserTextLimit);
  }

  // A part of a longer text of the program's replaced through the keys and
  // the clipboard: the room is what the limit leaves once the part is deleted.
  void displayPartReplacedWithinTheUsersLimit() {
    ShowActive();
    TEdit* edit = form->Edit1;
    const QString full(UserTextLimit + 2, QChar('1'));
    edit->SetText(AnsiString(full.toStdString()));
    edit->home(false);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), full.mid(1)); // deleted; the rest is over the limit
    edit->setSelection(0, 3);
    QApplication::clipboard()->setText("6789");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), "67" + full.mid(4)); // two units of room
    QCOMPARE(edit->cursorPosition(), 2);
  }

  // A box belongs to the window: transient for it, and when it closes, the
  // focus is back where it was.
  void boxIsTransientAndGivesTheFocusBack() {
    ShowActive();
    form->Button7->setFocus();
    if (Application->MainForm() == form)
      QCOMPARE(BoxOwner(), form);
    const auto mb = MakeQtBox({BoxKind::Error, AnsiString("dentaku"), AnsiString("x.")}, form);
    mb->show();
    QVERIFY(QTest::qWaitForWindowActive(mb.get()));
    QCOMPARE(mb->windowHandle()->transientParent(), form->windowHandle());
    QTest::keyClick(mb.get(), Qt::Key_Return);
    QTRY_VERIFY(!mb->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), form);
    QCOMPARE(QApplication::focusWidget(), form->Button7);
  }

  void key_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("caption"); // code page 932, in hex
    QTest::addColumn<QByteArray>("handler");
    const auto row = [](const char* name, const char* caption, const char* handler) {
      QTest::newRow(name) << QString(name) << QByteArray(caption) << QByteArray(handler);
    };
    row("Button1", "31", "Button1Click");
    row("Button2", "32", "Button2Click");
    row("Button3", "33", "Button3Click");
    row("Button4", "34", "Button4Click");
    row("Button5", "35", "Button5Click");
    row("Button6", "36", "Button6Click");
    row("Button7", "37", "Button7Click");
    row("Button8", "38", "Button8Click");
    row("Button9", "39", "Button9Click");
    row("Button10", "2B", "Button10Click");
    row("Button11", "2D", "Button11Click");
    row("Button12", "81 7E", "Button12Click");
    row("Button13", "81 80", "Button13Click");
    row("Button14", "81 81", "Button14Click");
    row("Button15", "2E", "Button15Click");
    row("Button16", "41 43", "Button16Click");
    row("Button17", "30", "Button17Click");
  }
  void key() {
    QFETCH(QString, name);
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, handler);
    const QRect geometry = Described(name);
    auto* button = form->findChild<TButton*>(name);
    QVERIFY(button);
    QCOMPARE(Cp932Hex(button->text()), caption);
    QCOMPARE(button->geometry(), geometry);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(button->mapTo(form, QPoint(0, 0)), geometry.topLeft());
    QCOMPARE(QByteArray(button->Description().onClick), handler);
    QVERIFY(std::ranges::any_of(TForm1::Handlers, [&](const EventHandler& h) {
      return h.name == std::string_view(handler.constData(), handler.size());
    }));
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isCheckable());
    QVERIFY(button->shortcut().isEmpty()); // no accelerator mark
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
  }

  void creationHandlerIsNamed() {
    QCOMPARE(QByteArray(form->Description().onCreate), QByteArray("FormCreate"));
    QCOMPARE(form->Description().pixelsPerInch, 96);
  }

  // At start the display has the focus with its "0" selected, so typing
  // replaces it.
  void startsWithTheDisplaySelected() {
    ShowActive();
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), QString("0"));
    QTest::keyClicks(form->Edit1, "12");
    QCOMPARE(form->Edit1->Text(), AnsiString("12"));
    QVERIFY(presenter.boxes.empty());
  }

  void tabWalksTheTabOrderAndWraps() {
    ShowActive();
    QList<QWidget*> order{form->Edit1};
    for (TButton* key : Keys(form))
      order << key;
    for (int i = 1; i <= order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
    }
    for (int i = order.size() - 1; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), order[i]);
    }
  }

  // Tab, Shift+Tab and the arrow keys select the display's whole text when
  // they bring the focus to it; a click puts the cursor there, selecting nothing.
  void focusingTheDisplay() {
    ShowActive();
    form->Edit1->setText("123456");
    form->Button1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->Button1, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), QString("123456"));

    form->Button17->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->Button17, Qt::Key_Tab);
    QCOMPARE(form->Edit1->selectedText(), QString("123456"));

    form->Button5->setFocus(Qt::MouseFocusReason);
    const QPoint left(form->Edit1->rect().left() + 3, form->Edit1->rect().center().y());
    QTest::mouseClick(form->Edit1, Qt::LeftButton, {}, left);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QVERIFY(!form->Edit1->hasSelectedText());
    QCOMPARE(form->Edit1->cursorPosition(), 0);
  }

  // The window coming back to the front gives the display back its focus
  // without selecting anything new.
  void reactivationKeepsTheSelection() {
    ShowActive();
    form->Edit1->setCursorPosition(1);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QVERIFY(!form->Edit1->hasSelectedText());
  }

  void arrowKeysMoveBetweenKeys() {
    ShowActive();
    form->Button1->setFocus(Qt::MouseFocusReason);
    const struct {
      Qt::Key key;
      QWidget* to;
    } steps[] = {{Qt::Key_Right, form->Button2},
                 {Qt::Key_Down, form->Button3},
                 {Qt::Key_Left, form->Button2},
                 {Qt::Key_Up, form->Button1},
                 {Qt::Key_Left, form->Edit1}};
    for (const auto& step : steps) {
      QTest::keyClick(QApplication::focusWidget(), step.key);
      QCOMPARE(QApplication::focusWidget(), step.to);
    }
    // In the display the arrow keys move the text cursor, not the focus.
    form->Edit1->setCursorPosition(0);
    QTest::keyClick(form->Edit1, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->cursorPosition(), 1);
    // From the last key the arrows wrap round to the display.
    form->Button17->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->Button17, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
  }

  void spaceAndEnterPressTheFocusedKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void spaceAndEnterPressTheFocusedKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ShowActive();
    form->Button7->setFocus(Qt::TabFocusReason);
    const auto spies = SpyOnAllKeys();
    QTest::keyClick(form->Button7, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spies[6]->count(), 1);
    QCOMPARE(Pressed(spies), 1);
    // Bound by name: the key's handler ran, exactly as for a click.
    QCOMPARE(form->Edit1->Text(), AnsiString("7"));
  }

  void keysThatPressNothing_data() {
    QTest::addColumn<bool>("onTheDisplay");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the display") << true << int(Qt::Key_Return);
    QTest::newRow("Escape in the display") << true << int(Qt::Key_Escape);
    QTest::newRow("Escape on a key") << false << int(Qt::Key_Escape);
    QTest::newRow("digit on a key") << false << int(Qt::Key_7);
    QTest::newRow("plus on a key") << false << int(Qt::Key_Plus);
    QTest::newRow("equals on a key") << false << int(Qt::Key_Equal);
    QTest::newRow("Ctrl+Enter on a key") << false << (Qt::CTRL | Qt::Key_Return).toCombined();
  }
  void keysThatPressNothing() {
    QFETCH(bool, onTheDisplay);
    QFETCH(int, key);
    ShowActive();
    QWidget* target = onTheDisplay ? static_cast<QWidget*>(form->Edit1) : form->Button7;
    target->setFocus(Qt::TabFocusReason);
    form->Edit1->setText("12");
    const auto spies = SpyOnAllKeys();
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    QCOMPARE(Pressed(spies), 0);
    QCOMPARE(form->Edit1->Text(), AnsiString("12"));
    QVERIFY(form->isVisible());
    QCOMPARE(QApplication::focusWidget(), target);
  }

  // Enlarging moves nothing; shrinking below the controls brings up the
  // window's own scroll bars, which reach exactly the far edges of the keys,
  // and scrolling moves the controls together; Tab scrolls a key into view.
  void resizingMovesNothing() {
    ShowActive();
    const auto bars = [this] {
      return std::pair(form->ScrollBar(Qt::Horizontal) != nullptr,
                       form->ScrollBar(Qt::Vertical) != nullptr);
    };
    QCOMPARE(bars(), std::pair(false, false));

    form->resize(600, 500);
    QTRY_COMPARE(form->size(), QSize(600, 500));
    QCOMPARE(bars(), std::pair(false, false));
    QCOMPARE(form->Button13->geometry(), QRect(232, 248, 33, 33));

    form->resize(200, 150);
    QTRY_COMPARE(form->size(), QSize(200, 150));
    QCOMPARE(bars(), std::pair(true, true));
    QScrollBar* across = form->ScrollBar(Qt::Horizontal);
    QScrollBar* down = form->ScrollBar(Qt::Vertical);
    QCOMPARE(across->focusPolicy(), Qt::NoFocus);
    QCOMPARE(across->maximum() + across->pageStep(), 265);
    QCOMPARE(down->maximum() + down->pageStep(), 281);
    QCOMPARE(form->Button13->geometry(), QRect(232, 248, 33, 33));

    across->setValue(40);
    down->setValue(100);
    QCOMPARE(form->Button13->geometry(), QRect(192, 148, 33, 33));
    QCOMPARE(form->Edit1->geometry(), QRect(-24, -28, 225, 20));

    form->Button1->setFocus(Qt::TabFocusReason); // half out on the left
    QCOMPARE(form->Button1->pos(), QPoint(0, 28));
    form->Edit1->setFocus(Qt::BacktabFocusReason); // out above and on the left
    QCOMPARE(form->Edit1->pos(), QPoint(0, 0));
    QCOMPARE(std::pair(across->value(), down->value()), std::pair(16, 72));

    // Large enough again: the bars go and every control is back in its place.
    form->resize(600, 500);
    QTRY_COMPARE(bars(), std::pair(false, false));
    QCOMPARE(form->Button13->geometry(), QRect(232, 248, 33, 33));
    QCOMPARE(form->Edit1->geometry(), QRect(16, 72, 225, 20));
  }

  // What a screen reader finds: a frame named by the title whose children are
  // the display and the 17 keys, no layer between, each with a name a
  // Japanese voice speaks and an English description.
  void accessibleTree() {
    ShowActive();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Form1"));
    struct Expected {
      QWidget* control;
      const char* name;
      const char* description;
    };
    const Expected expected[] = {
        {form->Edit1, "表示", "display"},
        {form->Button1, "1", "one"},
        {form->Button2, "2", "two"},
        {form->Button3, "3", "three"},
        {form->Button4, "4", "four"},
        {form->Button5, "5", "five"},
        {form->Button6, "6", "six"},
        {form->Button7, "7", "seven"},
        {form->Button8, "8", "eight"},
        {form->Button9, "9", "nine"},
        {form->Button17, "0", "zero"},
        {form->Button10, "たす", "plus"},
        {form->Button11, "マイナス", "minus"},
        {form->Button12, "かける", "multiply"},
        {form->Button13, "わる", "divide"},
        {form->Button14, "イコール", "equals"},
        {form->Button15, "小数点", "decimal point"},
        {form->Button16, "オールクリア", "all clear"},
    };
    QCOMPARE(window->childCount(), int(std::size(expected)));
    for (const Expected& e : expected) {
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(e.control);
      QCOMPARE(control->parent(), window);
      QVERIFY(window->indexOfChild(control) >= 0);
      QCOMPARE(control->role(),
               e.control == form->Edit1 ? QAccessible::EditableText : QAccessible::Button);
      QCOMPARE(control->text(QAccessible::Name), QString::fromUtf8(e.name));
      QCOMPARE(control->text(QAccessible::Description), QString(e.description));
    }
  }

  // Where the platform draws a frame, the window's outer size is the
  // described one and the client area is what remains.
  void outerSizeIncludesTheFrame() {
    ShowActive();
    const QMargins frame = form->windowHandle()->frameMargins();
    QVERIFY(!frame.isNull()); // the offscreen platform draws a thin frame
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(447, 128));
    QTRY_COMPARE(form->frameGeometry().size(), QSize(280, 332));
    QCOMPARE(form->size(),
             QSize(280 - frame.left() - frame.right(), 332 - frame.top() - frame.bottom()));
  }
};

DENTAKU_TEST_MAIN(WindowTest)
#include "window_test.moc"
