// SPDX-License-Identifier: MIT
#include "platform/core/cp932_table.h"

#include "platform/core/utf8.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace cp932 {

using namespace table;

namespace {

// The value of the UTF-8 sequence at the front of at, and its length, as
// glibc's UTF-8 reader takes it: the old forms of five and six bytes too, so
// up to 7FFFFFFF (beyond U+10FFFF, a character code page 932 cannot hold).
// Length 0 where it refuses: a stray continuation byte, C0, C1, FE or FF, a
// sequence cut short, a longer form than the value needs, a surrogate.
struct Scalar {
  char32_t value;
  std::size_t length;
};

Scalar ReadUtf8(const unsigned char* at, std::size_t left) {
  const unsigned char lead = at[0];
  if (lead < 0x80)
    return {lead, 1};
  std::size_t length;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF7)
    length = 4;
  else if (lead >= 0xF8 && lead <= 0xFB)
    length = 5;
  else if (lead == 0xFC || lead == 0xFD)
    length = 6;
  else
    return {0, 0};
  if (left < length)
    return {0, 0};
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((at[i] & 0xC0) != 0x80)
      return {0, 0};
    value = (value << 6) | (at[i] & 0x3F);
  }
  // The least value of each length, from two bytes to six.
  static constexpr char32_t kLeast[] = {0x80, 0x800, 0x10000, 0x200000, 0x4000000};
  if (value < kLeast[length - 2] || (value >= 0xD800 && value <= 0xDFFF))
    return {0, 0};
  return {value, length};
}

// What a pair reads as: pairs[(leadRow[lead] - 1) * 256 + second byte], for
// a lead byte (kByte[lead] == kLead).
struct Reading {
  unsigned char leadRow[256] = {};
  std::vector<char16_t> pairs;
};

// The pairs' tokens laid out once, on first use.
const Reading& TheReading() {
  static const Reading reading = [] {
    Reading r;
    std::size_t rows = 0;
    for (unsigned b = 0; b < 256; ++b)
      if (kByte[b] == kLead)
        r.leadRow[b] = static_cast<unsigned char>(++rows);
    r.pairs.assign(rows * 256, kNone);
    unsigned code = kFirstPair;
    char16_t last = 0;
    std::size_t full = 0;
    const auto put = [&r, &code](char16_t c) {
      r.pairs[(r.leadRow[code >> 8] - 1u) * 256 + (code & 0xFF)] = c;
      ++code;
    };
    for (std::size_t i = 0; i < kTokenCount; ++i) {
      const unsigned t = kTokens[i];
      if (t < kSmall) {
        last = static_cast<char16_t>(last + t + 1 - kBelow);
        put(last);
      } else if (t < 255) {
        code += t - kSmall + 1;
      } else {
        last = static_cast<char16_t>(kHigh[full] << 8 | kLow[full]);
        ++full;
        put(last);
      }
    }
    return r;
  }();
  return reading;
}

// The code of each character of the first plane, kNotHeld where there is
// none: made from the reading on first use.
const std::uint16_t* CodeOfCharacter() {
  static const std::uint16_t* const codes = [] {
    static std::uint16_t table[0x10000];
    std::fill(std::begin(table), std::end(table), kNotHeld);
    const auto preferred = [](unsigned code) {
      for (std::size_t i = 0; i < kPreferredCount; ++i)
        if (code >= kPreferred[i].first && code <= kPreferred[i].last)
          return true;
      return false;
    };
    const auto take = [&preferred](char16_t c, unsigned code) {
      if (c != kNone && c != kLead && (table[c] == kNotHeld || preferred(code)))
        table[c] = static_cast<std::uint16_t>(code);
    };
    const Reading& r = TheReading();
    for (unsigned b = 0; b < 256; ++b) {
      take(kByte[b], b);
      if (kByte[b] == kLead)
        for (unsigned t = 0; t < 256; ++t)
          take(r.pairs[(r.leadRow[b] - 1u) * 256 + t], b << 8 | t);
    }
    for (std::size_t i = 0; i < kWriteExceptionCount; ++i)
      table[kWriteExceptions[i].unicode] = kWriteExceptions[i].bytes;
    return table;
  }();
  return codes;
}

bool IsWrittenAsNothing(char32_t c) {
  for (std::size_t i = 0; i < kWrittenAsNothingCount; ++i)
    if (c >= kWrittenAsNothing[i].first && c <= kWrittenAsNothing[i].last)
      return true;
  return false;
}

} // namespace

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  for (std::size_t i = 0; i < utf8.size();) {
    const Scalar scalar = ReadUtf8(bytes + i, utf8.size() - i);
    if (scalar.length == 0) {
      out += '?';
      i += std::min(Utf8SequenceReach(utf8.data() + i, utf8.size() - i), utf8.size() - i);
      continue;
    }
    i += scalar.length;
    const std::uint16_t code = scalar.value < 0x10000 ? CodeOfCharacter()[scalar.value] : kNotHeld;
    if (code == kNotHeld && IsWrittenAsNothing(scalar.value))
      continue;
    if (code == kNotHeld) {
      out += '?';
    } else if (code < 0x100) {
      out += static_cast<char>(code);
    } else {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
  }
  return out;
}

std::string ToUtf8(std::string_view cp932) {
  constexpr char32_t kReplacementCharacter = 0xFFFD;
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  const auto* bytes = reinterpret_cast<const unsigned char*>(cp932.data());
  const Reading& r = TheReading();
  for (std::size_t i = 0; i < cp932.size();) {
    const char16_t c = kByte[bytes[i]];
    if (c == kLead) {
      const char16_t pair =
          i + 1 < cp932.size() ? r.pairs[(r.leadRow[bytes[i]] - 1u) * 256 + bytes[i + 1]] : kNone;
      if (pair != kNone) {
        AppendUtf8(out, pair);
        i += 2;
        continue;
      }
      AppendUtf8(out, kReplacementCharacter);
    } else {
      AppendUtf8(out, c == kNone ? kReplacementCharacter : c);
    }
    ++i;
  }
  return out;
}

} // namespace cp932
