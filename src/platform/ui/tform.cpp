#include "tform.h"

#include "tapplication.h"
#include "tbutton.h"

#include <stdexcept>

TForm::TForm(QWidget* owner) : QWidget(owner) {}

QMetaMethod TForm::handlerNamed(const QByteArray& name) const {
  const QByteArray signature = QMetaObject::normalizedSignature(name + "(TObject*)");
  const int index = metaObject()->indexOfMethod(signature.constData());
  if (index < 0)
    throw std::logic_error("the window description names the handler " + name.toStdString() +
                           ", which " + metaObject()->className() + " does not have");
  return metaObject()->method(index);
}

void TForm::BindEvents() {
  if (const QVariant name = property("OnCreate"); name.isValid())
    onCreate_ = handlerNamed(name.toByteArray());
  for (TButton* button : findChildren<TButton*>()) {
    const QVariant name = button->property("OnClick");
    if (!name.isValid())
      continue;
    const QMetaMethod handler = handlerNamed(name.toByteArray());
    connect(button, &QPushButton::clicked, this, [this, handler, button] {
      Application->Guard(
          [&] { handler.invoke(this, Qt::DirectConnection, Q_ARG(TObject*, button)); });
    });
  }
}

void TForm::DoCreate() {
  if (onCreate_.isValid())
    Application->Guard(
        [&] { onCreate_.invoke(this, Qt::DirectConnection, Q_ARG(TObject*, this)); });
}
