// SPDX-License-Identifier: MIT
#include "platform/ui/qt/qt_box.h"

#include "platform/ui/qt/tform.h"
#include "platform/ui/tapplication.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

class QtBoxPresenter : public BoxPresenter {
public:
  void Present(const Box& box) override { MakeQtBox(box, BoxOwner())->exec(); }
};

// What a screen reader is told of a box: an alert, modal while it is, titled as
// the box, the message as its description and value.
class QtBoxAccessible : public QAccessibleWidget {
public:
  explicit QtBoxAccessible(QtBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
    case QAccessible::Description:
    case QAccessible::Value:
      return static_cast<const QtBox*>(widget())->Text();
    default:
      return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* MakeQtBoxAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(QtBox::staticMetaObject.className()))
    if (auto* box = qobject_cast<QtBox*>(object))
      return new QtBoxAccessible(box);
  return nullptr;
}

} // namespace

QWidget* BoxOwner() {
  TForm* form = Application ? Application->MainForm() : nullptr;
  return form && form->isVisible() ? form : nullptr;
}

QtBox::QtBox(const Box& box, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      kind_(box.kind) {
  static const bool accessible = (QAccessible::installFactory(MakeQtBoxAccessible), true);
  (void)accessible;

  // The message font and colours, not those of the window it belongs to.
  setFont(QApplication::font("QMessageBox"));
  setPalette(QApplication::palette("QMessageBox"));
  setWindowTitle(QString::fromStdString(box.title.toUtf8()));
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(false);

  MakeTextArea(box);
  auto* buttons = MakeOkButton();
  LayOut(buttons);
  ok_->setFocus();
  FitToScreen();
}

// The text, drawn like a label but selectable and copied with Ctrl+C.
void QtBox::MakeTextArea(const Box& box) {
  text_ = new QTextEdit(this);
  text_->setObjectName("BoxText");
  text_->setAcceptRichText(false);
  text_->setPlainText(QString::fromStdString(box.text.toUtf8()));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setFocusPolicy(Qt::ClickFocus);
  text_->document()->setDocumentMargin(0);
  // Drawn like a label: on the box's own background, in the colour of its text.
  QPalette p = text_->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  p.setColor(QPalette::Text, p.color(QPalette::WindowText));
  text_->setPalette(p);
  text_->viewport()->setAutoFillBackground(false);
}

QDialogButtonBox* QtBox::MakeOkButton() {
  auto* buttons = new QDialogButtonBox(this);
  buttons->setCenterButtons(true);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok_->setIcon(QIcon()); // a caption only, whatever the style likes to add
  ok_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  return buttons;
}

void QtBox::LayOut(QDialogButtonBox* buttons) {
  // The grid of Qt's own message box: the icon, an indent, the text, and the
  // buttons across the whole width below.
  auto* grid = new QGridLayout(this);
  const bool hasIcon = kind_ == BoxKind::Error;
  if (hasIcon) {
    icon_ = new QLabel(this);
    icon_->setObjectName("BoxIcon");
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()
                         ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                         .pixmap(QSize(size, size), devicePixelRatio()));
    icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
  }
  const int textColumn = hasIcon ? 2 : 1;
  grid->addItem(new QSpacerItem(hasIcon ? 7 : 15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0,
                textColumn - 1, 2, 1);
  grid->addWidget(text_, 0, textColumn, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(buttons, 2, 0, 1, grid->columnCount());
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

QString QtBox::Text() const {
  return text_->toPlainText();
}

void QtBox::reject() {
  ok_->click();
}

void QtBox::keyPressEvent(QKeyEvent* e) {
  if (e == QKeySequence::Copy) { // with the focus on OK: the whole text
    QGuiApplication::clipboard()->setText(Text());
    return;
  }
  QDialog::keyPressEvent(e);
}

// The frame the window system will draw round the box: the one it draws round
// the box's owner, the nearest window it has decorated.
QMargins QtBox::ExpectedFrame() const {
  if (windowHandle() && !windowHandle()->frameMargins().isNull())
    return windowHandle()->frameMargins();
  if (const QWidget* owner = parentWidget(); owner && owner->windowHandle())
    return owner->windowHandle()->frameMargins();
  return {};
}

// Sizes the text area so that the box fits its screen: at most half the
// screen's width and at most its height, the frame included in both.
void QtBox::FitToScreen() {
  const QRect area = ScreenArea();
  const QMargins frame = ExpectedFrame();

  fittedFrame_ = frame;

  // The box less its text (margins, icon, indent, buttons), measured round a
  // text area larger than all of them.
  constexpr int large = 10000;
  text_->setFixedSize(large, large);
  layout()->activate();
  const QSize chrome = layout()->totalMinimumSize() - QSize(large, large);
  const int maxWidth =
      std::max(1, area.width() / 2 - frame.left() - frame.right() - chrome.width());
  const int maxHeight = std::max(1, area.height() - frame.top() - frame.bottom() - chrome.height());

  // The text laid out on its own, as the text area will lay it out.
  QTextDocument measure;
  measure.setDefaultFont(text_->font());
  measure.setDocumentMargin(0);
  QTextOption option = measure.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  measure.setDefaultTextOption(option);
  measure.setPlainText(Text());
  const auto layOut = [&measure](int width) {
    measure.setTextWidth(width);
    return QSize(static_cast<int>(std::ceil(measure.idealWidth())),
                 static_cast<int>(std::ceil(measure.size().height())));
  };
  QSize text = layOut(-1);
  if (text.width() > maxWidth)
    text = layOut(maxWidth);
  int scrollBar = 0;
  if (text.height() > maxHeight) {
    scrollBar = text_->verticalScrollBar()->sizeHint().width();
    text = layOut(std::min(maxWidth, text.width() + scrollBar) - scrollBar);
  }
  // As wide as Qt's own box would be for the title, within the same limit.
  const int titleWidth =
      QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) +
      50 - chrome.width();
  const int width = std::max(text.width() + scrollBar, std::min(titleWidth, maxWidth));
  text_->setFixedSize(std::max(1, width), std::max(1, std::min(text.height(), maxHeight)));
  layout()->activate();
  adjustSize();
  CentreOnScreen();
}

// The free area of the screen the box shows on: its owner's, if it has one.
QRect QtBox::ScreenArea() const {
  return (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
}

void QtBox::CentreOnScreen() {
  const QRect area = ScreenArea();
  const QMargins frame = ExpectedFrame();
  const QSize outer = size().grownBy(frame);
  move(area.x() + (area.width() - outer.width()) / 2,
       area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

bool QtBox::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  // Once the window system has told how wide its frame is, the box is centred
  // again with it (once: after that the user may move the box).
  switch (e->type()) {
  case QEvent::Show:
  case QEvent::Move:
  case QEvent::Resize:
    if (!centred_ && isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull()) {
      centred_ = true;
      if (windowHandle()->frameMargins() != fittedFrame_)
        FitToScreen(); // and centres it
      else
        CentreOnScreen();
    }
    break;
  default:
    break;
  }
  return handled;
}

std::unique_ptr<QtBox> MakeQtBox(const Box& box, QWidget* owner) {
  return std::make_unique<QtBox>(box, owner);
}

BoxPresenter& ToolkitBoxPresenter() {
  static QtBoxPresenter qtBoxes;
  return qtBoxes;
}
