// SPDX-License-Identifier: MIT
// The half of the application object that the backends building their window
// from a generated description (headless, web, win32) share: their forms tell
// the application of their end from their destructors, so there is nothing to
// watch, and none of them sets an icon at run time (the Windows program carries
// its icon as a resource, the page has its own, and without a toolkit there is none).
#include "platform/ui/tapplication.h"

void TApplication::SetIcon(std::span<const IconImage>) {}

void TApplication::WatchForm(TForm*) {}
