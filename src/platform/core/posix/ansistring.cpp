// SPDX-License-Identifier: MIT
// AnsiString's conversions through glibc's iconv and its CP932 table.
#include "platform/core/ansistring.h"
#include "platform/core/utf8.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// One converter per direction, opened on first use and kept; iconv_open is far
// dearer than a conversion of a display-sized text. The calculator has one thread.
iconv_t OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  return cd;
}

// How far to step over input that a conversion refuses.
using SkipRule = std::size_t (*)(const char* at, std::size_t left);

std::size_t OneByte(const char*, std::size_t) {
  return 1;
}

std::size_t OneWideCharacter(const char*, std::size_t) {
  return sizeof(wchar_t);
}

// Converts in with cd into scratch, writing replacement for each unit the
// conversion refuses (a character the target cannot hold, or input that is not
// valid) and going on after it; returns what was written. perInput is the most
// bytes one input byte can become. scratch only grows, so a long text is
// neither zero-filled nor given fresh pages on every conversion.
std::string_view Convert(iconv_t cd, std::string_view in, std::string_view replacement,
                         SkipRule skip, std::size_t perInput, std::string& scratch) {
  const std::size_t needed = in.size() * perInput + replacement.size();
  if (scratch.size() < needed)
    scratch.resize(needed);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = scratch.data();
  std::size_t dstLeft = scratch.size();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (srcLeft > 0 && iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) {
    if (errno == E2BIG || dstLeft < replacement.size()) { // not expected; make room
      const std::size_t written = scratch.size() - dstLeft;
      scratch.resize(scratch.size() * 2);
      dst = scratch.data() + written;
      dstLeft = scratch.size() - written;
      continue;
    }
    // EILSEQ (cannot be held, or not valid) or EINVAL (cut short at the end).
    dst = std::copy(replacement.begin(), replacement.end(), dst);
    dstLeft -= replacement.size();
    const std::size_t n = std::min(skip(src, srcLeft), srcLeft);
    src += n;
    srcLeft -= n;
  }
  return {scratch.data(), scratch.size() - dstLeft};
}

// The calculator has one thread; the buffers of its conversions are kept.
std::string wideScratch, outScratch;

// Every conversion goes through glibc's internal code (WCHAR_T, UCS-4) in two
// single steps. One iconv from UTF-8 straight to CP932 also takes two steps
// inside, and converts the rest of its buffer again after every refused
// character: quadratic on a long pasted text full of them.
std::string_view WideBytes(const wchar_t& c) {
  return {reinterpret_cast<const char*>(&c), sizeof c};
}

} // namespace

AnsiString AnsiString::fromUtf8(std::string_view utf8) {
  if (IsAscii(utf8))
    return AnsiString(std::string(utf8));
  static const iconv_t fromUtf8 = OpenConverter("WCHAR_T", "UTF-8");
  static const iconv_t toCp932 = OpenConverter("CP932", "WCHAR_T");
  static const wchar_t question = L'?';
  const std::string_view ucs4 =
      Convert(fromUtf8, utf8, WideBytes(question), Utf8SequenceReach, sizeof(wchar_t), wideScratch);
  // A character of four bytes becomes at most two.
  return AnsiString(std::string(Convert(toCp932, ucs4, "?", OneWideCharacter, 1, outScratch)));
}

std::string AnsiString::toUtf8() const {
  if (IsAscii(bytes_))
    return bytes_;
  static const iconv_t fromCp932 = OpenConverter("WCHAR_T", "CP932");
  static const iconv_t toUtf8 = OpenConverter("UTF-8", "WCHAR_T");
  static const wchar_t replacementCharacter = L'\uFFFD';
  const std::string_view ucs4 = Convert(fromCp932, bytes_, WideBytes(replacementCharacter), OneByte,
                                        sizeof(wchar_t), wideScratch);
  // A character of four bytes becomes at most four.
  return std::string(Convert(toUtf8, ucs4, "\xEF\xBF\xBD", OneWideCharacter, 1, outScratch));
}
