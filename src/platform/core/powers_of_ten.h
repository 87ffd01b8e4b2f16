// SPDX-License-Identifier: MIT
// The powers of ten as x87 extended values, 10^0 to 10^4932 (the largest that the
// extended range holds), each the nearest extended value to the exact power, as
// the compiler reads the literal. Up to 10^27 they are exact. HardExtended's
// table; SoftExtended's is generated from the exact powers (cmake/powers_of_ten.py),
// and a test holds the two to the same bits.
#pragma once

#include "platform/core/extended_bits.h"

namespace dentaku_detail {

#define DENTAKU_P(n) 1e##n##L
#define DENTAKU_P10(p)                                                                             \
  DENTAKU_P(p##0), DENTAKU_P(p##1), DENTAKU_P(p##2), DENTAKU_P(p##3), DENTAKU_P(p##4),             \
      DENTAKU_P(p##5), DENTAKU_P(p##6), DENTAKU_P(p##7), DENTAKU_P(p##8), DENTAKU_P(p##9)
#define DENTAKU_P100(p)                                                                            \
  DENTAKU_P10(p##0), DENTAKU_P10(p##1), DENTAKU_P10(p##2), DENTAKU_P10(p##3), DENTAKU_P10(p##4),   \
      DENTAKU_P10(p##5), DENTAKU_P10(p##6), DENTAKU_P10(p##7), DENTAKU_P10(p##8),                  \
      DENTAKU_P10(p##9)
#define DENTAKU_P1000(p)                                                                           \
  DENTAKU_P100(p##0), DENTAKU_P100(p##1), DENTAKU_P100(p##2), DENTAKU_P100(p##3),                  \
      DENTAKU_P100(p##4), DENTAKU_P100(p##5), DENTAKU_P100(p##6), DENTAKU_P100(p##7),              \
      DENTAKU_P100(p##8), DENTAKU_P100(p##9)

// kPowersOfTen[n] is 10^n for n from 0 to kMaxPowerOfTen. The literals are
// written with four exponent digits (1e0000L ... 1e4932L).
inline constexpr long double kPowersOfTen[kMaxPowerOfTen + 1] = {
    DENTAKU_P1000(0), DENTAKU_P1000(1), DENTAKU_P1000(2), DENTAKU_P1000(3), DENTAKU_P100(40),
    DENTAKU_P100(41), DENTAKU_P100(42), DENTAKU_P100(43), DENTAKU_P100(44), DENTAKU_P100(45),
    DENTAKU_P100(46), DENTAKU_P100(47), DENTAKU_P100(48), DENTAKU_P10(490), DENTAKU_P10(491),
    DENTAKU_P10(492), DENTAKU_P(4930),  DENTAKU_P(4931),  DENTAKU_P(4932)};

#undef DENTAKU_P1000
#undef DENTAKU_P100
#undef DENTAKU_P10
#undef DENTAKU_P

static_assert(kPowersOfTen[27] == 1000000000000000000000000000.0L);

} // namespace dentaku_detail
