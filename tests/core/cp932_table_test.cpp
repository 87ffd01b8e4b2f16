// SPDX-License-Identifier: MIT
// The code page 932 tables of the WebAssembly build, held to glibc's iconv on
// the machine that made them: every one- and two-byte text read, every
// Unicode scalar value written, and UTF-8 that iconv refuses, all give the
// same bytes through the tables as through AnsiString's iconv conversions.
#include "platform/core/ansistring.h"
#include "platform/core/cp932_table.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Collects the texts on which the two conversions differ, and reports the
// first few with both results, and how many there were in all.
class Differences {
public:
  void Check(const std::string& in, const std::string& byIconv, const std::string& byTable) {
    if (byIconv == byTable)
      return;
    if (++count_ <= 8)
      report_ += "\n  " + Hex(in) + ": iconv " + Hex(byIconv) + ", table " + Hex(byTable);
  }
  testing::AssertionResult None() const {
    if (count_ == 0)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << count_ << " texts differ:" << report_;
  }

private:
  std::size_t count_ = 0;
  std::string report_;
};

void CheckReading(Differences& differences, const std::string& cp932) {
  differences.Check(cp932, AnsiString(cp932).toUtf8(), cp932::ToUtf8(cp932));
}

void CheckWriting(Differences& differences, const std::string& utf8) {
  differences.Check(utf8, AnsiString::fromUtf8(utf8).bytes(), cp932::FromUtf8(utf8));
}

// c in UTF-8, in the old forms of five and six bytes beyond 1FFFFF.
std::string Utf8(char32_t c) {
  if (c < 0x80)
    return std::string(1, static_cast<char>(c));
  const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : c < 0x200000 ? 4 : c < 0x4000000 ? 5 : 6;
  std::string out(static_cast<std::size_t>(length), '\0');
  for (int i = length - 1; i > 0; --i, c >>= 6)
    out[static_cast<std::size_t>(i)] = static_cast<char>(0x80 | (c & 0x3F));
  out[0] = static_cast<char>((0xFF00 >> length) | c);
  return out;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes)
    out += static_cast<char>(b);
  return out;
}

TEST(Cp932Table, ReadsEveryOneAndTwoByteTextAsIconv) {
  Differences differences;
  for (int first = 0; first < 256; ++first) {
    CheckReading(differences, Bytes({first}));
    for (int second = 0; second < 256; ++second)
      CheckReading(differences, Bytes({first, second}));
  }
  EXPECT_TRUE(differences.None());
}

// Between characters, after a pair refused, a lead byte at the very end: runs
// of random bytes drawn mostly from the lead and trail ranges.
TEST(Cp932Table, ReadsRandomTextsAsIconv) {
  std::mt19937 random(932);
  const std::vector<int> interesting = {0x00, 0x20, 0x30, 0x3F, 0x40, 0x5C, 0x7E, 0x7F, 0x80,
                                        0x81, 0x82, 0x87, 0x9F, 0xA0, 0xA1, 0xDF, 0xE0, 0xED,
                                        0xEE, 0xEF, 0xF0, 0xF9, 0xFA, 0xFC, 0xFD, 0xFF};
  Differences differences;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 12) + 1;
    for (int i = 0; i < length; ++i)
      text += static_cast<char>(random() % 2 ? interesting[random() % interesting.size()]
                                             : static_cast<int>(random() % 256));
    CheckReading(differences, text);
  }
  EXPECT_TRUE(differences.None());
}

TEST(Cp932Table, WritesEveryUnicodeScalarValueAsIconv) {
  Differences differences;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF)
      continue;
    // Alone, and after a Japanese character (no ASCII shortcut then).
    CheckWriting(differences, Utf8(c));
    CheckWriting(differences, "\xE3\x81\x82" + Utf8(c));
  }
  EXPECT_TRUE(differences.None());
}

// Beyond U+10FFFF glibc still reads UTF-8, up to 7FFFFFFF (then writes "?").
TEST(Cp932Table, WritesValuesBeyondUnicodeAsIconv) {
  std::mt19937 random(0x110000);
  Differences differences;
  for (char32_t c : {0x110000u, 0x1FFFFFu, 0x200000u, 0x3FFFFFFu, 0x4000000u, 0x7FFFFFFFu})
    CheckWriting(differences, Utf8(c) + "A");
  for (int round = 0; round < 20000; ++round)
    CheckWriting(differences, Utf8(0x110000 + random() % (0x80000000u - 0x110000)) + "A");
  EXPECT_TRUE(differences.None());
}

// What iconv refuses: stray continuation bytes, lead bytes no valid sequence
// starts with, sequences cut short or cut off by the end, longer forms than
// needed, surrogates, values beyond U+10FFFF; each followed by more text.
TEST(Cp932Table, WritesRefusedUtf8AsIconv) {
  Differences differences;
  for (int first = 0x80; first < 256; ++first) {
    CheckWriting(differences, Bytes({first}));
    for (int second = 0; second < 256; ++second) {
      CheckWriting(differences, Bytes({first, second}));
      for (int third : {0x00, 0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xE3})
        CheckWriting(differences, Bytes({first, second, third, 0x81, 0x82, 0x41}));
    }
  }
  std::mt19937 random(65001);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 10) + 1;
    for (int i = 0; i < length; ++i)
      text += static_cast<char>(random() % 3 ? 0x80 + random() % 0x80 : random() % 256);
    CheckWriting(differences, text);
  }
  EXPECT_TRUE(differences.None());
}

} // namespace
