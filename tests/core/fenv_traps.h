// SPDX-License-Identifier: MIT
// fegetexcept(): the floating-point exceptions that trap. glibc has it; on
// Windows it is read here from the two units' masks, the x87 control word
// (long double) and SSE's MXCSR (double), where a set bit masks an exception.
// (mingw-w64's fegetenv leaves MXCSR out, so it is read on its own.)
#pragma once

#include <cfenv>

#ifdef _WIN32
#include <xmmintrin.h>

inline int fegetexcept() {
  std::fenv_t env;
  std::fegetenv(&env);
  const int x87Unmasked = ~env.__control_word & FE_ALL_EXCEPT;
  const int sseUnmasked = ~(_mm_getcsr() >> __MXCSR_EXCEPT_MASK_SHIFT) & FE_ALL_EXCEPT;
  return x87Unmasked | sseUnmasked;
}
#elif defined(__EMSCRIPTEN__)
// WebAssembly has no floating-point exceptions, so none can trap.
inline int fegetexcept() {
  return 0;
}
#endif
