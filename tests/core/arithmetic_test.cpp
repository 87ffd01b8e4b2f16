// SPDX-License-Identifier: MIT
// The four operations: extended precision rounded to a double, the faults
// raised at once, silent underflow, and a clean floating-point environment
// after every fault.
#include "fenv_traps.h"
#include "platform/core/arithmetic.h"
#include "platform/core/bit_cast.h"
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"
#include "testing/bytes.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

enum class Op { Add, Subtract, Multiply, Divide };
enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

double Apply(Op op, double a, double b) {
  switch (op) {
  case Op::Add:
    return Add(a, b);
  case Op::Subtract:
    return Subtract(a, b);
  case Op::Multiply:
    return Multiply(a, b);
  case Op::Divide:
    return Divide(a, b);
  }
  return 0;
}

struct Operation {
  const char* name;
  Op op;
  double a;
  double b;
  Fault fault;
  double result; // when there is no fault; compared bit for bit
};

void PrintTo(const Operation& o, std::ostream* os) {
  *os << o.name;
}

const double kHalfUlpAboveOne = std::ldexp(1.0, -53) + std::ldexp(1.0, -105);

const Operation kOperations[] = {
    {"6 / 0", Op::Divide, 6, 0, Fault::ZeroDivide, 0},
    {"-6 / -0", Op::Divide, -6, -0.0, Fault::ZeroDivide, 0},
    {"smallest subnormal / 0", Op::Divide, DBL_TRUE_MIN, 0, Fault::ZeroDivide, 0},
    {"0 / 0", Op::Divide, 0, 0, Fault::InvalidOp, 0},
    {"-0 / 0", Op::Divide, -0.0, 0, Fault::InvalidOp, 0},
    {"1e300 x 1e300", Op::Multiply, 1e300, 1e300, Fault::Overflow, 0},
    {"-1e300 x 1e300", Op::Multiply, -1e300, 1e300, Fault::Overflow, 0},
    {"max + max", Op::Add, DBL_MAX, DBL_MAX, Fault::Overflow, 0},
    {"-max - max", Op::Subtract, -DBL_MAX, DBL_MAX, Fault::Overflow, 0},
    {"1e300 / 1e-300", Op::Divide, 1e300, 1e-300, Fault::Overflow, 0},
    {"max / 0.5", Op::Divide, DBL_MAX, 0.5, Fault::Overflow, 0},
    {"max + 1e292, beyond half an ulp", Op::Add, DBL_MAX, 1e292, Fault::Overflow, 0},
    // a sum just above the largest double that rounds back down to it
    {"max + 9e291, within half an ulp", Op::Add, DBL_MAX, 9e291, Fault::None, DBL_MAX},
    {"1e-300 x 1e-300", Op::Multiply, 1e-300, 1e-300, Fault::None, 0},
    {"-1e-300 x 1e-300", Op::Multiply, -1e-300, 1e-300, Fault::None, -0.0},
    {"1e-300 / 1e300", Op::Divide, 1e-300, 1e300, Fault::None, 0},
    {"smallest normal x 0.5", Op::Multiply, DBL_MIN, 0.5, Fault::None, DBL_MIN / 2},
    {"smallest subnormal / 2", Op::Divide, DBL_TRUE_MIN, 2, Fault::None, 0},
    {"smallest subnormal / 1.5", Op::Divide, DBL_TRUE_MIN, 1.5, Fault::None, DBL_TRUE_MIN},
    {"0 / 6", Op::Divide, 0, 6, Fault::None, 0},
    {"0.1 + 0.2", Op::Add, 0.1, 0.2, Fault::None, 0.30000000000000004},
    {"(10^8 - 1)^2, a tie to even", Op::Multiply, 99999999, 99999999, Fault::None,
     9999999800000000},
    // The sum is rounded twice, to 64 significant bits and then to 53: the
    // first rounding lands exactly halfway between two doubles, the second
    // goes to the even one. Rounded once, the sum would be 1 + 2^-52.
    {"1 + (2^-53 + 2^-105), rounded twice", Op::Add, 1, kHalfUlpAboveOne, Fault::None, 1},
    {"5 - 8", Op::Subtract, 5, 8, Fault::None, -3},
    {"6 / 3", Op::Divide, 6, 3, Fault::None, 2},
};

class Arithmetic : public testing::TestWithParam<Operation> {};

TEST_P(Arithmetic, ResultOrFaultAtOnceAndACleanEnvironment) {
  const Operation& o = GetParam();
  Fault raised = Fault::None;
  double result = 0;
  AnsiString message;
  try {
    result = Apply(o.op, o.a, o.b);
  } catch (const EZeroDivide& e) {
    raised = Fault::ZeroDivide;
    message = e.Message();
  } catch (const EInvalidOp& e) {
    raised = Fault::InvalidOp;
    message = e.Message();
  } catch (const EOverflow& e) {
    raised = Fault::Overflow;
    message = e.Message();
  }
  ASSERT_EQ(raised, o.fault);
  if (o.fault == Fault::None) {
    EXPECT_EQ(BitCast<std::uint64_t>(result), BitCast<std::uint64_t>(o.result))
        << result << " expected " << o.result;
    return;
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "flags left behind by the fault";
  EXPECT_FALSE(message.IsEmpty());
  // the next operation starts fresh
  EXPECT_EQ(Add(1, 2), 3);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, Arithmetic, testing::ValuesIn(kOperations));

template <class Operation>
std::string FaultMessage(Operation operation) {
  try {
    operation();
  } catch (const EMathError& e) {
    return Hex(e.Message());
  }
  return "no fault";
}

TEST(Arithmetic, FaultsOnDisplayValuesCarryTheirMessages) {
  const double zeroPoint = StrToFloat(AnsiString("0."), '.');
  const double zeroPointZero = StrToFloat(AnsiString("0.0"), '.');
  EXPECT_EQ(FaultMessage([&] { Divide(6, zeroPoint); }),
            "30 20 82 C9 82 E6 82 E9 95 82 93 AE 8F AC 90 94 93 5F 90 94 8F 9C 8E 5A");
  EXPECT_EQ(FaultMessage([&] { Divide(0, zeroPointZero); }),
            "95 73 90 B3 82 C8 95 82 93 AE 8F AC 90 94 93 5F 90 94 89 89 8E 5A 96 BD 97 DF");
  EXPECT_EQ(FaultMessage([] { Multiply(1e300, 1e300); }),
            "95 82 93 AE 8F AC 90 94 93 5F 90 94 82 CC 83 49 81 5B 83 6F 81 5B 83 74 83 8D 81 5B");
}

TEST(Arithmetic, NoFaultIsEverUnmasked) {
  for (const Operation& o : kOperations) {
    try {
      Apply(o.op, o.a, o.b);
    } catch (const EMathError&) {
    }
    ASSERT_EQ(fegetexcept(), 0) << o.name;
  }
}

// Overflow is judged on the rounded result: an exact sum just above the
// largest double that rounds down to it is no overflow.
TEST(Arithmetic, OverflowIsJudgedAfterRounding) {
  const double halfUlp = std::ldexp(1.0, 970);
  EXPECT_EQ(Add(DBL_MAX, halfUlp / 2), DBL_MAX);
  EXPECT_EQ(Subtract(-DBL_MAX, halfUlp / 2), -DBL_MAX);
  EXPECT_THROW(Add(DBL_MAX, halfUlp), EOverflow); // a tie, to the even 2^1024
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

} // namespace
