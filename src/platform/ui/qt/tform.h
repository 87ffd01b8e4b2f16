// SPDX-License-Identifier: MIT
// TForm on Qt: a QWidget built from the generated description (described.h),
// with the controls its own children. ApplyDescription makes the window as
// described: its outer top left corner, caption, font (a negative height the
// character height in pixels), colours (system colour names, each Qt's palette
// role of that name); PlaceControl puts a control on it. Besides, the form
//
//  - keeps the described size as the window's outer size, frame included,
//    once a window manager has told how wide its frame is;
//  - gives the window scroll bars of its own, there only while the window is
//    smaller than its controls' extent: enlarging the window moves nothing,
//    shrinking it brings them up, and scrolling moves the controls together.
//    The controls stay the window's own children, so tools that walk the
//    window (screen readers) find them directly under it.
#pragma once

#include <QFont>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

// Names a Qt object as its description does (described.h).
inline void NameObject(QObject& object, const char* name) {
  object.setObjectName(QString::fromUtf8(name));
}

#include "platform/ui/described.h"

class QScrollBar;
class TEdit;
class TButton;

class TForm : public DescribedForm<TForm, QWidget> {
  Q_OBJECT
public:
  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  // Takes the description's window values; the form keeps referring to d.
  void ApplyDescription(const FormDescription& d);

  // The window's scroll bar of that direction, or null while the window is
  // wide (or tall) enough for all its controls.
  QScrollBar* ScrollBar(Qt::Orientation direction) const {
    return bars_[direction == Qt::Horizontal ? 0 : 1];
  }
  // The window's outer size as described, frame and title bar included.
  QSize OuterSize() const { return outerSize_; }

protected:
  bool event(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

private:
  friend class DescribedForm<TForm, QWidget>;
  void PlaceControl(TEdit& edit);
  void PlaceControl(TButton& button);
  void PlaceWidget(QWidget& control, const ControlDescription& d);
  QFont DescribedFont(const FormDescription& d) const;

  void FitOuterSize();

  void UpdateScrollBars();
  void SeatScrollBar(Qt::Orientation direction, const QRect& place, int hidden);
  void ScrollControls();
  void EnsureVisible(const QWidget* control);

  QMetaObject::Connection focusChanged_;
  QSize extent_;             // the controls' far right and bottom edges
  QScrollBar* bars_[2] = {}; // horizontal, vertical; null while not needed
  QPoint scrolled_;          // how far the controls are scrolled
  QSize outerSize_;
  bool outerSizeFitted_ = false;
};
