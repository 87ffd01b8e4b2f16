// SPDX-License-Identifier: MIT
// What every backend's application object shares: the application object of
// the process, the forms it owns until they are destroyed, the guard's way of
// showing an escaped exception, and the title rule's path cutting.
#include "platform/ui/tapplication.h"

#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/ui/backend.h"
#include "platform/ui/boxes.h"

#include <cfenv>
#include <cstdio>
#include <vector>

TApplication* Application = nullptr;

TApplication::TApplication(std::string_view executablePath)
    : title_(TitleFromExecutablePath(executablePath)) {
  Application = this;
}

TApplication::~TApplication() {
  // Each form leaves the list before its delete, since its destructor calls FormDestroyed, which
  // erases from the same vector.
  while (!forms_.empty()) {
    TForm* form = forms_.back();
    forms_.pop_back();
    delete form;
  }
  // A newer application object may have taken the pointer over, and then it must stay set.
  if (Application == this)
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::FormDestroyed(TForm* form) noexcept {
  std::erase(forms_, form);
  if (mainForm_ == form)
    mainForm_ = nullptr;
}

void TApplication::AdoptForm(TForm* form) {
  // Listed and made main first, so the form's creation handler already finds MainForm() set.
  forms_.push_back(form);
  if (!mainForm_)
    mainForm_ = form;
  form->DoCreate();
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  // Drops floating-point flags the failed code raised, so later checks do not see them.
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowErrorBox(e.Message());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    ShowErrorBox(AnsiString::fromUtf8(e.what()));
  } catch (...) {
    std::fprintf(stderr, "an exception of unknown type\n");
    ShowErrorBox(AnsiString());
  }
}

AnsiString TitleFromExecutablePath(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Without a dot, find gives npos and the whole name stays; "/opt/Calc.v2.exe" gives "Calc".
  name = name.substr(0, name.find('.'));
  const std::string title = ValidUtf8(name);
  // Becomes the byte length of the first character, so a multibyte one is not split: 2 for "ÉTÉ",
  // leaving "TÉ" to lower.
  std::size_t first = 0;
  if (!title.empty())
    DecodeUtf8(title, first);
  return AnsiString::fromUtf8(title.substr(0, first) +
                              LowerCase(std::string_view(title).substr(first)));
}
