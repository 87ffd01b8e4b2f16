// TEdit: the one-line edit box. Its text is read and written as code page 932;
// a character code page 932 cannot hold reads as "?".
#pragma once

#include "ansistring.h"

#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TEdit(QWidget* parent = nullptr);

  AnsiString Text() const;
  void SetText(const AnsiString& text);
};
