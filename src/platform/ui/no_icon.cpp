// SPDX-License-Identifier: MIT
// The part of the application object that the backends which set no icon at
// run time share (headless, web, win32): the Windows program carries its icon
// as a resource, the page has its own, and without a toolkit there is none.
#include "platform/ui/tapplication.h"

void TApplication::SetIcon(std::span<const IconImage>) {}
