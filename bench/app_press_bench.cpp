// SPDX-License-Identifier: MIT
// A whole key press through the same path as a click (TButton::Click: the
// clicked signal, the application's guard, the handler, the display), on the
// real TForm1 without a window. Each benchmark holds the calculator in a state
// that the press it measures leaves unchanged, so every iteration does the
// same work.
//
//   QT_QPA_PLATFORM=offscreen app_press_bench
#include "app/Unit1.h"
#include "platform/ui/boxes.h"
#include "platform/ui/tapplication.h"

#include <benchmark/benchmark.h>

namespace {

TForm1* form = nullptr;

// "7" starting a new number: the display becomes "7".
void BM_PressDigit(benchmark::State& state) {
  form->Button16->Click(); // AC
  for (auto _ : state) {
    form->EntryMode = 0;
    form->Button7->Click();
  }
  benchmark::DoNotOptimize(form->Edit1->Text());
}
BENCHMARK(BM_PressDigit);

// "+" with "+" pending: reads the display, adds, leaves "+" pending.
void BM_PressPlusWithPendingOperation(benchmark::State& state) {
  form->Button16->Click();
  form->Edit1->SetText("12.5");
  form->PendingOp = 1;
  for (auto _ : state)
    form->Button10->Click();
  benchmark::DoNotOptimize(form->Accumulator);
}
BENCHMARK(BM_PressPlusWithPendingOperation);

// "＝" with "+" pending and 0 in the Accumulator: reads "12.5", shows "12.5".
void BM_PressEquals(benchmark::State& state) {
  form->Button16->Click();
  form->Edit1->SetText("12.5");
  for (auto _ : state) {
    form->PendingOp = 1;
    form->Button14->Click();
  }
  benchmark::DoNotOptimize(form->Edit1->Text());
}
BENCHMARK(BM_PressEquals);

} // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;

  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardedApplication qtApplication(argc, argv);
  TApplication application(argv[0]);
  RecordingPresenter presenter; // no press measured here shows a box
  application.CreateForm(form);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  return presenter.boxes.empty() ? 0 : 1;
}
