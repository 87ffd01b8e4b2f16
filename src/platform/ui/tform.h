// TForm: the base of a window described by a Qt Designer file. After the
// description has been applied (setupUi), BindEvents() binds each control's
// "OnClick" and the form's "OnCreate" to the handler of that name, found
// through Qt's meta-object system; a name with no such handler is a fault in the
// description and stops the program at once.
#pragma once

#include <QMetaMethod>
#include <QWidget>

using TObject = QObject;

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(QWidget* owner = nullptr);

  // Runs the creation handler named by "OnCreate", inside the guard.
  void DoCreate();

protected:
  // Binds every handler name in the description. Throws std::logic_error naming
  // the first handler the form does not have.
  void BindEvents();

private:
  QMetaMethod handlerNamed(const QByteArray& name) const;
  QMetaMethod onCreate_;
};
