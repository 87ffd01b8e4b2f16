// SPDX-License-Identifier: MIT
// StrToFloat, FloatToStr and the rounding picture, each beside its standard
// library counterpart on the same fixed mixed inputs, in the same run:
//
//   StrToFloat                      std::from_chars
//   FloatToStr (general format)     std::to_chars shortest, and general with 15 digits
//   FormatFloat "###0.#######"      std::to_chars fixed with 7 decimals
//   cp932::ToUtf8, FromUtf8 (the    AnsiString's toUtf8 and fromUtf8 (glibc's
//   WebAssembly build's tables)     iconv), where the tables are built
//
// Every benchmark converts the whole input set once per iteration.
#include "platform/core/conversions.h"
#ifdef DENTAKU_CP932_TABLE
#include "platform/core/cp932_table.h"
#endif

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

// What the calculator shows and reads: small integers, keyed-in decimals,
// quotients with 15 digits, exponent forms, and a few extremes.
const std::vector<double>& Values() {
  // Built on the first call and then kept for the whole run, so later calls cost only the check
  // that the list exists. The order and the count matter only in that both sides of a comparison
  // walk the same 36 values.
  static const std::vector<double> values = {0,
                                             5,
                                             -3,
                                             12,
                                             1200,
                                             99999999,
                                             0.5,
                                             0.3,
                                             1.5,
                                             -0.5,
                                             0.0001,
                                             0.00001,
                                             1.0 / 3,
                                             2.0 / 3,
                                             100.0 / 7,
                                             0.1 + 0.2,
                                             0.876543211,
                                             1.123456789,
                                             3.14159,
                                             -2.71828,
                                             1e15 - 1,
                                             1e15,
                                             9.9999998e15,
                                             12345678901234.568359375,
                                             1e18,
                                             1.5e20,
                                             1e-8,
                                             1.23456789e-5,
                                             6.02214076e23,
                                             1.602176634e-19,
                                             1e308,
                                             2.5e-300,
                                             -7.25,
                                             0.999999999999999,
                                             123456.789,
                                             4e-8};
  return values;
}

// The parsers' input is 48 texts: the 36 values as FloatToStr writes them, then the 12 typed forms
// below. A change in what FloatToStr writes therefore also changes what the two parsing benchmarks
// read, though equally for both.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (double v : Values())
      out.push_back(FloatToStr(v, '.').bytes());
    // Forms that a user can key in but a formatter would seldom write, such as a trailing point in
    // "0." or a missing leading zero in ".5".
    for (const char* typed : {"7", "42", "0.", ".5", "3.5", "1e3", "2.5e-3", "-12.75", "1234567890",
                              "0.000001", "98765.4321", "1e308"})
      out.emplace_back(typed);
    return out;
  }();
  return texts;
}

void BM_StrToFloat(benchmark::State& state) {
  // The AnsiString copies are made before the timed loop, so that only the parsing is measured and
  // not the construction of its arguments.
  std::vector<AnsiString> texts;
  for (const std::string& t : Texts())
    texts.emplace_back(t);
  for (auto _ : state)
    for (const AnsiString& t : texts)
      benchmark::DoNotOptimize(StrToFloat(t, '.'));
  // Counts single conversions, not passes over the set: 1000 iterations over 48 texts give 48000
  // items. The items-per-second rates stay comparable between benchmarks whose sets differ in
  // size.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void BM_from_chars(benchmark::State& state) {
  const std::vector<std::string>& texts = Texts();
  for (auto _ : state)
    for (const std::string& t : texts) {
      // from_chars returns only an end pointer and an error code and puts the number into v. Both
      // are handed to DoNotOptimize, or the compiler could drop the work behind the one left out.
      double v;
      benchmark::DoNotOptimize(std::from_chars(t.data(), t.data() + t.size(), v));
      benchmark::DoNotOptimize(v);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void BM_FloatToStr(benchmark::State& state) {
  for (auto _ : state)
    for (double v : Values())
      benchmark::DoNotOptimize(FloatToStr(v, '.'));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

// The pack chooses the std::to_chars overload: empty, it calls the shortest round-trip form; with
// a format and a precision, it calls the one that writes that many digits.
template <class... Format>
void ToChars(benchmark::State& state, Format... format) {
  // Ample for both callers: 15 significant digits with sign, point and a three-digit exponent take
  // at most 22 characters. A fixed format would not fit, which is why BM_to_chars_fixed7 has a
  // buffer of its own.
  char text[64];
  for (auto _ : state)
    for (double v : Values()) {
      benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, v, format...));
      // The returned pointer says nothing of the characters themselves; this makes the compiler
      // treat the buffer as read, so the writes into it have to happen.
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void BM_to_chars_shortest(benchmark::State& state) {
  ToChars(state);
}

void BM_to_chars_general15(benchmark::State& state) {
  ToChars(state, std::chars_format::general, 15);
}

void BM_FormatFloat(benchmark::State& state) {
  // Made once outside the loop, so building the picture string is not part of the measured time.
  const AnsiString picture("###0.#######");
  for (auto _ : state)
    for (double v : Values())
      benchmark::DoNotOptimize(FormatFloat(picture, v, '.'));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void BM_to_chars_fixed7(benchmark::State& state) {
  // With the point and 7 decimals the longest result is 317 characters, so it fits. A larger
  // precision or longer values need this size checked again, since to_chars reports an error
  // instead of writing a result that is too long.
  char text[400]; // fixed form of 1e308 has 309 digits before the point
  for (auto _ : state)
    for (double v : Values()) {
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 7));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

#ifdef DENTAKU_CP932_TABLE
// Texts of a window's size: kana, kanji of both levels, half-width kana,
// the extensions' symbols and kanji, ASCII between them.
const std::vector<std::string>& JapaneseTexts() {
  // Spelled as UTF-8 bytes. A hex escape takes in every hex digit that follows it, so the space
  // after \x85 is also what keeps "123" out of that escape; text starting with a hex digit needs a
  // split literal there.
  static const std::vector<std::string> texts = {
      // 電卓
      "\xE9\x9B\xBB\xE5\x8D\x93",
      // 計算できません
      "\xE8\xA8\x88\xE7\xAE\x97\xE3\x81\xA7\xE3\x81\x8D\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93",
      // ｶﾀｶﾅ 123
      "\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85 123",
      // ①Ⅰ㈱ 髙崎硲
      "\xE2\x91\xA0\xE2\x85\xA0\xE3\x88\xB1 \xE9\xAB\x99\xE5\xB4\x8E\xE7\xA1\xB2",
      // 鬱龜初 = 42
      "\xE9\xAC\xB1\xE9\xBE\x9C\xE5\x88\x9D = 42",
  };
  return texts;
}

// The code page 932 input is prepared by the table's own FromUtf8 before timing, so the loop
// measures only the way back to UTF-8.
void BM_Cp932TableToUtf8(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const std::string& t : JapaneseTexts())
    texts.push_back(cp932::FromUtf8(t));
  for (auto _ : state)
    for (const std::string& t : texts)
      benchmark::DoNotOptimize(cp932::ToUtf8(t));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

// Same texts and same direction as BM_Cp932TableToUtf8, with the AnsiString objects likewise made
// before the loop.
void BM_IconvToUtf8(benchmark::State& state) {
  std::vector<AnsiString> texts;
  for (const std::string& t : JapaneseTexts())
    texts.push_back(AnsiString::fromUtf8(t));
  for (auto _ : state)
    for (const AnsiString& t : texts)
      benchmark::DoNotOptimize(t.toUtf8());
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

// The source texts are already UTF-8, so this direction needs no preparation before the loop.
void BM_Cp932TableFromUtf8(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : JapaneseTexts())
      benchmark::DoNotOptimize(cp932::FromUtf8(t));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(JapaneseTexts().size()));
}

void BM_IconvFromUtf8(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : JapaneseTexts())
      benchmark::DoNotOptimize(AnsiString::fromUtf8(t));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(JapaneseTexts().size()));
}

// Registered inside the same conditional block as the functions, which do not exist without the
// tables. Each pair stands together because benchmarks run, and are reported, in the order of
// registration.
BENCHMARK(BM_Cp932TableToUtf8);
BENCHMARK(BM_IconvToUtf8);
BENCHMARK(BM_Cp932TableFromUtf8);
BENCHMARK(BM_IconvFromUtf8);
#endif

BENCHMARK(BM_StrToFloat);
BENCHMARK(BM_from_chars);
BENCHMARK(BM_FloatToStr);
BENCHMARK(BM_to_chars_shortest);
BENCHMARK(BM_to_chars_general15);
BENCHMARK(BM_FormatFloat);
BENCHMARK(BM_to_chars_fixed7);

} // namespace
