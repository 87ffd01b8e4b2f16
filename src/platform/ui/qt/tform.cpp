// SPDX-License-Identifier: MIT
#include "platform/ui/qt/tform.h"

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
#include <string_view>
#include <vector>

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

TForm::TForm(TComponent* owner) : QWidget(owner) {
  static const bool accessible = (QAccessible::installFactory(FormAccessible), true);
  (void)accessible;
  // However focus moves (Tab, an arrow key, a click), the control that takes
  // it is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && now->parentWidget() == this)
      EnsureVisible(now);
  });
}

// Qt's palette role for each of the description's system colour names, in
// SystemColor's order.
constexpr QPalette::ColorRole SystemColorRoles[] = {
    QPalette::Button,      QPalette::ButtonText,  QPalette::Base,
    QPalette::WindowText,  QPalette::Highlight,   QPalette::HighlightedText,
    QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::WindowText,
};
static_assert(std::size(SystemColorRoles) == SystemColorCount);

// Sets role to the palette role of the system colour named by property; the
// build refuses any other name, so an unknown one never reaches a window.
template <class Set>
void ApplySystemColor(const QVariant& property, Set&& set) {
  if (!property.isValid())
    return;
  const QByteArray name = property.toByteArray();
  if (const auto color = SystemColorNamed(std::string_view(name.constData(), name.size())))
    set(SystemColorRoles[static_cast<std::size_t>(*color)]);
}

void TForm::BindHandlers(HandlerTable handlers) {
  ApplyWindowValues();
  ConnectHandlers(handlers);
  QRect extent;
  for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    extent |= control->geometry();
  if (extent.isValid())
    extent_ = QSize(extent.x() + extent.width(), extent.y() + extent.height());
}

// The window values of the description, whose rules the build checked
// (cmake/formgen.py): Left and Top come together, a font height is never 0.
void TForm::ApplyWindowValues() {
  const QVariant left = property("Left");
  if (left.isValid())
    move(left.toInt(), property("Top").toInt());
  outerSize_ = size();

  ApplySystemColor(property("Color"), [this](QPalette::ColorRole role) {
    setBackgroundRole(role);
    setAutoFillBackground(true);
  });
  ApplySystemColor(property("FontColor"),
                   [this](QPalette::ColorRole role) { setForegroundRole(role); });

  // The character set (FontCharset) chooses no glyph table here: Qt draws
  // Unicode text, and a missing face is replaced by one that covers the same
  // script when the application starts (see ToolkitProcess).

  if (const QVariant height = property("FontHeight"); height.isValid()) {
    // A negative height is the character height without internal leading, the
    // em size Qt calls pixel size; a positive one is the whole cell height.
    const int pixels = height.toInt();
    QFont f = font();
    f.setPixelSize(pixels < 0 ? -pixels : pixels);
    if (pixels > 0)
      f.setPixelSize(qMax(1, qRound(pixels * pixels / QFontMetricsF(f).height())));
    setFont(f);
  }
}

// The buttons a description gives a click handler, bound through the path
// every backend takes (BoundHandlers); any other control with one the build
// refused.
void TForm::ConnectHandlers(HandlerTable handlers) {
  std::vector<QAbstractButton*> buttons;
  std::vector<QByteArray> clicks;
  for (QObject* control : findChildren<QObject*>()) {
    const QVariant name = control->property("OnClick");
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && name.isValid()) {
      buttons.push_back(button);
      clicks.push_back(name.toByteArray());
    }
  }
  const QVariant onCreate = property("OnCreate");
  const QByteArray creation = onCreate.toByteArray();
  handlers_.Bind(handlers, objectName().toStdString(),
                 onCreate.isValid() ? creation.constData() : nullptr, buttons.size(),
                 [&](std::size_t i) { return clicks[i].constData(); });
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QAbstractButton* button = buttons[i];
    connect(button, &QAbstractButton::clicked, this,
            [this, i, button] { handlers_.Click(i, *this, button); });
  }
}

void TForm::DoCreate() {
  handlers_.Create(*this, this);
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
