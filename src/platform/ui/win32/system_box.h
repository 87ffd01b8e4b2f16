// SPDX-License-Identifier: MIT
// The Win32 backend's boxes: the system's message box.
#pragma once

#include "platform/ui/boxes.h"

// The style of the system message box for a kind of box (MB_ flags).
unsigned SystemBoxStyle(BoxKind kind);
