// SPDX-License-Identifier: MIT
// AnsiString: the code page 932 bytes of every text the calculator shows, the
// conversion to and from UTF-8 at the toolkit's edge, the last-character test
// and the zero test.
#include "platform/core/ansistring.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct SystemText {
  const char* utf8;
  const char* cp932;  // spaced hexadecimal
  std::size_t length; // in bytes
};

void PrintTo(const SystemText& t, std::ostream* os) {
  *os << t.utf8;
}

// Every text the calculator writes to the display or a box, the captions whose
// characters are not ASCII, the font face, and the fixed parts of the fault
// messages; each must reach code page 932 byte for byte, at the length in
// bytes it is known by.
const SystemText kSystemTexts[] = {
    {"(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ",
     "28 81 4B 84 74 81 4B 29 82 99 2D 81 60 81 40 82 B5 82 E1 81 5B 82 CB 81 5B 82 C8 81 5B 81 40 "
     "41 4C 4C 83 4E 83 8A 83 41 82 B5 82 C4 82 E2 82 E9 82 E6",
     50},
    {"このまま5回押すの？", "82 B1 82 CC 82 DC 82 DC 35 89 F1 89 9F 82 B7 82 CC 81 48", 19},
    {"ALL クリアして下さい！！",
     "41 4C 4C 20 83 4E 83 8A 83 41 82 B5 82 C4 89 BA 82 B3 82 A2 81 49 81 49", 24},
    {"ALL クリアしろって！！", "41 4C 4C 20 83 4E 83 8A 83 41 82 B5 82 EB 82 C1 82 C4 81 49 81 49",
     22},
    {"クリアします", "83 4E 83 8A 83 41 82 B5 82 DC 82 B7", 12},
    {"0で割れるか(♯｀д´)", "30 82 C5 8A 84 82 EA 82 E9 82 A9 28 81 F2 81 4D 84 74 81 4C 29", 21},
    {"###0.#######", "23 23 23 30 2E 23 23 23 23 23 23 23", 12},
    {"0", "30", 1},
    {"' は浮動小数点数ではありません",
     "27 20 82 CD 95 82 93 AE 8F AC 90 94 93 5F 90 94 82 C5 82 CD 82 A0 82 E8 82 DC 82 B9 82 F1",
     30},
    {"浮動小数点数のオーバーフロー",
     "95 82 93 AE 8F AC 90 94 93 5F 90 94 82 CC 83 49 81 5B 83 6F 81 5B 83 74 83 8D 81 5B", 28},
    {"0 による浮動小数点数除算",
     "30 20 82 C9 82 E6 82 E9 95 82 93 AE 8F AC 90 94 93 5F 90 94 8F 9C 8E 5A", 24},
    {"不正な浮動小数点数演算命令",
     "95 73 90 B3 82 C8 95 82 93 AE 8F AC 90 94 93 5F 90 94 89 89 8E 5A 96 BD 97 DF", 26},
    {"×", "81 7E", 2},
    {"÷", "81 80", 2},
    {"＝", "81 81", 2},
    {"ＭＳ Ｐゴシック", "82 6C 82 72 20 82 6F 83 53 83 56 83 62 83 4E", 15},
};

class SystemTextBytes : public testing::TestWithParam<SystemText> {};

TEST_P(SystemTextBytes, ConvertsToCp932AndBack) {
  const SystemText& t = GetParam();
  const AnsiString text = AnsiString::fromUtf8(t.utf8);
  EXPECT_EQ(Hex(text), t.cp932);
  EXPECT_EQ(text.Length(), t.length);
  EXPECT_EQ(text.toUtf8(), t.utf8);
}

INSTANTIATE_TEST_SUITE_P(AnsiString, SystemTextBytes, testing::ValuesIn(kSystemTexts));

// A constant text converts on first use to what fromUtf8 gives, and stays the
// same object after.
TEST(Cp932Text, ConvertsOnceToTheBytesOfFromUtf8) {
  for (const SystemText& t : kSystemTexts) {
    const Cp932Text text(t.utf8);
    const AnsiString& first = text;
    EXPECT_EQ(Hex(first), t.cp932);
    EXPECT_EQ(&static_cast<const AnsiString&>(text), &first);
  }
}

// ASCII takes a way of its own past the converter, so every ASCII byte, the NUL
// among them, and a text that leaves ASCII only at its end, must come out as
// the converter gives them.
TEST(AnsiString, AsciiIsTheSameBytesBothWays) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c)
    ascii += static_cast<char>(c);
  EXPECT_EQ(AnsiString::fromUtf8(ascii).bytes(), ascii);
  EXPECT_EQ(AnsiString(ascii).toUtf8(), ascii);
  EXPECT_EQ(Hex(AnsiString::fromUtf8(ascii + "＝")), Hex(ascii) + " 81 81");
  EXPECT_EQ(AnsiString(ascii + "\x81\x81").toUtf8(), ascii + "＝");
}

struct Conversion {
  const char* name;
  std::string from;
  std::string to;
};

void PrintTo(const Conversion& c, std::ostream* os) {
  *os << c.name;
}

// UTF-8 in: what code page 932 cannot hold, or what is not UTF-8 at all,
// becomes one "?" per character and the conversion goes on.
const Conversion kFromUtf8[] = {
    {"empty", "", ""},
    {"ascii", "1.5e-3 ", "1.5e-3 "},
    {"full-width tilde is 81 60", "\xEF\xBD\x9E", "\x81\x60"},
    {"emoji", "a\xF0\x9F\x8D\xA3z", "a?z"},
    {"latin e acute", "caf\xC3\xA9", "caf?"},
    {"euro sign",
     "\xE2\x82\xAC"
     "5",
     "?5"},
    {"hanzi outside JIS", "\xE4\xBB\xAC", "?"},
    {"two unholdable in a row", "\xC3\xA9\xC3\xA9", "??"},
    {"stray continuation byte", "a\x80z", "a?z"},
    {"byte FF", "\xFF", "?"},
    {"cut short at the end", "a\xE3\x81", "a?"},
    {"lead without continuation",
     "\xE3"
     "a",
     "?a"},
    {"long text crossing the buffer", std::string(300, 'x') + "\xC3\xA9" + std::string(300, 'y'),
     std::string(300, 'x') + "?" + std::string(300, 'y')},
};

class FromUtf8 : public testing::TestWithParam<Conversion> {};

TEST_P(FromUtf8, ReplacesWhatCp932CannotHold) {
  EXPECT_EQ(Hex(AnsiString::fromUtf8(GetParam().from)), Hex(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(AnsiString, FromUtf8, testing::ValuesIn(kFromUtf8));

// Code page 932 out: bytes that are not valid code page 932 become U+FFFD and
// the conversion goes on with the next byte.
const Conversion kToUtf8[] = {
    {"81 60 is the full-width tilde", "\x81\x60", "\xEF\xBD\x9E"},
    {"single-byte katakana", "\xB1", "\xEF\xBD\xB1"},
    {"lone lead byte at the end", "a\x81", "a\xEF\xBF\xBD"},
    {"lead byte then an invalid trail", "\x81\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"lead byte then a digit",
     "\x81"
     "1",
     "\xEF\xBF\xBD"
     "1"},
    {"byte A0",
     "\xA0"
     "a",
     "\xEF\xBF\xBD"
     "a"},
};

class ToUtf8 : public testing::TestWithParam<Conversion> {};

TEST_P(ToUtf8, ReplacesInvalidBytesAndGoesOn) {
  EXPECT_EQ(Hex(AnsiString(GetParam().from).toUtf8()), Hex(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(AnsiString, ToUtf8, testing::ValuesIn(kToUtf8));

// Where the two systems' tables differ, each system's own is the reference.
// glibc's CP932 also takes nine characters one way, to the bytes of their
// full-width or ASCII look-alikes; Windows' strict conversion refuses them. Windows
// reads byte 80 as U+0080, where glibc refuses it.
struct TableDifference {
  const char* name;
  std::string from;
  std::string glibc;
  std::string windows;
};

void PrintTo(const TableDifference& d, std::ostream* os) {
  *os << d.name;
}

#ifdef _WIN32
constexpr auto kThisSystem = &TableDifference::windows;
#else
constexpr auto kThisSystem = &TableDifference::glibc;
#endif

// The nine, from the one list of them (tests/data/windows-refused.txt).
const TableDifference kFromUtf8Differences[] = {
#include "windows_refused.inc"
};

class FromUtf8TableDifference : public testing::TestWithParam<TableDifference> {};

TEST_P(FromUtf8TableDifference, FollowsTheSystemsTable) {
  EXPECT_EQ(Hex(AnsiString::fromUtf8(GetParam().from)), Hex(GetParam().*kThisSystem));
}

INSTANTIATE_TEST_SUITE_P(AnsiString, FromUtf8TableDifference,
                         testing::ValuesIn(kFromUtf8Differences));

TEST(ToUtf8TableDifference, Byte80FollowsTheSystemsTable) {
  const TableDifference byte80{"byte 80", "\x80", "\xEF\xBF\xBD", "\xC2\x80"};
  EXPECT_EQ(Hex(AnsiString(byte80.from).toUtf8()), Hex(byte80.*kThisSystem));
}

// Whether bytes are a sequence of complete UTF-8 characters.
bool IsUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t more = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
      more = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
      more = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
      more = 3;
    else if (lead >= 0x80)
      return false;
    if (more > s.size() - i - 1)
      return false;
    for (std::size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
        return false;
    i += more + 1;
  }
  return true;
}

TEST(ToUtf8, EveryPairOfBytesGivesWellFormedUtf8) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      const std::string utf8 = AnsiString(bytes).toUtf8();
      ASSERT_FALSE(utf8.empty()) << Hex(bytes);
      ASSERT_TRUE(IsUtf8(utf8)) << Hex(bytes) << " -> " << Hex(utf8);
    }
    const std::string alone{static_cast<char>(first)};
    ASSERT_TRUE(IsUtf8(AnsiString(alone).toUtf8())) << Hex(alone);
  }
}

struct LastChar {
  const char* name;
  std::string bytes;
  bool doubleByte;
};

void PrintTo(const LastChar& c, std::ostream* os) {
  *os << c.name;
}

const LastChar kLastChars[] = {
    {"empty", "", false},
    {"ascii", "ab", false},
    {"katakana a", "\x83\x41", true},
    {"ascii then katakana", "a\x83\x41", true},
    {"katakana me then A: the trail byte 81 looks like a lead",
     "\x83\x81"
     "A",
     false},
    {"full-width equals, trail 81", "\x81\x81", true},
    {"full-width equals then a lone lead byte", "\x81\x81\x81", false},
    {"lone lead byte", "\x81", false},
    {"single-byte katakana", "\xB1", false},
    {"lead byte E0 pair", "\xE0\x40", true},
    {"the nag", "\x82\xB1\x82\xCC\x82\xDC\x82\xDC\x35\x89\xF1\x89\x9F\x82\xB7\x82\xCC\x81\x48",
     true},
};

class LastCharIsDoubleByte : public testing::TestWithParam<LastChar> {};

TEST_P(LastCharIsDoubleByte, WalksFromTheStart) {
  EXPECT_EQ(AnsiString(GetParam().bytes).LastCharIsDoubleByte(), GetParam().doubleByte);
}

INSTANTIATE_TEST_SUITE_P(AnsiString, LastCharIsDoubleByte, testing::ValuesIn(kLastChars));

// Runs of lead bytes are where reading from the end could go wrong: random
// texts rich in them, against a walk from the start.
TEST(LastCharIsDoubleByte, AgreesWithAWalkFromTheStartOnRunsOfLeadBytes) {
  std::mt19937 random(7);
  const unsigned char pool[] = {0x81, 0x9F, 0xE0, 0xFC, 0x40, 0x7F, 0xA0, 0x35, 0x80, 0xFD};
  for (int n = 0; n < 20000; ++n) {
    std::string bytes(random() % 12, '\0');
    for (char& b : bytes)
      b = static_cast<char>(pool[random() % sizeof pool]);
    bool doubleByte = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      doubleByte = IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size();
      if (doubleByte)
        ++i;
    }
    ASSERT_EQ(AnsiString(bytes).LastCharIsDoubleByte(), doubleByte) << Hex(bytes);
  }
}

TEST(IsZeroText, OnlyTheOneByteZeroIsEqual) {
  EXPECT_TRUE(IsZeroText(AnsiString("0")));
  for (const std::string& other :
       {std::string("0."), std::string("00"), std::string("-0"), std::string(" 0"),
        std::string("0 "), std::string("0.0"), std::string(""), std::string("+0"), std::string("O"),
        std::string("\x82\x4F"), std::string("0\0", 2)})
    EXPECT_FALSE(IsZeroText(AnsiString(other))) << Hex(other);
}

} // namespace
