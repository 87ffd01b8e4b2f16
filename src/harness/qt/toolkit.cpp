// SPDX-License-Identifier: MIT
// The Qt backend's part of the harness: the program's own guarded Qt
// application on the offscreen platform, which needs no display server, and
// typing as QLineEdit takes it. Qt sees no arguments of the caller's: it would
// take some of them for its own options.
#include "harness/toolkit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <string>

struct WindowlessToolkit::Running {
  explicit Running(std::string_view programPath) : program(programPath) {}
  std::string program;
  int argc = 1;
  char* argv[2] = {program.data(), nullptr};
  ToolkitProcess application{argc, argv};
};

WindowlessToolkit::WindowlessToolkit(std::string_view programPath) {
  if (QCoreApplication::instance())
    return;
  // Headless whatever the environment says: the harness never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  running_ = std::make_unique<Running>(programPath);
}

WindowlessToolkit::~WindowlessToolkit() = default;

void TypeInto(TEdit& edit, std::string_view utf8) {
  edit.insert(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void SelectAllOf(TEdit& edit) {
  edit.selectAll();
}

void CursorToEndOf(TEdit& edit) {
  edit.end(false);
}

void SelectRangeOf(TEdit& edit, int from, int to) {
  edit.setSelection(from, to - from);
}

// The mouse goes down and up at the first point of the edit box that puts its
// cursor at position, through the application's handling of the mouse, which
// gives the focus on the press of a mouse event that came from the window
// system (a spontaneous one, as Qt's own test library marks it).
void ClickInto(TEdit& edit, int position) {
  const int y = edit.height() / 2;
  int x = 0;
  while (x < edit.width() && edit.cursorPositionAt(QPoint(x, y)) < position)
    ++x;
  const QPointF local(x, y);
  const QPointF global = edit.mapToGlobal(local);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    // As Qt's test library does: sendEvent would make it not spontaneous.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&edit, &event);
    QCoreApplication::processEvents();
  }
}

namespace {

// Makes window the active window, and waits for the window system's answer
// (activation, then the focus), which comes as events.
void MakeActive(QWidget& window) {
  window.activateWindow();
  for (int round = 0; round < 100 && QApplication::activeWindow() != &window; ++round)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

} // namespace

void ActivateWindow(TForm& form) {
  form.show();
  MakeActive(form);
}

void ActivateAgain(TForm& form) {
  QWidget other;
  other.resize(10, 10);
  other.show();
  MakeActive(other);
  MakeActive(form);
}

void PressWindowKey(TForm&, WindowKey key) {
  struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  };
  static const Stroke strokes[] = {
      {Qt::Key_Tab, Qt::NoModifier, "\t"},      {Qt::Key_Backtab, Qt::ShiftModifier, ""},
      {Qt::Key_Left, Qt::NoModifier, ""},       {Qt::Key_Right, Qt::NoModifier, ""},
      {Qt::Key_Up, Qt::NoModifier, ""},         {Qt::Key_Down, Qt::NoModifier, ""},
      {Qt::Key_Space, Qt::NoModifier, " "},     {Qt::Key_Return, Qt::NoModifier, "\r"},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
  };
  const Stroke& s = strokes[static_cast<int>(key)];
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
      return;
    QKeyEvent event(type, s.key, s.modifiers, QString::fromLatin1(s.text));
    QApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
  }
}

std::string FocusedName(TForm&) {
  const QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName().toStdString() : std::string();
}

std::optional<AccessibleText> AccessibleTextOf(TForm& form, const std::string& control) {
  QWidget* widget = form.findChild<QWidget*>(QString::fromStdString(control));
  QAccessibleInterface* accessible =
      widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  if (!accessible)
    return AccessibleText{};
  return AccessibleText{accessible->text(QAccessible::Name).toStdString(),
                        accessible->text(QAccessible::Description).toStdString()};
}

// Queued to the form: Qt delivers it as an event, through the application's notify.
bool RunInsideToolkitCallback(TForm& form, std::function<void()> work) {
  QMetaObject::invokeMethod(&form, std::move(work), Qt::QueuedConnection);
  QCoreApplication::processEvents();
  return true;
}

// The box is read and closed from a timer of the box's own event loop.
std::optional<PresentedBox> PresentThroughToolkit(TForm& form, const Box& box) {
  ActivateWindow(form);
  PresentedBox seen;
  bool read = false;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    QWidget* open = QApplication::activeModalWidget();
    if (!open || read)
      return;
    read = true;
    seen.title = open->windowTitle().toStdString();
    if (const auto* area = open->findChild<QTextEdit*>())
      seen.text = area->toPlainText().toStdString();
    else if (const auto* label = open->findChild<QLabel*>())
      seen.text = label->text().toStdString();
    for (const QLabel* label : open->findChildren<QLabel*>())
      seen.icon = seen.icon || !label->pixmap().isNull();
    const QList<QPushButton*> buttons = open->findChildren<QPushButton*>();
    seen.onlyOkIsDefault = buttons.size() == 1 && buttons.front()->isDefault();
    seen.modal = open->isModal() && open->windowModality() == Qt::ApplicationModal;
    QWidget* target = open->focusWidget() ? open->focusWidget() : open;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(target, &escape);
    }
    seen.escapeClosed = !open->isVisible();
    if (open->isVisible())
      open->close();
  });
  reader.start(0);
  ToolkitBoxPresenter().Present(box);
  reader.stop();
  // The focus comes back with the window's activation, which the window
  // system gives back (the offscreen platform gives none): left unknown here.
  QCoreApplication::processEvents();
  return seen;
}
