// SPDX-License-Identifier: MIT
#include "platform/core/utf8.h"

namespace {

constexpr char Replacement[] = "\xEF\xBF\xBD";

// Written without branches, so that the count over a long text vectorises: a
// continuation byte counts 0, the lead byte of four 2 (a surrogate pair), any
// other byte 1.
int Units(unsigned char lead) {
  return static_cast<int>((lead & 0xC0) != 0x80) + static_cast<int>(lead >= 0xF0);
}

} // namespace

std::size_t ValidUtf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80)
    return 1;
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF; // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      low = 0xA0; // overlong
    if (lead == 0xED)
      high = 0x9F; // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      low = 0x90; // overlong
    if (lead == 0xF4)
      high = 0x8F; // beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high)
    return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80)
      return 0;
  return length;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    if (const std::size_t n = ValidUtf8SequenceLength(text)) {
      out.append(text.substr(0, n));
      text.remove_prefix(n);
    } else {
      out += Replacement;
      text.remove_prefix(Utf8SequenceReach(text.data(), text.size()));
    }
  }
  return out;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (char c : text)
    units += Units(static_cast<unsigned char>(c));
  return units;
}

std::size_t Utf8OffsetOfUnits(std::string_view text, int units) {
  std::size_t at = 0;
  while (at < text.size()) {
    const int n = Units(static_cast<unsigned char>(text[at]));
    if (n > units)
      break;
    units -= n;
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
      ++at;
  }
  return at;
}
