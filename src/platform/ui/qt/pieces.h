// SPDX-License-Identifier: MIT
// What this backend supplies of the contract (platform/ui/backend.h).
#pragma once

#include "platform/ui/qt/tbutton.h"
#include "platform/ui/qt/tedit.h"
#include "platform/ui/qt/tform.h"
#include "platform/ui/qt/toolkit_process.h"
