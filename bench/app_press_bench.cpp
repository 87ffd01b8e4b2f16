// SPDX-License-Identifier: MIT
// A whole key press through the same path as a click (TButton::Click: the
// clicked signal, the application's guard, the handler, the display), on the
// real TForm1 without a window. Each benchmark holds the calculator in a state
// that the press it measures leaves unchanged, so every iteration does the
// same work.
//
//   app-press-bench
#include "harness/windowless_calculator.h"

#include <benchmark/benchmark.h>

namespace {

WindowlessCalculator* calculator = nullptr;
TForm1* form = nullptr;

// "7" starting a new number: the display becomes "7".
void BM_PressDigit(benchmark::State& state) {
  calculator->Press(KeyClear);
  for (auto _ : state) {
    form->EntryMode = 0;
    calculator->Press(CalculatorKey(7));
  }
  benchmark::DoNotOptimize(calculator->Display());
}
BENCHMARK(BM_PressDigit);

// "+" with "+" pending: reads the display, adds, leaves "+" pending.
void BM_PressPlusWithPendingOperation(benchmark::State& state) {
  calculator->Press(KeyClear);
  calculator->SetDisplay("12.5");
  form->PendingOp = 1;
  for (auto _ : state)
    calculator->Press(KeyPlus);
  benchmark::DoNotOptimize(form->Accumulator);
}
BENCHMARK(BM_PressPlusWithPendingOperation);

// "＝" with "+" pending and 0 in the Accumulator: reads "12.5", shows "12.5".
void BM_PressEquals(benchmark::State& state) {
  calculator->Press(KeyClear);
  calculator->SetDisplay("12.5");
  for (auto _ : state) {
    form->PendingOp = 1;
    calculator->Press(KeyEquals);
  }
  benchmark::DoNotOptimize(calculator->Display());
}
BENCHMARK(BM_PressEquals);

} // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;

  WindowlessCalculator headless(argv[0]);
  calculator = &headless;
  form = &headless.Form();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  return headless.Boxes().empty() ? 0 : 1; // no press measured here shows a box
}
