// SPDX-License-Identifier: MIT
// The exception family, the messages it carries, and the text the error box
// makes of a message.
#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Pins down the exception family at compile time and its visible text at run time. The assertions
// fix which handlers can catch which class, the message tests compare exact bytes through Hex, and
// the last tests pass messages to ErrorBoxText to see whether a full stop is added. Texts are
// treated as bytes, not characters, so lengths and expected values count bytes.
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<Exception, EExternal>);
static_assert(std::is_base_of_v<EExternal, EMathError>);
static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
static_assert(std::is_base_of_v<EMathError, EOverflow>);
static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
static_assert(std::is_base_of_v<Exception, EAbort>);
// The negative checks keep a handler for EExternal from also taking a conversion error, and one
// for EMathError from taking EAbort.
static_assert(!std::is_base_of_v<EExternal, EConvertError>);
static_assert(!std::is_base_of_v<EMathError, EAbort>);

const char* const kNotAFloatSuffix =
    "27 20 82 CD 95 82 93 AE 8F AC 90 94 93 5F 90 94 82 C5 82 CD 82 A0 82 E8 82 DC 82 B9 82 F1";

TEST(ExceptionMessages, FaultsCarryTheirFixedTexts) {
  EXPECT_EQ(Hex(EOverflow().Message()),
            "95 82 93 AE 8F AC 90 94 93 5F 90 94 82 CC 83 49 81 5B 83 6F 81 5B 83 74 83 8D 81 5B");
  EXPECT_EQ(Hex(EZeroDivide().Message()),
            "30 20 82 C9 82 E6 82 E9 95 82 93 AE 8F AC 90 94 93 5F 90 94 8F 9C 8E 5A");
  EXPECT_EQ(Hex(EInvalidOp().Message()),
            "95 73 90 B3 82 C8 95 82 93 AE 8F AC 90 94 93 5F 90 94 89 89 8E 5A 96 BD 97 DF");
  // Length counts bytes: 28, 24 and 26 are the numbers of hexadecimal pairs in the strings above.
  EXPECT_EQ(EOverflow().Message().Length(), 28u);
  EXPECT_EQ(EZeroDivide().Message().Length(), 24u);
  EXPECT_EQ(EInvalidOp().Message().Length(), 26u);
  EXPECT_TRUE(EAbort().Message().IsEmpty());
}

TEST(ExceptionMessages, ConvertErrorQuotesTheWholeTextAsRead) {
  struct Case {
    std::string text;
    std::string quoted; // hexadecimal of the text between the apostrophes
  };
  // The texts must come back untouched: spaces are not trimmed, a percent sign is not taken as a
  // format, and an embedded zero byte does not end the text. That last case passes its length, 3,
  // because the constructor would otherwise stop at the zero.
  const Case cases[] = {
      {"", ""},
      {" 12 ", "20 31 32 20"},
      {"\x82\xB1\x82\xCC\x82\xDC\x82\xDC\x35\x89\xF1\x89\x9F\x82\xB7\x82\xCC\x81\x48",
       "82 B1 82 CC 82 DC 82 DC 35 89 F1 89 9F 82 B7 82 CC 81 48"},
      {"'", "27"},
      {"%s", "25 73"},
      {std::string("1\0"
                   "2",
                   3),
       "31 00 32"},
  };
  for (const Case& c : cases) {
    const AnsiString message = EConvertError::NotAFloat(AnsiString(c.text)).Message();
    // An empty text is handled apart because joining an empty quoted string would leave two spaces
    // in the expected dump.
    const std::string expected = c.quoted.empty() ? std::string("27 ") + kNotAFloatSuffix
                                                  : "27 " + c.quoted + " " + kNotAFloatSuffix;
    EXPECT_EQ(Hex(message), expected) << Hex(c.text);
    // The fixed part is 31 bytes, the opening apostrophe and the 30 of the suffix, so the four
    // bytes of " 12 " give 35.
    EXPECT_EQ(message.Length(), c.text.size() + 31);
  }
}

TEST(ExceptionMessages, WhatGivesTheMessageBytes) {
  const EZeroDivide e;
  EXPECT_STREQ(e.what(), e.Message().c_str());
  const Exception& base = e;
  EXPECT_EQ(base.Message(), EZeroDivide().Message());
}

struct BoxCase {
  const char* name;
  std::string message;
  bool appended;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of a dump
// of the object's bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.name;
}

// A "." is appended when the last character is greater than ".": a
// single-byte character above 2E, or any double-byte character.
const BoxCase kBoxCases[] = {
    {"empty", "", false},
    {"ends in full stop", "abc.", false},
    {"ends in exclamation", "abc!", false},
    {"ends in space", "abc ", false},
    {"ends in comma", "a,", false},
    {"ends in hyphen", "a-", false},
    {"ends in slash, 2F", "a/", true},
    {"ends in a digit", "0", true},
    {"ends in a letter", "abc", true},
    {"ends in tilde", "a~", true},
    {"ends in single-byte katakana", "\xB1", true},
    {"ends in a lone lead byte", "a\x81", true},
    {"ends in full-width question mark", "\x82\xCC\x81\x48", true},
    {"ends in a double byte with trail 40", "\x81\x40", true},
    {"ends in full-width full stop", "\x81\x42", true},
};

class ErrorBoxRule : public testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBoxRule, AppendsAFullStopAfterAGreaterLastCharacter) {
  const BoxCase& c = GetParam();
  const std::string expected = c.appended ? c.message + "." : c.message;
  EXPECT_EQ(Hex(ErrorBoxText(AnsiString(c.message))), Hex(expected));
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorBoxRule, testing::ValuesIn(kBoxCases));

// EAbort is left out: its message is empty, and an empty text gets no full stop.
TEST(ErrorBoxRule, EveryMessageOfTheCalculatorGetsAFullStop) {
  const AnsiString messages[] = {
      EConvertError::NotAFloat(AnsiString("")).Message(),
      EConvertError::NotAFloat(AnsiString::fromUtf8("このまま5回押すの？")).Message(),
      EOverflow().Message(),
      EZeroDivide().Message(),
      EInvalidOp().Message(),
  };
  for (const AnsiString& m : messages)
    EXPECT_EQ(ErrorBoxText(m), m + ".") << Hex(m);
}

} // namespace
