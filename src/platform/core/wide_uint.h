// SPDX-License-Identifier: MIT
// U128, the unsigned 128-bit integer of the software extended type: its
// 64 × 64 → 128-bit products, its quotients and its shifted sums. The
// compiler's unsigned __int128 where it has one (64-bit targets), two 64-bit
// halves where it has none (32-bit targets) or where the build asks for them
// (DENTAKU_NO_INT128, so that x86-64 tests and measures them too). Both give
// the same numbers: the choice is made here, at the end, and nowhere else.
#pragma once

#include <bit>
#include <cstdint>

// Two 64-bit halves, every operation written out with 64-bit arithmetic.
class U128Halves {
public:
  constexpr U128Halves() = default;
  constexpr U128Halves(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}
  constexpr U128Halves(std::uint64_t low) : low_(low) {}

  // a × b, exactly: four 32 × 32-bit products.
  static constexpr U128Halves Product(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
    const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32); // < 3 × 2^32
    return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & kLow32)};
  }
  // (high × 2^64 + low) ÷ divisor, with high < divisor (so that the quotient
  // has 64 bits) and divisor's top bit set; the remainder in remainder. Long
  // division in two 32-bit digits, each estimated from the divisor's top
  // digit and corrected (Knuth's algorithm D).
  static constexpr std::uint64_t Divide(std::uint64_t high, std::uint64_t low,
                                        std::uint64_t divisor, std::uint64_t& remainder) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & (kBase - 1);
    const std::uint64_t n1 = low >> 32, n0 = low & (kBase - 1);
    std::uint64_t q1 = high / d1, rest = high - q1 * d1;
    while (q1 >= kBase || q1 * d0 > (rest << 32 | n1)) {
      --q1;
      rest += d1;
      if (rest >= kBase)
        break;
    }
    // The partial remainder is below the divisor: computed modulo 2^64, it is exact.
    const std::uint64_t middle = (high << 32 | n1) - q1 * divisor;
    std::uint64_t q0 = middle / d1;
    rest = middle - q0 * d1;
    while (q0 >= kBase || q0 * d0 > (rest << 32 | n0)) {
      --q0;
      rest += d1;
      if (rest >= kBase)
        break;
    }
    remainder = (middle << 32 | n0) - q0 * divisor;
    return q1 << 32 | q0;
  }

  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }
  constexpr bool IsZero() const { return (high_ | low_) == 0; }
  // The number of leading zero bits, of a value that is not 0.
  constexpr int LeadingZeros() const {
    return high_ != 0 ? std::countl_zero(high_) : 64 + std::countl_zero(low_);
  }

  // Shifts by 0 to 127 bits.
  friend constexpr U128Halves operator<<(U128Halves x, int n) {
    if (n == 0)
      return x;
    if (n >= 64)
      return {x.low_ << (n - 64), 0};
    return {x.high_ << n | x.low_ >> (64 - n), x.low_ << n};
  }
  friend constexpr U128Halves operator>>(U128Halves x, int n) {
    if (n == 0)
      return x;
    if (n >= 64)
      return U128Halves(x.high_ >> (n - 64));
    return {x.high_ >> n, x.low_ >> n | x.high_ << (64 - n)};
  }
  friend constexpr U128Halves operator+(U128Halves a, U128Halves b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr U128Halves operator-(U128Halves a, U128Halves b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  // The low 128 bits of a × b.
  friend constexpr U128Halves operator*(U128Halves a, std::uint64_t b) {
    const U128Halves low = Product(a.low_, b);
    return {low.high_ + a.high_ * b, low.low_};
  }
  friend constexpr U128Halves operator|(U128Halves a, U128Halves b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  friend constexpr bool operator==(U128Halves a, U128Halves b) = default;
  friend constexpr bool operator<(U128Halves a, U128Halves b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }

private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

#ifdef __SIZEOF_INT128__
// The compiler's own 128-bit integer, with the same interface.
class U128Native {
public:
  constexpr U128Native() = default;
  constexpr U128Native(std::uint64_t high, std::uint64_t low)
      : value_(static_cast<unsigned __int128>(high) << 64 | low) {}
  constexpr U128Native(std::uint64_t low) : value_(low) {}

  static constexpr U128Native Product(std::uint64_t a, std::uint64_t b) {
    return Of(static_cast<unsigned __int128>(a) * b);
  }
  static constexpr std::uint64_t Divide(std::uint64_t high, std::uint64_t low,
                                        std::uint64_t divisor, std::uint64_t& remainder) {
    const unsigned __int128 dividend = U128Native(high, low).value_;
    remainder = static_cast<std::uint64_t>(dividend % divisor);
    return static_cast<std::uint64_t>(dividend / divisor);
  }

  constexpr std::uint64_t High() const { return static_cast<std::uint64_t>(value_ >> 64); }
  constexpr std::uint64_t Low() const { return static_cast<std::uint64_t>(value_); }
  constexpr bool IsZero() const { return value_ == 0; }
  constexpr int LeadingZeros() const {
    return High() != 0 ? std::countl_zero(High()) : 64 + std::countl_zero(Low());
  }

  friend constexpr U128Native operator<<(U128Native x, int n) { return Of(x.value_ << n); }
  friend constexpr U128Native operator>>(U128Native x, int n) { return Of(x.value_ >> n); }
  friend constexpr U128Native operator+(U128Native a, U128Native b) {
    return Of(a.value_ + b.value_);
  }
  friend constexpr U128Native operator-(U128Native a, U128Native b) {
    return Of(a.value_ - b.value_);
  }
  friend constexpr U128Native operator*(U128Native a, std::uint64_t b) { return Of(a.value_ * b); }
  friend constexpr U128Native operator|(U128Native a, U128Native b) {
    return Of(a.value_ | b.value_);
  }
  friend constexpr bool operator==(U128Native a, U128Native b) = default;
  friend constexpr bool operator<(U128Native a, U128Native b) { return a.value_ < b.value_; }

private:
  static constexpr U128Native Of(unsigned __int128 value) {
    U128Native x;
    x.value_ = value;
    return x;
  }

  unsigned __int128 value_ = 0;
};
#endif

#if defined(__SIZEOF_INT128__) && !defined(DENTAKU_NO_INT128)
using U128 = U128Native;
#else
using U128 = U128Halves;
#endif
