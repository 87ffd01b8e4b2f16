// SPDX-License-Identifier: MIT
// The application object with no toolkit: no event loop, no icon; the forms
// tell it of their end from their destructors.
#include "platform/ui/tapplication.h"

#include "platform/ui/headless/tform.h"

#include <cwchar>
#include <cwctype>
#include <string>

#if defined(__linux__)
#include <locale.h>
#include <unistd.h>
#endif

namespace {

// The code point at the front of valid UTF-8 text, and how many bytes it takes.
char32_t Decode(std::string_view text, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length > text.size())
    length = text.size();
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i)
    c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Unicode's simple lower case of c, whatever the user's locale.
char32_t Lower(char32_t c) {
#if defined(__GLIBC__)
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (unicode)
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode));
#endif
  if (c > static_cast<char32_t>(WCHAR_MAX))
    return c;
  return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

} // namespace

std::string LowerCaseAfterFirst(std::string_view text) {
  std::string out;
  for (std::size_t at = 0, n = 0; at < text.size(); at += n) {
    const char32_t c = Decode(text.substr(at), n);
    Encode(at == 0 ? c : Lower(c), out);
  }
  return out;
}

// There is no loop: the main form is shown, and the call returns.
void TApplication::Run() {
  if (mainForm_)
    mainForm_->Show();
}

void TApplication::ProcessMessages() {}

std::string ExecutablePath() {
#if defined(__linux__)
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n > 0 && static_cast<std::size_t>(n) < path.size()) {
    path.resize(static_cast<std::size_t>(n));
    return path;
  }
#endif
  return "dentaku";
}
