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
//  - binds each button's "OnClick" and the form's "OnCreate" to the handler of
//    that name through the path every backend takes (BoundHandlers, handlers.h).
//
// The rules of the description were checked when it was built (formgen.py);
// a description naming a handler the form class does not have makes
// BindHandlers() throw std::logic_error, and the window is never shown.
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
  void ApplyWindowValues();
  void ConnectHandlers(HandlerTable handlers);
  void FitOuterSize();

  void UpdateScrollBars();
  void SeatScrollBar(Qt::Orientation direction, const QRect& place, int hidden);
  void ScrollControls();
  void EnsureVisible(const QWidget* control);

  BoundHandlers handlers_;
  QSize extent_;             // the controls' far right and bottom edges
  QScrollBar* bars_[2] = {}; // horizontal, vertical; null while not needed
  QPoint scrolled_;          // how far the controls are scrolled
  QSize outerSize_;
  bool outerSizeFitted_ = false;
};
