// SPDX-License-Identifier: MIT
// What this backend supplies of the contract (platform/ui/backend.h).
#pragma once

#include "platform/ui/plain_process.h"
#include "platform/ui/web/tedit.h"
#include "platform/ui/web/tform.h"
