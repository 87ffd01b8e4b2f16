// SPDX-License-Identifier: MIT
#include "platform/ui/qt/tform.h"

#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/tbutton.h"
#include "platform/ui/qt/tedit.h"

#include "platform/ui/description.h"
#include "platform/ui/tapplication.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <iterator>

namespace {

// A form that is a window is a frame to a screen reader, named by its title;
// Qt would call a widget of a class it does not know a filler.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(TForm::staticMetaObject.className()))
    if (auto* form = qobject_cast<TForm*>(object); form && form->isWindow())
      return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

} // namespace

TForm::TForm(TComponent* owner) : DescribedForm(*this, owner) {
  // Once, before the first window is built: its frame's accessible class, and
  // Debian's stand-ins for the Windows faces a description names. Finding the
  // stand-ins loads the font database; in the program that happens after
  // ToolkitProcess::StartProgram, while the session bus is being connected.
  static const bool prepared =
      (QAccessible::installFactory(FormAccessible), InstallFontSubstitutes(), true);
  (void)prepared;
  // However focus moves (Tab, an arrow key, a click), the control that takes
  // it is scrolled into view.
  focusChanged_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && now->parentWidget() == this)
      EnsureVisible(now);
  });
}

// The focus watcher goes first: the controls are destroyed after this form's
// own part (DescribedForm's), and the focus may move as they go.
TForm::~TForm() {
  disconnect(focusChanged_);
}

// Qt's palette role for each of the description's system colour names, in
// SystemColor's order.
constexpr QPalette::ColorRole SystemColorRoles[] = {
    QPalette::Button,      QPalette::ButtonText,  QPalette::Base,
    QPalette::WindowText,  QPalette::Highlight,   QPalette::HighlightedText,
    QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::WindowText,
};
static_assert(std::size(SystemColorRoles) == SystemColorCount);

static QPalette::ColorRole RoleOf(SystemColor color) {
  return SystemColorRoles[static_cast<std::size_t>(color)];
}

void TForm::ApplyDescription(const FormDescription& d) {
  TakeDescription(d);
  resize(d.width, d.height);
  move(d.left, d.top);
  outerSize_ = size();
  setBackgroundRole(RoleOf(d.color));
  setAutoFillBackground(true);
  setForegroundRole(RoleOf(d.fontColor));
  setFont(DescribedFont(d));
  setWindowTitle(QString::fromUtf8(d.caption));
}

// The described face, upright and plain, in the described height. The
// character set (fontCharset) chooses no glyph table here: Qt draws Unicode
// text, and a Windows face that is not installed is drawn with a stand-in
// (fonts.h, installed before the first form).
QFont TForm::DescribedFont(const FormDescription& d) const {
  QFont face;
  if (*d.fontFace)
    face.setFamilies({QString::fromUtf8(d.fontFace)});
  face.setBold(false);
  face.setItalic(false);
  face.setUnderline(false);
  face.setStrikeOut(false);
  // A negative height is the character height without internal leading, the
  // em size Qt calls pixel size; a positive one is the whole cell height,
  // measured on the face as the window will draw it (what it leaves unset
  // comes from the font the window inherits).
  face.setPixelSize(d.fontHeight < 0 ? -d.fontHeight : d.fontHeight);
  if (d.fontHeight > 0) {
    const qreal cell = QFontMetricsF(face.resolve(font())).height();
    face.setPixelSize(qMax(1, qRound(d.fontHeight * d.fontHeight / cell)));
  }
  return face;
}

void TForm::PlaceWidget(QWidget& control, const ControlDescription& d) {
  control.setGeometry(QRect(d.left, d.top, d.width, d.height));
  extent_ = extent_.expandedTo(QSize(d.left + d.width, d.top + d.height));
  if (*d.accessibleName)
    control.setAccessibleName(QString::fromUtf8(d.accessibleName));
  if (*d.accessibleDescription)
    control.setAccessibleDescription(QString::fromUtf8(d.accessibleDescription));
}

void TForm::PlaceControl(TEdit& edit) {
  const ControlDescription& d = edit.Description();
  PlaceWidget(edit, d);
  if (*d.caption)
    edit.setText(QString::fromUtf8(d.caption));
}

// A key's click runs its handler (DescribedForm::Clicked).
void TForm::PlaceControl(TButton& button) {
  const ControlDescription& d = button.Description();
  PlaceWidget(button, d);
  if (*d.caption)
    button.setText(QString::fromUtf8(d.caption));
  connect(&button, &QAbstractButton::clicked, this, [this, &button] { Clicked(button); });
}

bool TForm::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  switch (e->type()) {
  case QEvent::Show:
  case QEvent::ShowToParent:
  case QEvent::Move:
  case QEvent::UpdateRequest:
    FitOuterSize();
    break;
  case QEvent::Resize:
    FitOuterSize();
    UpdateScrollBars();
    break;
  default:
    break;
  }
  return handled;
}

// The description gives the outer size; Qt sizes the client area. Once the
// window manager's frame is known (it is none at all without a window
// manager), the client area becomes the outer size less the frame, once: after
// that the user sizes the window. A frame drawn by Qt itself (its Wayland
// decorations) may be known only once the window is shown (Qt 6.11: after
// Show, before the first paint), with no move or resize to tell it: hence
// also the show's second event and the paint requests.
void TForm::FitOuterSize() {
  if (outerSizeFitted_ || !isWindow() || !outerSize_.isValid() ||
      windowState() != Qt::WindowNoState || !windowHandle())
    return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull())
    return;
  outerSizeFitted_ = true;
  resize(outerSize_.width() - frame.left() - frame.right(),
         outerSize_.height() - frame.top() - frame.bottom());
}

// A scroll bar is there only while the window is smaller than its controls'
// extent in that direction. Each bar takes room from the other direction, so
// one bar can bring up the other.
void TForm::UpdateScrollBars() {
  if (extent_.isEmpty())
    return;
  const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool across = extent_.width() > width();
  bool down = extent_.height() > height();
  if (across && !down)
    down = extent_.height() > height() - thickness;
  if (down && !across)
    across = extent_.width() > width() - thickness;
  const int viewWidth = width() - (down ? thickness : 0);
  const int viewHeight = height() - (across ? thickness : 0);
  SeatScrollBar(Qt::Horizontal, across ? QRect(0, viewHeight, viewWidth, thickness) : QRect(),
                extent_.width() - viewWidth);
  SeatScrollBar(Qt::Vertical, down ? QRect(viewWidth, 0, thickness, viewHeight) : QRect(),
                extent_.height() - viewHeight);
  ScrollControls();
}

// Puts the bar of that direction at place, scrolling over hidden pixels, or
// removes it when place is empty.
void TForm::SeatScrollBar(Qt::Orientation direction, const QRect& place, int hidden) {
  QScrollBar*& bar = bars_[direction == Qt::Horizontal ? 0 : 1];
  if (place.isEmpty()) {
    delete bar;
    bar = nullptr;
    return;
  }
  if (!bar) {
    bar = new QScrollBar(direction, this);
    bar->setFocusPolicy(Qt::NoFocus); // never a stop in the tab order
    bar->setSingleStep(8);
    connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollControls(); });
    bar->show();
  }
  bar->setGeometry(place);
  bar->setPageStep(direction == Qt::Horizontal ? place.width() : place.height());
  bar->setRange(0, hidden);
}

// Moves every control by as much as the scroll bars moved since last time.
void TForm::ScrollControls() {
  const QPoint position(bars_[0] ? bars_[0]->value() : 0, bars_[1] ? bars_[1]->value() : 0);
  const QPoint by = scrolled_ - position;
  if (by.isNull())
    return;
  scrolled_ = position;
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != bars_[0] && control != bars_[1])
      control->move(control->pos() + by);
}

void TForm::EnsureVisible(const QWidget* control) {
  const QRect view(0, 0, bars_[1] ? bars_[1]->x() : width(), bars_[0] ? bars_[0]->y() : height());
  const QRect place = control->geometry();
  const auto bringIn = [](QScrollBar* bar, int start, int length, int viewLength) {
    if (!bar)
      return;
    if (start < 0)
      bar->setValue(bar->value() + start);
    else if (start + length > viewLength)
      bar->setValue(bar->value() + std::min(start, start + length - viewLength));
  };
  bringIn(bars_[0], place.x(), place.width(), view.width());
  bringIn(bars_[1], place.y(), place.height(), view.height());
}

// The wheel scrolls the window down, or across when it only scrolls across.
void TForm::wheelEvent(QWheelEvent* e) {
  QScrollBar* bar = bars_[1] ? bars_[1] : bars_[0];
  if (bar)
    QApplication::sendEvent(bar, e);
  else
    QWidget::wheelEvent(e);
}
