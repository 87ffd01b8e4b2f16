// SPDX-License-Identifier: MIT
// BitCast: std::bit_cast where the standard library has it; where it has not
// (emscripten's libc++ 13), the same through memcpy, which compilers turn
// into the same move.
#pragma once

#include <cstring>
#include <type_traits>
#include <version>

#ifdef __cpp_lib_bit_cast
#include <bit>
#endif

template <class To, class From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}
