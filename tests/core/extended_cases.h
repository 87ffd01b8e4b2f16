// SPDX-License-Identifier: MIT
// The cases that hold the software extended type to the x87 unit, in classes:
// each class draws its operands from a seed with integer code only (splitmix64),
// so the same seed gives the same cases on every processor. Evaluate<Ext> runs
// one case on an extended type and returns everything it made, bit for bit.
//
// Used by the property test (SoftExtended beside HardExtended on x86), by the
// corpus check (SoftExtended beside the unit's recorded digests, everywhere),
// and by extended-proof (the long run and the corpus writer).
#pragma once

#include "platform/core/extended_bits.h"
#include "platform/core/reading.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace extended_cases {

// The splitmix64 generator: 64-bit state, identical on every target. (Every
// draw is a statement of its own: the order in which a function's arguments
// are evaluated differs between compilers.)
class SplitMix64 {
public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
  int Between(int low, int high) { // inclusive
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  bool Coin() { return (Next() & 1) != 0; }

private:
  std::uint64_t state_;
};

inline std::uint64_t Mix(std::uint64_t x) {
  return SplitMix64(x).Next();
}

enum class Operation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Scale,      // the reading's scaling of a by 10^scale
  ToDouble,   // a narrowed to a double
  FromDouble, // the double of word's bits, widened (then narrowed back)
  FromUInt64, // word, widened
  Compare,    // a against b: == != < <= > >=, and a's class
  PowerOfTen, // the table's entry 10^power
  Read,       // text read as a number
};

struct Case {
  ExtendedBits a, b;
  std::uint64_t word = 0;
  std::int64_t scale = 0;
  int power = 0;
  std::string text;
};

// Everything a case made: an extended result, its narrowing to a double, and
// any yes/no answers.
struct Outcome {
  ExtendedBits extended;
  std::uint64_t narrowed = 0;
  std::uint32_t flags = 0;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline std::uint64_t DoubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline double FromDoubleBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The value as the operation left it, out of the compiler's sight, so that no
// step is folded with the next (a double widened and narrowed again is not
// always the same double: a signalling NaN comes back quiet).
template <class T>
T Opaque(T value) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__))
  asm volatile("" : "+m"(value));
#endif
  return value;
}

template <class Ext>
Outcome Result(Ext value, std::uint32_t flags = 0) {
  value = Opaque(value);
  return {value.Bits(), DoubleBits(value.ToDouble()), flags};
}

template <class Ext>
Outcome Evaluate(Operation operation, const Case& c) {
  const Ext a = Opaque(Ext::FromBits(c.a));
  const Ext b = Opaque(Ext::FromBits(c.b));
  switch (operation) {
  case Operation::Add:
    return Result(a + b);
  case Operation::Subtract:
    return Result(a - b);
  case Operation::Multiply:
    return Result(a * b);
  case Operation::Divide:
    return Result(a / b);
  case Operation::Scale:
    return Result(dentaku_detail::ScaleByPowerOfTen(a, c.scale));
  case Operation::ToDouble:
    return {{}, DoubleBits(a.ToDouble()), 0};
  case Operation::FromDouble:
    return Result(Ext::FromDouble(FromDoubleBits(c.word)));
  case Operation::FromUInt64:
    return Result(Ext::FromUInt64(c.word));
  case Operation::Compare: {
    const std::uint32_t flags = (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 |
                                (a > b) << 4 | (a >= b) << 5 | a.IsNaN() << 6 | a.IsInf() << 7 |
                                a.IsZero() << 8 | (-a).IsZero() << 9;
    return {(-a).Bits(), 0, flags};
  }
  case Operation::PowerOfTen:
    return Result(Ext::PowerOfTen(c.power));
  case Operation::Read: {
    const auto reading = dentaku_detail::ReadDecimal<Ext>(c.text, '.');
    return Result(reading.value, reading.isNumber);
  }
  }
  return {};
}

// ---- Building operands -------------------------------------------------------

constexpr int kBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// ±significand × 2^(exponent - 63), significand with its integer bit set: a
// normal value, or below 2^-16382 the denormal it truncates to (0 far below).
inline ExtendedBits Make(bool negative, int exponent, std::uint64_t significand) {
  significand |= kIntegerBit;
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (exponent >= -16382)
    return {significand, static_cast<std::uint16_t>(sign | (exponent + kBias))};
  const int shift = -16382 - exponent;
  return {shift >= 64 ? 0 : significand >> shift, sign};
}

// A significand with the shapes that matter: random, a double's 53 bits, a few
// bits, runs of ones, ones or zeros below a rounding point.
inline std::uint64_t Significand(SplitMix64& rng) {
  const std::uint64_t r = rng.Next();
  switch (rng.Below(8)) {
  case 0:
  case 1:
  case 2:
    return r | kIntegerBit;
  case 3: // a double's
    return (r << 11) | kIntegerBit;
  case 4: { // a short whole number
    const std::uint64_t small = (r >> rng.Between(40, 62)) | 1;
    return small << __builtin_clzll(small);
  }
  case 5: // ones from some bit down
    return ~std::uint64_t{0} >> rng.Between(0, 63) | kIntegerBit;
  case 6: { // near a double's rounding point
    const std::uint64_t low = static_cast<std::uint64_t>(0x400 + rng.Between(-2, 2));
    return (r & ~std::uint64_t{0x7FF}) | low | kIntegerBit;
  }
  default: // all ones but one
    return ~(std::uint64_t{1} << rng.Between(0, 62)) | kIntegerBit;
  }
}

inline ExtendedBits Random(SplitMix64& rng, int lowExponent, int highExponent) {
  const bool negative = rng.Coin();
  const int exponent = rng.Between(lowExponent, highExponent);
  return Make(negative, exponent, Significand(rng));
}

// A normal double, as the extended value it widens to.
inline ExtendedBits RandomDouble(SplitMix64& rng, int lowExponent, int highExponent) {
  const bool negative = rng.Coin();
  const int exponent = rng.Between(lowExponent, highExponent);
  return Make(negative, exponent, (rng.Next() << 11) | kIntegerBit);
}

inline int ExponentOf(const ExtendedBits& x) {
  return (x.signExponent & 0x7FFF) - kBias;
}

// NaNs, infinities, zeros and the values at the ends of the range.
inline ExtendedBits Special(SplitMix64& rng) {
  const bool negative = rng.Coin();
  const std::uint16_t sign = negative ? 0x8000 : 0;
  const std::uint64_t bits = rng.Next();
  const std::uint64_t payload = bits >> rng.Between(2, 63);
  switch (rng.Below(12)) {
  case 0:
    return {0, sign};
  case 1:
    return {kIntegerBit, static_cast<std::uint16_t>(sign | 0x7FFF)};
  case 2: // a quiet NaN
    return {kIntegerBit | (std::uint64_t{1} << 62) | payload,
            static_cast<std::uint16_t>(sign | 0x7FFF)};
  case 3: // a signalling NaN
    return {kIntegerBit | (payload == 0 ? 1 : payload), static_cast<std::uint16_t>(sign | 0x7FFF)};
  case 4: // the default NaN
    return {0xC000000000000000u, 0xFFFF};
  case 5: // a quiet NaN from a double
    return {kIntegerBit | (std::uint64_t{1} << 62) | ((bits >> 12) << 11),
            static_cast<std::uint16_t>(sign | 0x7FFF)};
  case 6: // a denormal
    return {bits >> rng.Between(1, 63), sign};
  case 7: // the largest finite
    return Make(negative, 16383, ~std::uint64_t{0});
  case 8: // the smallest normal
    return Make(negative, -16382, kIntegerBit);
  case 9: // the largest double
    return Make(negative, 1023, ~std::uint64_t{0x7FF});
  case 10: // the smallest subnormal double
    return Make(negative, -1074, kIntegerBit);
  default:
    return Random(rng, -100, 100);
  }
}

// ---- The classes ----------------------------------------------------------------

using Draw = void (*)(SplitMix64&, std::uint64_t index, Operation, Case&);

// Two normal doubles: the calculator's own operands.
inline void DrawDoubles(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  c.a = RandomDouble(rng, -1022, 1023);
  const int ea = ExponentOf(c.a);
  if (op == Operation::Add || op == Operation::Subtract)
    c.b = RandomDouble(rng, std::max(-1022, ea - 70), std::min(1023, ea + 70));
  else
    c.b = RandomDouble(rng, -1022, 1023);
}

// Full 64-bit significands, exponents close together.
inline void DrawExtended(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  c.a = Random(rng, -300, 300);
  const int ea = ExponentOf(c.a);
  const int spread = op == Operation::Add || op == Operation::Subtract ? 130 : 300;
  c.b = Random(rng, ea - spread, ea + spread);
}

// Results between 2^-1080 and 2^-1015: a double's subnormals, or just above.
inline void DrawDoubleSubnormal(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  const int target = rng.Between(-1080, -1015);
  const bool doubles = rng.Coin();
  auto make = [&](int exponent) {
    return doubles ? RandomDouble(rng, exponent, exponent) : Random(rng, exponent, exponent);
  };
  switch (op) {
  case Operation::Multiply: {
    const int ea = rng.Between(-1000, 0);
    c.a = make(ea);
    c.b = make(target - ea);
    break;
  }
  case Operation::Divide: {
    const int eb = rng.Between(0, 500);
    c.a = make(target + eb);
    c.b = make(eb);
    break;
  }
  default:
    c.a = make(target);
    c.b = make(target + rng.Between(-3, 3));
  }
}

// Results around 2^-16382 and below: the extended range's own denormals.
inline void DrawExtendedSubnormal(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  const int target = rng.Between(-16450, -16375);
  switch (op) {
  case Operation::Multiply: {
    const int ea = rng.Between(-16000, -380);
    c.a = Random(rng, ea, ea);
    c.b = Random(rng, target - ea, target - ea);
    break;
  }
  case Operation::Divide: {
    const int eb = rng.Between(1, 16000);
    c.a = Random(rng, target + eb, target + eb);
    c.b = Random(rng, eb, eb);
    break;
  }
  default:
    c.a = Random(rng, target, target);
    const int eb = target + rng.Between(-70, 70);
    c.b = Random(rng, eb, eb);
  }
}

inline std::uint64_t OddWithBits(SplitMix64& rng, int bits) {
  const std::uint64_t top = std::uint64_t{1} << (bits - 1);
  return (rng.Next() & (top - 1)) | top | 1;
}

// Exact results halfway between two extended values or two doubles, and just
// beside them (the double rounding).
inline void DrawTies(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  const int e = rng.Between(-1000, 1000);
  switch (op) {
  case Operation::Multiply: {
    // two odd whole numbers whose product has 64 + 1 (or 53 + 1) bits, or one more
    const int total = rng.Coin() ? 65 : 54;
    const int bitsA = rng.Between(std::max(1, total - 63), std::min(63, total - 1));
    const std::uint64_t x = OddWithBits(rng, bitsA);
    const std::uint64_t y = OddWithBits(rng, total - bitsA + rng.Between(0, 1));
    const int bitsB = 64 - std::countl_zero(y);
    const bool negativeA = rng.Coin();
    const bool negativeB = rng.Coin();
    c.a = Make(negativeA, e, x << (64 - bitsA));
    c.b = Make(negativeB, rng.Between(-20, 20), y << (64 - bitsB));
    break;
  }
  case Operation::Divide: {
    // q × d ÷ d: a quotient of 54 bits, halfway between two doubles (q × d
    // has at most 64 bits)
    const int dBits = rng.Between(1, 10);
    const std::uint64_t d = OddWithBits(rng, dBits);
    const std::uint64_t q = OddWithBits(rng, 54);
    const std::uint64_t product = q * d;
    const int bits = 64 - std::countl_zero(product);
    const bool negativeA = rng.Coin();
    const bool negativeB = rng.Coin();
    c.a = Make(negativeA, e, product << (64 - bits));
    c.b = Make(negativeB, rng.Between(-20, 20), d << (64 - dBits));
    break;
  }
  default: {
    // a, then half an ulp of the extended value or of the double, exactly or
    // with a little more or less
    c.a = rng.Coin() ? RandomDouble(rng, e, e) : Random(rng, e, e);
    const int half = rng.Coin() ? e - 64 : e - 53;
    std::uint64_t significand = kIntegerBit;
    if (rng.Below(3) == 0)
      significand |= std::uint64_t{1} << rng.Between(0, 62);
    else if (rng.Below(2) == 0)
      significand = ~std::uint64_t{0} >> rng.Between(0, 10) | kIntegerBit;
    const bool negative = rng.Coin();
    const int below = significand == kIntegerBit ? 0 : rng.Between(0, 1);
    c.b = Make(negative, half - below, significand);
  }
  }
}

// Results at the top of a double's range, and at the top of the extended range.
inline void DrawOverflowEdge(int top, SplitMix64& rng, Operation op, Case& c) {
  auto big = [&](int exponent) {
    if (rng.Coin())
      return Random(rng, exponent, exponent);
    const bool negative = rng.Coin();
    return Make(negative, exponent, ~std::uint64_t{0} << rng.Between(0, 12));
  };
  switch (op) {
  case Operation::Multiply: {
    const int ea = rng.Between(0, top);
    c.a = big(ea);
    const int eb = top - ea + rng.Between(-2, 1);
    c.b = big(eb);
    break;
  }
  case Operation::Divide: {
    const int eb = rng.Between(-200, 0);
    const int ea = std::min(16383, top + eb + rng.Between(-1, 2));
    c.a = big(ea);
    const bool negative = rng.Coin();
    const std::uint64_t significand = rng.Coin() ? kIntegerBit : Significand(rng);
    c.b = Make(negative, eb, significand);
    break;
  }
  default:
    c.a = big(top);
    const int eb = top - rng.Between(0, 66);
    c.b = big(eb);
    if (op == Operation::Subtract)
      c.b.signExponent ^= 0x8000;
  }
}

inline void DrawDoubleOverflow(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  DrawOverflowEdge(1023, rng, op, c);
}

inline void DrawExtendedOverflow(SplitMix64& rng, std::uint64_t, Operation op, Case& c) {
  DrawOverflowEdge(16383, rng, op, c);
}

// NaNs, infinities, zeros, denormals and the ends of the range, mixed.
inline void DrawSpecials(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  c.a = Special(rng);
  c.b = rng.Below(4) == 0 ? Random(rng, -20, 20) : Special(rng);
  if (rng.Coin()) {
    const ExtendedBits t = c.a;
    c.a = c.b;
    c.b = t;
  }
}

// A whole number, as the reading builds its mantissa, scaled by a power of ten
// that reaches both ends of the extended range (several divisions below it).
inline void DrawScale(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  const std::uint64_t bits = rng.Next();
  const std::uint64_t whole = bits >> rng.Between(0, 63);
  const int shift = __builtin_clzll(whole | 1);
  c.a = Make(false, 63 - shift, (whole | 1) << shift);
  switch (rng.Below(4)) {
  case 0:
    c.scale = rng.Between(-400, 400);
    break;
  case 1:
    c.scale = rng.Between(4880, 4960);
    break;
  case 2:
    c.scale = -rng.Between(4900, 5000);
    break;
  default:
    c.scale = -rng.Between(1, 9900);
  }
}

inline void DrawPowerOfTen(SplitMix64&, std::uint64_t index, Operation, Case& c) {
  c.power = static_cast<int>(index % (kMaxPowerOfTen + 1));
}

// Values across the whole extended range, around a double's range and its
// subnormals, and NaNs.
inline void DrawNarrowing(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  switch (rng.Below(5)) {
  case 0:
    c.a = Random(rng, -16445, 16383);
    break;
  case 1:
    c.a = Random(rng, -1090, -1015);
    break;
  case 2:
    c.a = Random(rng, 1015, 1025);
    break;
  case 3:
    c.a = Special(rng);
    break;
  default:
    c.a = Random(rng, -100, 100);
  }
}

inline void DrawDoubleBits(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  c.word = rng.Next();
  if (rng.Below(4) == 0) // a subnormal, a zero, an infinity or a NaN
    c.word = (c.word & 0x800FFFFFFFFFFFFFu) | (rng.Coin() ? 0 : 0x7FF0000000000000u);
  if (rng.Below(8) == 0)
    c.word &= 0xFFF0000000000000u;
}

inline void DrawUInt64(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  const std::uint64_t bits = rng.Next();
  c.word = bits >> rng.Between(0, 63);
}

inline void DrawComparison(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  c.a = rng.Below(3) == 0 ? Special(rng) : Random(rng, -5, 5);
  switch (rng.Below(4)) {
  case 0:
    c.b = c.a;
    break;
  case 1:
    c.b = c.a;
    c.b.significand ^= 1;
    break;
  case 2:
    c.b = Special(rng);
    break;
  default:
    c.b = Random(rng, -5, 5);
  }
  if (rng.Below(4) == 0)
    c.b.signExponent ^= 0x8000;
}

inline void AppendDigits(SplitMix64& rng, std::string& text, int count) {
  for (int i = 0; i < count; ++i)
    text += static_cast<char>('0' + rng.Below(10));
}

// Texts of 1 to 40 digits, a separator anywhere or none, signs, exponents.
inline void DrawText(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  c.text.clear();
  if (rng.Below(4) == 0)
    c.text += rng.Coin() ? '-' : '+';
  const int digits = rng.Between(1, 40);
  const int point = rng.Below(3) == 0 ? -1 : rng.Between(0, digits);
  for (int i = 0; i < digits; ++i) {
    if (i == point)
      c.text += '.';
    // runs of nines and zeros as well as random digits
    const std::uint64_t kind = rng.Below(8);
    c.text += kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + rng.Below(10));
  }
  if (point == digits)
    c.text += '.';
  if (rng.Coin()) {
    c.text += rng.Coin() ? 'e' : 'E';
    if (rng.Coin())
      c.text += rng.Coin() ? '-' : '+';
    c.text += std::to_string(rng.Below(500));
  }
}

// Texts that reach the ends of the extended range: thousands of zeros before
// or after the digits, to its overflow and into its denormals.
inline void DrawLongText(SplitMix64& rng, std::uint64_t, Operation, Case& c) {
  c.text.clear();
  if (rng.Coin()) {
    c.text = "0.";
    const int zeros = rng.Between(4380, 4960);
    c.text.append(static_cast<std::size_t>(zeros), '0');
    AppendDigits(rng, c.text, rng.Between(1, 30));
    if (rng.Coin())
      c.text += "e-" + std::to_string(rng.Below(500));
  } else {
    c.text += static_cast<char>('1' + rng.Below(9));
    AppendDigits(rng, c.text, rng.Between(0, 30));
    const int zeros = rng.Between(4400, 4940);
    c.text.append(static_cast<std::size_t>(zeros), '0');
    if (rng.Coin())
      c.text += "e" + std::to_string(rng.Below(500));
  }
}

struct CaseClass {
  const char* name;
  Operation operation;
  Draw draw;
};

// Every class, named "operation/operands".
inline constexpr CaseClass kClasses[] = {
    {"add/doubles", Operation::Add, DrawDoubles},
    {"subtract/doubles", Operation::Subtract, DrawDoubles},
    {"multiply/doubles", Operation::Multiply, DrawDoubles},
    {"divide/doubles", Operation::Divide, DrawDoubles},
    {"add/extended", Operation::Add, DrawExtended},
    {"subtract/extended", Operation::Subtract, DrawExtended},
    {"multiply/extended", Operation::Multiply, DrawExtended},
    {"divide/extended", Operation::Divide, DrawExtended},
    {"add/double-subnormal", Operation::Add, DrawDoubleSubnormal},
    {"subtract/double-subnormal", Operation::Subtract, DrawDoubleSubnormal},
    {"multiply/double-subnormal", Operation::Multiply, DrawDoubleSubnormal},
    {"divide/double-subnormal", Operation::Divide, DrawDoubleSubnormal},
    {"add/extended-subnormal", Operation::Add, DrawExtendedSubnormal},
    {"subtract/extended-subnormal", Operation::Subtract, DrawExtendedSubnormal},
    {"multiply/extended-subnormal", Operation::Multiply, DrawExtendedSubnormal},
    {"divide/extended-subnormal", Operation::Divide, DrawExtendedSubnormal},
    {"add/ties", Operation::Add, DrawTies},
    {"subtract/ties", Operation::Subtract, DrawTies},
    {"multiply/ties", Operation::Multiply, DrawTies},
    {"divide/ties", Operation::Divide, DrawTies},
    {"add/double-overflow", Operation::Add, DrawDoubleOverflow},
    {"subtract/double-overflow", Operation::Subtract, DrawDoubleOverflow},
    {"multiply/double-overflow", Operation::Multiply, DrawDoubleOverflow},
    {"divide/double-overflow", Operation::Divide, DrawDoubleOverflow},
    {"add/extended-overflow", Operation::Add, DrawExtendedOverflow},
    {"subtract/extended-overflow", Operation::Subtract, DrawExtendedOverflow},
    {"multiply/extended-overflow", Operation::Multiply, DrawExtendedOverflow},
    {"divide/extended-overflow", Operation::Divide, DrawExtendedOverflow},
    {"add/specials", Operation::Add, DrawSpecials},
    {"subtract/specials", Operation::Subtract, DrawSpecials},
    {"multiply/specials", Operation::Multiply, DrawSpecials},
    {"divide/specials", Operation::Divide, DrawSpecials},
    {"scale/powers-of-ten", Operation::Scale, DrawScale},
    {"power-of-ten/table", Operation::PowerOfTen, DrawPowerOfTen},
    {"to-double/values", Operation::ToDouble, DrawNarrowing},
    {"from-double/bits", Operation::FromDouble, DrawDoubleBits},
    {"from-uint64/values", Operation::FromUInt64, DrawUInt64},
    {"compare/pairs", Operation::Compare, DrawComparison},
    {"read/digits", Operation::Read, DrawText},
    {"read/long-texts", Operation::Read, DrawLongText},
};

// The generator of a block of cases of a class: seeded by the class's name and
// the block's number only.
inline SplitMix64 BlockGenerator(const CaseClass& k, std::uint64_t block) {
  std::uint64_t hash = 0xCBF29CE484222325u; // FNV-1a of the name
  for (const char* p = k.name; *p != '\0'; ++p)
    hash = (hash ^ static_cast<unsigned char>(*p)) * 0x100000001B3u;
  return SplitMix64(Mix(hash ^ Mix(block)));
}

// Folds an outcome into a digest.
inline std::uint64_t Fold(std::uint64_t digest, const Outcome& o) {
  digest = Mix(digest ^ o.extended.significand);
  digest = Mix(digest ^ (o.extended.signExponent | std::uint64_t{o.flags} << 16));
  return Mix(digest ^ o.narrowed);
}

} // namespace extended_cases
