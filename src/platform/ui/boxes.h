// SPDX-License-Identifier: MIT
// The two boxes the platform shows for the calculator: the message box of
// ShowMessage and the error box. Both go through one replaceable presenter, so
// the window shows modal Qt boxes while tests and the headless driver record
// each box and close it with OK at once.
#pragma once

#include "platform/core/ansistring.h"

#include <functional>
#include <memory>
#include <vector>

#ifndef DENTAKU_UI_WIN32
#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;
#endif

enum class BoxKind { Message, Error };

struct Box {
  BoxKind kind;
  AnsiString title;
  AnsiString text; // exactly as the box shows it
};

class BoxPresenter {
public:
  virtual ~BoxPresenter() = default;
  // Shows the box and returns once it has been closed.
  virtual void Present(const Box& box) = 0;
};

// Records every box and closes it at once. whileOpen, when set, runs while the
// box is "open", so a test can look at the window at that moment.
//
// A RecordingPresenter is the presenter in force for as long as it lives: it
// replaces the presenter it finds when it is made and puts that one back when
// it goes, so recorders nest like the scopes that hold them.
class RecordingPresenter : public BoxPresenter {
public:
  RecordingPresenter();
  ~RecordingPresenter() override;
  RecordingPresenter(const RecordingPresenter&) = delete;
  RecordingPresenter& operator=(const RecordingPresenter&) = delete;

  void Present(const Box& box) override;

  std::vector<Box> boxes;
  std::function<void(const Box&)> whileOpen;

private:
  BoxPresenter* replaced_;
};

// The presenter in force: the backend's real boxes, unless a RecordingPresenter
// lives.
BoxPresenter& CurrentBoxPresenter();
// The presenter of the backend's real boxes: the modal Qt boxes, or the
// system's message box on Windows.
BoxPresenter& ToolkitBoxPresenter();

#ifdef DENTAKU_UI_WIN32
// The style of the system message box for a kind of box (MB_ flags).
unsigned SystemBoxStyle(BoxKind kind);
#else
// The Qt box the window shows for a Box, ready to exec():
//
//  - titled and worded exactly as the Box says; the text is plain text (never
//    markup, so text typed by the user appears literally and loads nothing),
//    selectable with the mouse and the keyboard and copied with Ctrl+C (the
//    whole text when nothing is selected);
//  - the text wraps at word boundaries, and inside a run too long for a line,
//    so the box is never wider than half its screen; a text too tall for the
//    screen scrolls, and the OK button below it stays on the screen;
//  - one "OK", centred beneath the text, both the default and the escape
//    button; the error icon for an error, no icon for a message;
//  - a fixed dialog frame with a close box and no minimise or maximise button,
//    application modal, transient for owner (the window that is its parent),
//    and centred on the screen where the window system lets a program place
//    its windows (not under Wayland, where the compositor places it).
//
// Short texts are laid out as Qt lays out its own message box.
class QtBox : public QDialog {
  Q_OBJECT
public:
  QtBox(const Box& box, QWidget* owner);

  BoxKind Kind() const { return kind_; }
  QString Text() const;
  QTextEdit* TextArea() const { return text_; }
  QPushButton* OkButton() const { return ok_; }
  QLabel* IconLabel() const { return icon_; } // null in a message box

  void reject() override; // Escape and the close box mean OK

protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void FitToScreen();
  QMargins ExpectedFrame() const;
  QRect ScreenArea() const;
  void CentreOnScreen();

  BoxKind kind_;
  QTextEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* icon_ = nullptr;
  QMargins fittedFrame_; // the frame the box was last fitted for
  bool centred_ = false; // fitted and centred with the window system's real frame
};

std::unique_ptr<QtBox> MakeQtBox(const Box& box, QWidget* owner = nullptr);

// The window a box belongs to: the application's main form once it is shown,
// else none.
QWidget* BoxOwner();
#endif

// The modal message box: the text unchanged, no icon, one OK.
void ShowMessage(const AnsiString& text);
// The error box for an exception's message, with the "." rule applied.
void ShowErrorBox(const AnsiString& message);
