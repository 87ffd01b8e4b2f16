// SPDX-License-Identifier: MIT
// TButton with no toolkit: Click() presses it through the same path as a
// click on the other backends (its form's Clicked, the handler table, the
// guard).
#pragma once

#include "platform/ui/headless/tform.h"

class TButton : public TControl {
public:
  void Click() { Form().Clicked(*this); }
};
