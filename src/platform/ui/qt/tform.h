// SPDX-License-Identifier: MIT
// TForm: the base of a window described by a Qt Designer file. The form's
// constructor builds the window (uic's setupUi) and then calls BindHandlers(),
// which first completes what uic cannot and then binds the handlers:
//
//  - applies the window values Qt Designer has no place for, held in the
//    description as dynamic properties: Left and Top (the outer top left
//    corner), Color (the background, a system colour name), FontHeight
//    (negative: the character height in pixels), FontColor, FontCharset;
//  - keeps the described size as the window's outer size, frame included,
//    once a window manager has told how wide its frame is;
//  - gives the window scroll bars of its own, there only while the window is
//    smaller than its controls' extent: enlarging the window moves nothing,
//    shrinking it brings them up, and scrolling moves the controls together.
//    The controls stay the window's own children, so tools that walk the
//    window (screen readers) find them directly under it;
//  - binds each control's "OnClick" and the form's "OnCreate" to the handler of
//    that name, found in the form class's handler table (Handlers), which the
//    build generates from the same description (formgen.py), so a description
//    naming a handler the class does not have does not compile.
//
// A description naming a handler the form does not have, or a value the form
// does not know, is a fault in the description: BindHandlers() throws
// std::logic_error and the window is never shown.
#pragma once

#include "platform/ui/handlers.h"

#include <QPalette>
#include <QSize>
#include <QWidget>

#include <span>
#include <string_view>

class QScrollBar;

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(TComponent* owner = nullptr);

  // Runs the creation handler named by "OnCreate", inside the guard.
  void DoCreate();

  // The window's scroll bar of that direction, or null while the window is
  // wide (or tall) enough for all its controls.
  QScrollBar* ScrollBar(Qt::Orientation direction) const {
    return bars_[direction == Qt::Horizontal ? 0 : 1];
  }
  // The window's outer size as described, frame and title bar included.
  QSize OuterSize() const { return outerSize_; }

protected:
  // Completes the window uic built (its own values, the scroll bars' extent),
  // which uic's setupUi has no call for, and binds every handler name in the
  // description to the handler of that name in handlers (see above).
  void BindHandlers(HandlerTable handlers);

  bool event(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

private:
  // The palette role that a system colour name of the description stands for
  // ("clBtnFace" is QPalette::Button). Throws std::logic_error for a name it
  // does not know.
  static QPalette::ColorRole SystemColorRole(const QByteArray& name);

  void ApplyWindowValues();
  void ConnectHandlers(HandlerTable handlers);
  void FitOuterSize();
  const EventHandler& HandlerNamed(HandlerTable handlers, const QByteArray& name) const;

  void UpdateScrollBars();
  void SeatScrollBar(Qt::Orientation direction, const QRect& place, int hidden);
  void ScrollControls();
  void EnsureVisible(const QWidget* control);

  const EventHandler* onCreate_ = nullptr;
  QSize extent_;             // the controls' far right and bottom edges
  QScrollBar* bars_[2] = {}; // horizontal, vertical; null while not needed
  QPoint scrolled_;          // how far the controls are scrolled
  QSize outerSize_;
  bool outerSizeFitted_ = false;
};
