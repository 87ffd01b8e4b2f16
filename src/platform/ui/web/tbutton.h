// SPDX-License-Identifier: MIT
// TButton in the browser: a <button>. A click, a tap, or Enter or Space on the
// focused key all reach its form's Clicked, so the handler table and the guard,
// as on the desktop. Click() presses it through the same path.
#pragma once

#include "platform/ui/web/tform.h"

class TButton : public TControl {
public:
  void Click() { Form().Clicked(*this); }
};
