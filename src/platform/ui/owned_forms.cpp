// SPDX-License-Identifier: MIT
// What both backends' application objects share: the application object of the
// process, and the forms it owns until they are destroyed. Each backend adopts
// a form in its own way (tapplication.cpp, win32/tapplication.cpp).
#include "platform/ui/tapplication.h"
#include "platform/ui/tform.h"

#include <vector>

TApplication* Application = nullptr;

TApplication::~TApplication() {
  while (!forms_.empty()) {
    TForm* form = forms_.back();
    forms_.pop_back();
    delete form;
  }
  if (Application == this)
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::FormDestroyed(TForm* form) noexcept {
  std::erase(forms_, form);
  if (mainForm_ == form)
    mainForm_ = nullptr;
}
