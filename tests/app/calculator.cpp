// SPDX-License-Identifier: MIT
#include "calculator.h"

#include "tools/key_tokens.h"

Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

void PrintTo(const Registers& r, std::ostream* out) {
  *out << "{EntryMode " << r.EntryMode << ", PendingOp " << r.PendingOp << ", Accumulator "
       << r.Accumulator << ", NagCount " << r.NagCount << ", WarnLevel " << r.WarnLevel
       << ", PointMode " << r.PointMode << "}";
}

const std::string Nag = "このまま5回押すの？";
const std::string ClearDemand = "ALL クリアして下さい！！";
const std::string SternClearDemand = "ALL クリアしろって！！";
const std::string ClearRefusal = "クリアします";
const std::string DivideRefusal = "0で割れるか(♯｀д´)";
const std::string GiveUpText = "(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ";

const std::string GiveUpBox = "message: " + GiveUpText;
const std::string ZeroDivideBox = "error: 0 による浮動小数点数除算.";
const std::string InvalidOpBox = "error: 不正な浮動小数点数演算命令.";
const std::string OverflowBox = "error: 浮動小数点数のオーバーフロー.";

std::string ConvertErrorBox(const std::string& displayText) {
  return "error: '" + displayText + "' は浮動小数点数ではありません.";
}

void Calculator::SetUp() {
  presenter.whileOpen = [this](const Box& box) {
    boxes.push_back((box.kind == BoxKind::Message ? "message: " : "error: ") + box.text.toUtf8());
    displayWhileOpen.push_back(Display());
    registersWhileOpen.push_back(Regs());
  };
  form = std::make_unique<TForm1>();
  form->DoCreate();
}

void Calculator::Press(const Keys& keys) {
  for (const std::string& token : keys) {
    ASSERT_TRUE(IsKnownToken(token)) << token;
    PressToken(*form, token);
  }
}

std::string Calculator::Display() const {
  return form->Edit1->Text().toUtf8();
}

Registers Calculator::Regs() const {
  return {form->EntryMode, form->PendingOp, form->Accumulator,
          form->NagCount,  form->WarnLevel, form->PointMode};
}
