// SPDX-License-Identifier: MIT
#include "platform/ui/tform.h"

#include "platform/ui/tapplication.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void descriptionFault(const QObject& where, const std::string& what) {
  throw std::logic_error("window description of " + where.objectName().toStdString() + ": " + what);
}

// The character sets a description may name. Qt draws Unicode text, so the set
// chooses no glyph table here; a missing face is replaced by one that covers
// the same script when the application starts (see TApplication).
bool isKnownCharset(const QByteArray& name) {
  return name == "DEFAULT_CHARSET" || name == "ANSI_CHARSET" || name == "SHIFTJIS_CHARSET";
}

} // namespace

TForm::TForm(TComponent* owner) : QWidget(owner) {}

QPalette::ColorRole TForm::SystemColorRole(const QByteArray& name) {
  struct Entry {
    const char* name;
    QPalette::ColorRole role;
  };
  static constexpr Entry table[] = {
      {"clBtnFace", QPalette::Button},
      {"clBtnText", QPalette::ButtonText},
      {"clWindow", QPalette::Base},
      {"clWindowText", QPalette::WindowText},
      {"clHighlight", QPalette::Highlight},
      {"clHighlightText", QPalette::HighlightedText},
      {"clInfoBk", QPalette::ToolTipBase},
      {"clInfoText", QPalette::ToolTipText},
      {"clWindowFrame", QPalette::WindowText},
  };
  for (const Entry& entry : table)
    if (name == entry.name)
      return entry.role;
  throw std::logic_error("unknown system colour " + name.toStdString());
}

void TForm::ApplyDescription(HandlerTable handlers) {
  applyWindowValues();
  bindHandlers(handlers);
  seatControlsOnScrollingClient();
}

void TForm::applyWindowValues() {
  const QVariant left = property("Left");
  const QVariant top = property("Top");
  if (left.isValid() != top.isValid())
    descriptionFault(*this, "Left and Top come together");
  if (left.isValid())
    move(left.toInt(), top.toInt());
  outerSize_ = size();

  if (const QVariant color = property("Color"); color.isValid()) {
    setBackgroundRole(SystemColorRole(color.toByteArray()));
    setAutoFillBackground(true);
  }
  if (const QVariant color = property("FontColor"); color.isValid())
    setForegroundRole(SystemColorRole(color.toByteArray()));

  if (const QVariant charset = property("FontCharset");
      charset.isValid() && !isKnownCharset(charset.toByteArray()))
    descriptionFault(*this, "unknown character set " + charset.toByteArray().toStdString());

  if (const QVariant height = property("FontHeight"); height.isValid()) {
    // A negative height is the character height without internal leading, the
    // em size Qt calls pixel size; a positive one is the whole cell height.
    const int pixels = height.toInt();
    if (pixels == 0)
      descriptionFault(*this, "a font height of 0");
    QFont f = font();
    f.setPixelSize(pixels < 0 ? -pixels : pixels);
    if (pixels > 0)
      f.setPixelSize(qMax(1, qRound(pixels * pixels / QFontMetricsF(f).height())));
    setFont(f);
  }

  if (property("OldCreateOrder").toBool())
    descriptionFault(*this, "the creation handler always runs after construction");
}

void TForm::seatControlsOnScrollingClient() {
  const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QRect extent;
  for (const QWidget* control : controls)
    extent |= control->geometry();

  scroller_ = new QScrollArea(this);
  scroller_->setObjectName("ScrollArea");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setAutoFillBackground(false);
  scroller_->viewport()->setAutoFillBackground(false);
  scroller_->setWidgetResizable(true);

  // The client area is seated in the window before the controls move onto it,
  // so they never leave the window and keep their places in the tab order.
  client_ = new QWidget;
  client_->setObjectName("ClientArea");
  client_->setAutoFillBackground(false);
  if (extent.isValid())
    client_->setMinimumSize(extent.x() + extent.width(), extent.y() + extent.height());
  scroller_->setWidget(client_);
  for (QWidget* control : controls)
    control->setParent(client_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroller_);
}

const EventHandler& TForm::handlerNamed(HandlerTable handlers, const QByteArray& name) const {
  for (const EventHandler& handler : handlers)
    if (handler.name == std::string_view(name.constData(), name.size()))
      return handler;
  descriptionFault(*this, "it names the handler " + name.toStdString() +
                              ", which its class does not have");
}

void TForm::bindHandlers(HandlerTable handlers) {
  if (const QVariant name = property("OnCreate"); name.isValid())
    onCreate_ = &handlerNamed(handlers, name.toByteArray());
  for (QObject* control : findChildren<QObject*>()) {
    const QVariant name = control->property("OnClick");
    if (!name.isValid())
      continue;
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button)
      descriptionFault(*this, control->objectName().toStdString() + " has no click event");
    const EventHandler* handler = &handlerNamed(handlers, name.toByteArray());
    connect(button, &QAbstractButton::clicked, this,
            [this, handler, button] { Application->Guard([&] { handler->call(*this, button); }); });
  }
}

void TForm::DoCreate() {
  if (onCreate_)
    Application->Guard([&] { onCreate_->call(*this, this); });
}

bool TForm::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  switch (e->type()) {
  case QEvent::Show:
  case QEvent::Move:
  case QEvent::Resize:
    fitOuterSize();
    break;
  default:
    break;
  }
  return handled;
}

// The description gives the outer size; Qt sizes the client area. Once the
// window manager's frame is known (it is none at all without a window
// manager), the client area becomes the outer size less the frame, once: after
// that the user sizes the window.
void TForm::fitOuterSize() {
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
