// SPDX-License-Identifier: MIT
// The Qt backend's boxes.
#pragma once

#include "platform/ui/boxes.h"

#include <QDialog>

#include <memory>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The Qt box the window shows for a Box, ready to exec(); it keeps the boxes'
// rules (backend.h) thus, exec() returning once it is closed:
//
//  - the text is plain text in a read-only QTextEdit (never markup, so text
//    typed by the user appears literally and loads nothing), selectable with
//    the mouse and the keyboard and copied with Ctrl+C (the whole text when
//    nothing is selected);
//  - the text wraps at word boundaries, and inside a run too long for a line,
//    so the box is never wider than half its screen; a text too tall for the
//    screen scrolls, and the OK button below it stays on the screen;
//  - the OK centred beneath the text; Escape and the close box mean OK;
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
  void MakeTextArea(const Box& box);
  QDialogButtonBox* MakeOkButton();
  void LayOut(QDialogButtonBox* buttons);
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
