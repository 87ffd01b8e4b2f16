// SPDX-License-Identifier: MIT
// What this backend supplies of the contract (platform/ui/backend.h).
#pragma once

#include "platform/ui/headless/tedit.h"
#include "platform/ui/headless/tform.h"
#include "platform/ui/plain_process.h"
