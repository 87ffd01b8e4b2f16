#include "ansistring.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// One converter per direction, opened once; iconv_open is far dearer than a
// conversion of a display-sized text. The calculator has one thread.
iconv_t converter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  return cd;
}

// Converts in with cd, replacing each character or byte the conversion refuses
// by replacement and going on after it.
std::string convert(iconv_t cd, std::string_view in, std::string_view replacement,
                    std::size_t unitOnFailure) {
  std::string out;
  out.reserve(in.size() * 2 + 4);
  char buffer[256];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, dst);
    if (rc != static_cast<std::size_t>(-1) || errno == E2BIG)
      continue;
    // EILSEQ (cannot be held, or not valid) or EINVAL (cut short at the end).
    out.append(replacement);
    std::size_t skip = unitOnFailure;
    if (unitOnFailure == 0) { // UTF-8 in: skip the whole offending sequence
      const auto lead = static_cast<unsigned char>(*src);
      skip = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      for (std::size_t i = 1; i < skip && i < srcLeft; ++i)
        if ((static_cast<unsigned char>(src[i]) & 0xC0) != 0x80) {
          skip = i;
          break;
        }
    }
    skip = std::min(skip, srcLeft);
    src += skip;
    srcLeft -= skip;
  }
  return out;
}

} // namespace

AnsiString AnsiString::fromUtf8(std::string_view utf8) {
  static const iconv_t toCp932 = converter("CP932", "UTF-8");
  return AnsiString(convert(toCp932, utf8, "?", 0));
}

std::string AnsiString::toUtf8() const {
  static const iconv_t fromCp932 = converter("UTF-8", "CP932");
  return convert(fromCp932, bytes_, "\xEF\xBF\xBD", 1);
}

bool AnsiString::LastCharIsDoubleByte() const {
  bool doubleByte = false;
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    doubleByte = IsLeadByte(static_cast<unsigned char>(bytes_[i])) && i + 1 < bytes_.size();
    if (doubleByte)
      ++i;
  }
  return doubleByte;
}
