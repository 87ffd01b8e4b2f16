// SPDX-License-Identifier: MIT
// What this backend supplies of the contract (platform/ui/backend.h).
#pragma once

#include "platform/ui/win32/tbutton.h"
#include "platform/ui/win32/tedit.h"
#include "platform/ui/win32/tform.h"
#include "platform/ui/win32/toolkit_process.h"
