/*
 * Checks the integer helpers gcd, lcm, sign and power, plus approxEqual and the checked
 * operations. Their failures stop the process with the message each death test matches.
 */
#include "Numerics/IntegerMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using namespace Numerics;

namespace {

constexpr std::int64_t maxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minInt = std::numeric_limits<std::int64_t>::min();

TEST(IntegerMath, Gcd) {
    // gcd ignores signs and returns 0 only for 0 and 0. The most negative value stops because its
    // magnitude does not fit.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {12, 18, 6},    {18, 12, 6}, {-12, 18, 6}, {12, -18, 6}, {0, 7, 7},
        {-7, 0, 7},     {0, 0, 0},   {17, 5, 1},   {1, 1, 1},    {maxInt, maxInt, maxInt},
        {maxInt, 7, 7},
    };
    for (auto [a, b, expected] : cases)
        EXPECT_EQ(gcd(a, b), expected) << a << ", " << b;
    EXPECT_DEATH(gcd(minInt, 2), "most negative");
}

TEST(IntegerMath, Lcm) {
    // lcm carries the sign of the product, as -4 and 6 give -12, and it is 0 when one input is 0.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {4, 6, 12}, {-4, 6, -12}, {4, -6, -12}, {0, 5, 0}, {7, 7, 7}, {1, 13, 13},
    };
    for (auto [a, b, expected] : cases)
        EXPECT_EQ(lcm(a, b), expected) << a << ", " << b;
    EXPECT_DEATH(lcm(0, 0), "lcm of 0 and 0");
    EXPECT_DEATH(lcm(maxInt, maxInt - 1), "overflow");
}

TEST(IntegerMath, SignAndPower) {
    EXPECT_EQ(sign(-9), -1);
    EXPECT_EQ(sign(0), 0);
    EXPECT_EQ(sign(minInt), -1);
    EXPECT_EQ(sign(4), 1);
    // 0^0 is 1. Bases 1 and -1 take any exponent, and the sign follows the exponent's parity. 2^62
    // is the largest power of two that fits, so 2^63 stops.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {2, 10, 1024},       {10, 18, 1'000'000'000'000'000'000},
        {-2, 3, -8},         {5, 0, 1},
        {0, 0, 1},           {0, 5, 0},
        {1, maxInt, 1},      {-1, maxInt, -1},
        {-1, maxInt - 1, 1}, {2, 62, 4611686018427387904},
    };
    for (auto [base, exponent, expected] : cases) {
        EXPECT_EQ(power(base, exponent), expected) << base << "^" << exponent;
    }
    EXPECT_DEATH(power(2, 63), "overflow");
    EXPECT_DEATH(power(2, -1), "negative exponent");
}

TEST(IntegerMath, ApproxEqualIsStrict) {
    // The difference must be below the tolerance, not equal to it, and NaN is never close.
    EXPECT_TRUE(approxEqual(1.0, 1.0 + 1e-9, 1e-8));
    EXPECT_FALSE(approxEqual(0.0, 0.5, 0.5)); // exactly the tolerance apart
    EXPECT_TRUE(approxEqual(-2.0, -2.25, 0.5));
    EXPECT_TRUE(approxEqual(1.0f, 1.00001f, 0.001f));
    EXPECT_FALSE(approxEqual(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(approxEqual(1.0, std::nan(""), 1.0));
}

TEST(IntegerMath, CheckedArithmeticStops) {
    // minInt % -1 is 0 while minInt / -1 stops, and division truncates toward zero.
    EXPECT_EQ(checkedRemainder(minInt, -1), 0);
    EXPECT_EQ(checkedDivide(-7, 2), -3);
    EXPECT_DEATH(checkedAdd(maxInt, 1), "overflow");
    EXPECT_DEATH(checkedSubtract(minInt, 1), "overflow");
    EXPECT_DEATH(checkedMultiply(minInt, -1), "overflow");
    EXPECT_DEATH(checkedDivide(minInt, -1), "overflow");
    EXPECT_DEATH(checkedDivide(1, 0), "division by zero");
    EXPECT_DEATH(checkedRemainder(1, 0), "division by zero");
    EXPECT_DEATH(checkedNegate(minInt), "overflow");
}

} // namespace
