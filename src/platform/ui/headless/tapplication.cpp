// SPDX-License-Identifier: MIT
// The application object with no toolkit: no event loop, no icon; the forms
// tell it of their end from their destructors.
#include "platform/ui/tapplication.h"

#include "platform/core/utf8.h"
#include "platform/ui/headless/tform.h"

#include <cwchar>
#include <cwctype>
#include <string>

#if defined(__linux__)
#include <locale.h>
#include <unistd.h>
#elif defined(_WIN32)
#include "platform/core/win32/wide.h"

#include <windows.h>
#endif

namespace {

// Unicode's simple lower case of c, whatever the user's locale.
char32_t Lower(char32_t c) {
#if defined(__GLIBC__)
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (unicode)
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode));
#elif defined(_WIN32)
  // The system's invariant case map: the C runtime's knows only a few
  // alphabets (not the full-width letters).
  std::string utf8;
  AppendUtf8(utf8, c);
  const std::wstring in = WideFromUtf8(utf8);
  std::wstring out(in.size(), L'\0');
  const int n = static_cast<int>(in.size());
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, in.data(), n, out.data(), n, nullptr,
                    nullptr, 0) == n) {
    std::size_t length = 0;
    return DecodeUtf8(Utf8FromWide(out), length);
  }
  return c;
#endif
  if (c > static_cast<char32_t>(WCHAR_MAX))
    return c;
  return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

} // namespace

std::string LowerCase(std::string_view text) {
  std::string out;
  for (std::size_t at = 0, n = 0; at < text.size(); at += n)
    AppendUtf8(out, Lower(DecodeUtf8(text.substr(at), n)));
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
