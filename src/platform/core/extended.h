// SPDX-License-Identifier: MIT
// Extended, the one extended-precision type the core computes with: the x87
// unit itself where long double is the unit's type (HardExtended), the same
// arithmetic in software everywhere else (SoftExtended), or everywhere when
// the build asks for it (DENTAKU_SOFT_EXTENDED, so that every test can run on
// the software type on x86 too). This is the only place the choice is made.
#pragma once

#include "platform/core/hard_extended.h"
#include "platform/core/soft_extended.h"

#if defined(DENTAKU_HARD_EXTENDED) && !defined(DENTAKU_SOFT_EXTENDED)
using Extended = HardExtended;
#else
using Extended = SoftExtended;
#endif
