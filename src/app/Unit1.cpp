// SPDX-License-Identifier: MIT
// The calculator's keys. The display is the only store of the number being
// typed: the entry keys build it there, and the operator keys and "＝" read it
// afresh whenever they need a number. An exception from a conversion or from
// the arithmetic ends a press where it arises; the application's guard shows
// it, and whatever the press had stored by then stays stored.
#include "app/Unit1.h"

#include "platform/core/arithmetic.h"
#include "platform/core/conversions.h"
#include "platform/core/decimal_separator.h"
#include "platform/ui/boxes.h"

#include <string>

TForm1* Form1 = nullptr;

// The texts the calculator shows, held in code page 932 once first shown.
static const Cp932Text NagText("このまま5回押すの？");
static const Cp932Text ClearDemand("ALL クリアして下さい！！");
static const Cp932Text SternClearDemand("ALL クリアしろって！！");
static const Cp932Text ClearRefusal("クリアします");
static const Cp932Text DivideRefusal("0で割れるか(♯｀д´)");
static const Cp932Text GiveUpMessage("(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ");
// Keeps a running difference to at most seven decimals, as "＝" shows one.
static const AnsiString RoundingPicture("###0.#######");

struct TForm1::OperatorKey {
  double code;               // the operator left pending: 1 "+", 2 "-", 3 "×", 4 "÷"
  const AnsiString& demand;  // shown when "＝" has refused to divide by "0"
  const AnsiString& refusal; // shown instead of dividing by a display of exactly "0"
  // Whether the key takes the display as its first operand even after "＝"
  // refused to divide; "÷" demands the all-clear then instead.
  bool firstOperandAfterRefusal;
};

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  setupUi(this);
  BindHandlers(Handlers);
}

// Start-up reset. NagCount and PointMode start at 0 with the window itself.
void TForm1::FormCreate(TObject*) {
  EntryMode = 0;
  Accumulator = 0;
  PendingOp = 0;
  WarnLevel = 0;
  Edit1->SetText("0");
}

// The display text read as a number.
double TForm1::DisplayValue() const {
  return StrToFloat(Edit1->Text());
}

// ---- Number entry ------------------------------------------------------------

// "1" to "9": start a new number or append to the one being typed.
void TForm1::PressDigit(char digit) {
  const AnsiString text(std::string(1, digit));
  if (EntryMode == 5) {
    Edit1->SetText(Edit1->Text() + text);
  } else {
    Edit1->SetText(text);
  }
  EntryMode = 5;
}

void TForm1::Button1Click(TObject*) {
  PressDigit('1');
}
void TForm1::Button2Click(TObject*) {
  PressDigit('2');
}
void TForm1::Button3Click(TObject*) {
  PressDigit('3');
}
void TForm1::Button4Click(TObject*) {
  PressDigit('4');
}
void TForm1::Button5Click(TObject*) {
  PressDigit('5');
}
void TForm1::Button6Click(TObject*) {
  PressDigit('6');
}
void TForm1::Button7Click(TObject*) {
  PressDigit('7');
}
void TForm1::Button8Click(TObject*) {
  PressDigit('8');
}
void TForm1::Button9Click(TObject*) {
  PressDigit('9');
}

// "0" never starts a number: zeros typed first do not pile up, and the next
// digit replaces the "0".
void TForm1::Button17Click(TObject*) {
  if (EntryMode == 0) {
    Edit1->SetText("0");
  } else if (EntryMode == 5) {
    Edit1->SetText(Edit1->Text() + "0");
  }
}

// ".": one point per number; a number started from the point reads "0.". The
// point is the decimal separator in force, so the conversions can always read
// back what the keys typed.
void TForm1::Button15Click(TObject*) {
  const AnsiString point(std::string(1, DecimalSeparator()));
  if (PointMode == 5 && EntryMode == 5) {
    // the number already has its point
  } else if (EntryMode == 0) {
    Edit1->SetText(AnsiString("0") + point);
  } else {
    Edit1->SetText(Edit1->Text() + point);
  }
  EntryMode = 5;
  PointMode = 5;
}

// "AC": the all-clear reset. NagCount stays: "AC" ends a warning, but the nags
// already counted still count.
void TForm1::Button16Click(TObject*) {
  Edit1->SetText("0");
  EntryMode = 0;
  Accumulator = 0;
  PendingOp = 0;
  WarnLevel = 0;
  PointMode = 0;
}

// ---- The warning ladder ------------------------------------------------------

// After five nags: say so in a box, then clear everything. The display keeps
// its text until the box has been closed.
void TForm1::GiveUp() {
  ShowMessage(GiveUpMessage);
  Edit1->SetText("0");
  EntryMode = 0;
  Accumulator = 0;
  PendingOp = 0;
  WarnLevel = 0;
  NagCount = 0;
  PointMode = 0;
}

void TForm1::Nag() {
  Edit1->SetText(NagText);
  NagCount = NagCount + 1;
}

void TForm1::DemandAllClear(const AnsiString& demand) {
  Edit1->SetText(demand);
  WarnLevel = 10;
}

// ---- Operator keys -----------------------------------------------------------

// Folds the display into the Accumulator with the operation already pending,
// then leaves this key's own operation pending. The running value is never
// shown; only "＝" shows a result. The first condition that holds decides: the
// order of the conditions is the behaviour.
void TForm1::PressOperator(const OperatorKey& key) {
  if (NagCount == 5) {
    GiveUp();
  } else if (WarnLevel == 10) {
    Nag();
  } else if (PendingOp == 0 && (key.firstOperandAfterRefusal || WarnLevel != 5)) {
    Accumulator = DisplayValue();
  } else if (WarnLevel == 5) {
    DemandAllClear(key.demand);
  } else if (PendingOp == 1) {
    Accumulator = Add(DisplayValue(), Accumulator);
  } else if (PendingOp == 2) {
    Accumulator = Subtract(Accumulator, DisplayValue());
    Accumulator = StrToFloat(FormatFloat(RoundingPicture, Accumulator));
  } else if (PendingOp == 3) {
    Accumulator = Multiply(DisplayValue(), Accumulator);
  } else if (PendingOp == 4) {
    if (!IsZeroText(Edit1->Text())) {
      Accumulator = Divide(Accumulator, DisplayValue());
    } else {
      Edit1->SetText(key.refusal);
    }
  }
  EntryMode = 0;
  PendingOp = key.code;
  PointMode = 0;
}

void TForm1::Button10Click(TObject*) {
  PressOperator({.code = 1,
                 .demand = ClearDemand,
                 .refusal = ClearRefusal,
                 .firstOperandAfterRefusal = true});
}

void TForm1::Button11Click(TObject*) {
  PressOperator({.code = 2,
                 .demand = ClearDemand,
                 .refusal = ClearRefusal,
                 .firstOperandAfterRefusal = true});
}

void TForm1::Button12Click(TObject*) {
  PressOperator({.code = 3,
                 .demand = ClearDemand,
                 .refusal = ClearRefusal,
                 .firstOperandAfterRefusal = true});
}

void TForm1::Button13Click(TObject*) {
  PressOperator({.code = 4,
                 .demand = SternClearDemand,
                 .refusal = DivideRefusal,
                 .firstOperandAfterRefusal = false});
}

// ---- Equals ------------------------------------------------------------------

// Shows the result of the pending operation and leaves nothing pending; the
// result lives on only as the display text. Refusing to divide by "0" starts
// the warning ladder. The first condition that holds decides: the order of the
// conditions is the behaviour.
void TForm1::Button14Click(TObject*) {
  if (NagCount == 5) {
    GiveUp();
  } else if (WarnLevel == 10) {
    Nag();
  } else if (PendingOp == 0 && WarnLevel != 5) {
    (void)DisplayValue(); // nothing to compute, but the display must hold a number
  } else if (PendingOp == 1) {
    Edit1->SetText(FloatToStr(Add(DisplayValue(), Accumulator)));
  } else if (PendingOp == 2) {
    Edit1->SetText(FormatFloat(RoundingPicture, Subtract(Accumulator, DisplayValue())));
  } else if (PendingOp == 3) {
    Edit1->SetText(FloatToStr(Multiply(DisplayValue(), Accumulator)));
  } else if (PendingOp == 4 && !IsZeroText(Edit1->Text())) {
    Edit1->SetText(FloatToStr(Divide(Accumulator, DisplayValue())));
  } else if (WarnLevel == 5) {
    DemandAllClear(ClearDemand);
  } else if (PendingOp == 4 && IsZeroText(Edit1->Text())) {
    Edit1->SetText(DivideRefusal);
    WarnLevel = 5;
  }
  EntryMode = 0;
  Accumulator = 0;
  PendingOp = 0;
  PointMode = 0;
}
