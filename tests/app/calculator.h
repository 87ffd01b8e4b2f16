// SPDX-License-Identifier: MIT
// A fresh calculator for each test: the real TForm1, created as the
// application creates it, with its keys pressed by the same tokens that
// dentaku-keys takes, and every box recorded instead of shown.
#pragma once

#include "app/Unit1.h"
#include "platform/ui/boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Keys = std::vector<std::string>;
Keys operator+(Keys keys, const Keys& more);

struct Registers {
  double EntryMode, PendingOp, Accumulator, NagCount, WarnLevel, PointMode;
  friend bool operator==(const Registers&, const Registers&) = default;
};
void PrintTo(const Registers& r, std::ostream* out);

// The texts of the calculator, in UTF-8 (texts_test checks their bytes in
// code page 932).
extern const std::string Nag, ClearDemand, SternClearDemand, ClearRefusal, DivideRefusal,
    GiveUpText;
// Boxes as dentaku-keys prints them: "message: TEXT" or "error: TEXT".
extern const std::string GiveUpBox, ZeroDivideBox, InvalidOpBox, OverflowBox;
std::string ConvertErrorBox(const std::string& displayText);

class Calculator : public testing::Test {
protected:
  void SetUp() override;

  void Press(const Keys& keys);
  std::string Display() const; // UTF-8
  Registers Regs() const;

  std::unique_ptr<TForm1> form;
  RecordingPresenter presenter;
  std::vector<std::string> boxes;            // every box, as dentaku-keys prints it
  std::vector<std::string> displayWhileOpen; // the display while each box was open
  std::vector<Registers> registersWhileOpen;
};
