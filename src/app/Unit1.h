// SPDX-License-Identifier: MIT
// TForm1: the calculator. One window, a display and seventeen keys; the six
// registers below and the display text are its whole state. The controls come
// from the window description (Unit1.ui); the handlers are bound to them by name,
// through the handler table the build generates from the same description.
#pragma once

#include "platform/ui/backend.h"
#include "ui_Unit1.h"

class TForm1 : public TForm, public Ui::TForm1 {
public:
  explicit TForm1(TComponent* owner = nullptr);

  // The registers. Flags and codes too are doubles, compared only for equality
  // with whole constants; a flag's set value is 5.
  double EntryMode = 0;   // 0: the next digit starts a new number; 5: digits append
  double PendingOp = 0;   // 0 none, 1 "+", 2 "-", 3 "×", 4 "÷"
  double Accumulator = 0; // the running value, left operand of PendingOp
  double NagCount = 0;    // nags shown since start-up or the last give-up, 0 to 5
  double WarnLevel = 0;   // 0 normal, 5 "＝" refused to divide by "0", 10 told to clear
  double PointMode = 0;   // 5 once the number being typed has its decimal point

  // Every handler the description names, by name (generated from Unit1.ui).
  static const HandlerTable Handlers;

  // The handlers, one per key and the form's creation handler. The table above
  // binds them by name, so the order they are declared in means nothing.
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void Button17Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  void Button14Click(TObject* Sender);
  void Button16Click(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Button13Click(TObject* Sender);
  void Button15Click(TObject* Sender);

private:
  // What sets one operator key apart from the others; the four share one routine.
  struct OperatorKey;

  void PressDigit(char digit);
  void PressOperator(const OperatorKey& key);
  // The rungs of the warning ladder that "+", "-", "×", "÷" and "＝" share.
  void GiveUp();
  void Nag();
  void DemandAllClear(const AnsiString& demand);
  // The display text read as a number: EConvertError or EOverflow when it is none.
  double DisplayValue() const;
};

extern TForm1* Form1;
