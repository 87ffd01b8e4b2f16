// SPDX-License-Identifier: MIT
// The software extended type beside the x87 unit, in the same run: each
// operation on the same 1024 operand pairs (doubles of every size, as the
// calculator gives them), the calculator's whole step (two doubles widened,
// the operation, the result narrowed), and the reading of the display's texts
// beside std::from_chars.
//
//   extended-bench            BM_<operation><Soft|Hard>: ratio Soft / Hard
//   extended-bench-halves     BM_<operation>SoftExtendedHalves: the software
//                             type with 64-bit halves (bench/extended_halves.sh
//                             runs both and gives the ratios)
#include "platform/core/conversions.h"
#include "platform/core/hard_extended.h"
#include "platform/core/reading.h"
#include "platform/core/soft_extended.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Operands() holds twice this many numbers; pair i is made of elements 2i and 2i + 1.
constexpr std::size_t kPairs = 1024;

// Magnitudes run from 1e-20 to about 1e21 and are never zero, so no division here meets a zero
// divisor and no result leaves the range of a double.
const std::vector<double>& Operands() {
  static const std::vector<double> operands = [] {
    // The fixed seed gives every benchmark in a run the same operands, whichever extended type it
    // measures.
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::vector<double> out;
    // Every third number is negative, so the signs of the pairs repeat as (-,+), (+,-), (+,+). Two
    // additions in three therefore subtract magnitudes and one adds them; for Subtract it is the
    // other way round.
    for (std::size_t i = 0; i < 2 * kPairs; ++i)
      out.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)) * (i % 3 == 0 ? -1 : 1));
    return out;
  }();
  return operands;
}

template <class Ext>
std::vector<Ext> Widened() {
  std::vector<Ext> out;
  for (double d : Operands())
    out.push_back(Ext::FromDouble(d));
  return out;
}

enum class Op { Add, Subtract, Multiply, Divide };

// The operation is a template argument, so the branch is settled at compile time and no dispatch
// is timed along with the arithmetic.
template <class Ext, Op op>
Ext Apply(Ext a, Ext b) {
  if constexpr (op == Op::Add)
    return a + b;
  else if constexpr (op == Op::Subtract)
    return a - b;
  else if constexpr (op == Op::Multiply)
    return a * b;
  else
    return a / b;
}

// The operation alone, on extended operands.
template <class Ext, Op op>
void BM_Operation(benchmark::State& state) {
  // Widened before the loop, so that FromDouble is not part of the figure; BM_Step is the one that
  // counts it.
  const std::vector<Ext> x = Widened<Ext>();
  for (auto _ : state)
    for (std::size_t i = 0; i < kPairs; ++i)
      benchmark::DoNotOptimize(Apply<Ext, op>(x[2 * i], x[2 * i + 1]));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kPairs));
}

// The calculator's step: two doubles in, one double out.
template <class Ext, Op op>
void BM_Step(benchmark::State& state) {
  // The operands stay doubles here because both widenings and the final narrowing belong to the
  // measured step.
  const std::vector<double>& x = Operands();
  for (auto _ : state)
    for (std::size_t i = 0; i < kPairs; ++i)
      benchmark::DoNotOptimize(
          Apply<Ext, op>(Ext::FromDouble(x[2 * i]), Ext::FromDouble(x[2 * i + 1])).ToDouble());
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kPairs));
}

template <class Ext>
void BM_ToDouble(benchmark::State& state) {
  std::vector<Ext> x = Widened<Ext>();
  // Filling x in place works because the write at i never passes the reads at 2i and 2i + 1: x[1]
  // takes x[2] / x[3] after x[0] has used x[0] and x[1]. Only the first half is used afterwards.
  for (std::size_t i = 0; i < kPairs; ++i)
    x[i] = x[2 * i] / x[2 * i + 1]; // full 64-bit significands
  for (auto _ : state)
    for (std::size_t i = 0; i < kPairs; ++i)
      benchmark::DoNotOptimize(x[i].ToDouble());
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kPairs));
}

// What the display shows and the user types, as conversions-bench reads it.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    // Each element is written as a double, since the list's type is deduced and an int among them
    // would not compile.
    for (double v : {0.0,          5.0,       -3.0,      1200.0,        99999999.0,      0.5,
                     0.3,          1.0 / 3,   100.0 / 7, 0.1 + 0.2,     3.14159,         1e15 - 1,
                     9.9999998e15, 1.5e20,    1e-8,      6.02214076e23, 1.602176634e-19, 1e308,
                     2.5e-300,     123456.789})
      out.push_back(FloatToStr(v, '.').bytes());
    // The last text has 23 digits, more than a 64-bit significand can hold exactly, so the reader
    // has to round it.
    for (const char* typed : {"7", "42", "0.", ".5", "3.5", "1e3", "2.5e-3", "-12.75", "1234567890",
                              "0.000001", "98765.4321", "12345678901234567890123"})
      out.emplace_back(typed);
    return out;
  }();
  return texts;
}

// The value is narrowed to a double inside the loop so that the work ends where std::from_chars
// ends.
template <class Ext>
void BM_Read(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : Texts())
      benchmark::DoNotOptimize(dentaku_detail::ReadDecimal<Ext>(t, '.').value.ToDouble());
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}

#ifndef DENTAKU_NO_INT128
// Does not depend on the extended type, so it is left out of the build with 64-bit halves, where
// it would only repeat the same measurement.
void BM_Read_from_chars(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : Texts()) {
      double v;
      benchmark::DoNotOptimize(std::from_chars(t.data(), t.data() + t.size(), v));
      benchmark::DoNotOptimize(v);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Texts().size()));
}
#endif

// Registers the whole set for one type. The name is joined as a string literal, so "SoftExtended"
// gives "BM_AddSoftExtended". The last line has no semicolon; the place of use supplies it.
#define DENTAKU_BENCH_TYPE(Ext, name)                                                              \
  BENCHMARK(BM_Operation<Ext, Op::Add>)->Name("BM_Add" name);                                      \
  BENCHMARK(BM_Operation<Ext, Op::Subtract>)->Name("BM_Subtract" name);                            \
  BENCHMARK(BM_Operation<Ext, Op::Multiply>)->Name("BM_Multiply" name);                            \
  BENCHMARK(BM_Operation<Ext, Op::Divide>)->Name("BM_Divide" name);                                \
  BENCHMARK(BM_Step<Ext, Op::Add>)->Name("BM_StepAdd" name);                                       \
  BENCHMARK(BM_Step<Ext, Op::Divide>)->Name("BM_StepDivide" name);                                 \
  BENCHMARK(BM_ToDouble<Ext>)->Name("BM_ToDouble" name);                                           \
  BENCHMARK(BM_Read<Ext>)->Name("BM_Read" name)

#ifdef DENTAKU_NO_INT128
// The halves build gives its benchmarks a different suffix, so that results from the two programs
// can be told apart when set side by side.
DENTAKU_BENCH_TYPE(SoftExtended, "SoftExtendedHalves");
#else
DENTAKU_BENCH_TYPE(SoftExtended, "SoftExtended");
#ifdef DENTAKU_HARD_EXTENDED
// Registered only where the hardware type is available; without it the software figures stand
// alone.
DENTAKU_BENCH_TYPE(HardExtended, "HardExtended");
#endif
BENCHMARK(BM_Read_from_chars);
#endif

} // namespace
