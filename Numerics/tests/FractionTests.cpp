/*
 * Checks Fraction: its normal form, arithmetic through it, comparison by value, the queries, LaTeX
 * output, and the stops on overflow or a zero denominator. The normal form folds the whole number
 * into the numerator, puts the sign there, reduces, and turns a zero denominator into 0/1.
 */
#include "Numerics/Fraction.h"

#include <gtest/gtest.h>

#include <limits>

using Numerics::Fraction;

namespace {

constexpr std::int64_t maxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minInt = std::numeric_limits<std::int64_t>::min();

// Prints all three stored fields, so a failure shows the exact state rather than just the value.
std::string show(const Fraction& f) {
    return std::to_string(f.wholeNumber) + " " + std::to_string(f.numerator) + "/" +
           std::to_string(f.denominator);
}

TEST(NumericsFraction, NormalForm) {
    struct Case {
        Fraction in, out;
    };
    // Worked cases: 2 1/3 gives 2 * 3 + 1 = 7, so 7/3. -2 1/3 gives -2 * 3 + 1 = -5, so the whole
    // number adds with its own sign. 3 -6/2 sums to 0, so 0/1. -6/-4 loses both signs and the
    // factor 2 they share.
    const Case cases[] = {
        {{0, 4, -6}, {0, -2, 3}}, {{2, 1, 3}, {0, 7, 3}},   {{0, 5, 0}, {0, 0, 1}},
        {{0, 0, -3}, {0, 0, 1}},  {{-2, 1, 3}, {0, -5, 3}}, {{0, -6, -4}, {0, 3, 2}},
        {{3, -6, 2}, {0, 0, 1}},  {{0, 9, 3}, {0, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.in));
        EXPECT_TRUE(c.in.normalized().isIdentical(c.out)) << show(c.in.normalized());
    }
}

TEST(NumericsFraction, ArithmeticNormalisesOperandsAndResults) {
    struct Case {
        Fraction result, expected;
    };
    // For example, 1/6 + 1/10 is 16/60, reduced to 4/15, and 1 1/2 + 2/4 is 2/1.
    const Case cases[] = {
        {Fraction(1, 2) + Fraction(1, 3), {0, 5, 6}},
        {Fraction(1, 6) + Fraction(1, 10), {0, 4, 15}},
        {Fraction(1, 1, 2) + Fraction(2, 4), {0, 2, 1}},
        {Fraction(1, 2) - Fraction(3, 4), {0, -1, 4}},
        {Fraction(2, 3) * Fraction(3, -4), {0, -1, 2}},
        {Fraction(1, 2) / Fraction(3, 4), {0, 2, 3}},
        {Fraction(1, 2) / Fraction(0, 4), {0, 0, 1}}, // dividing by zero gives zero
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.result.isIdentical(c.expected)) << show(c.result);
    }
}

TEST(NumericsFraction, ComparesValues) {
    EXPECT_EQ(Fraction(2, 4), Fraction(1, 2));
    EXPECT_EQ(Fraction(1, 1, 2), Fraction(6, 4));
    EXPECT_NE(Fraction(1, 2), Fraction(2, 3));
    EXPECT_LT(Fraction(1, 3), Fraction(1, 2));
    EXPECT_LT(Fraction(-1, 2), Fraction(-1, 3));
    EXPECT_GT(Fraction(3, -4), Fraction(-1, 1));
    EXPECT_GE(Fraction(2, 4), Fraction(1, 2));
    // Values close to the largest int64 must still compare correctly.
    EXPECT_LT(Fraction(maxInt - 2, maxInt - 1), Fraction(maxInt - 1, maxInt));
}

TEST(NumericsFraction, Queries) {
    EXPECT_TRUE(Fraction(-1, 2).isNegative());
    EXPECT_TRUE(Fraction(1, -2).isNegative());
    EXPECT_FALSE(Fraction(-1, -2).isNegative());
    EXPECT_FALSE(Fraction(5, 0).isNegative());
    EXPECT_TRUE(Fraction(6, 3).isWholeNumber());
    EXPECT_TRUE(Fraction(0, 3).isWholeNumber());
    EXPECT_FALSE(Fraction(1, 6, 4).isWholeNumber()); // the whole number does not count
    // integerValue truncates toward zero: 2 7/3 is 13/3, giving 4, and -7/3 gives -2.
    EXPECT_EQ(Fraction(2, 7, 3).integerValue(), 4);
    EXPECT_EQ(Fraction(0, -7, 3).integerValue(), -2);
    EXPECT_DOUBLE_EQ(Fraction(1, 3, 4).doubleValue(), 1.75);
    EXPECT_DEATH(Fraction(1, 0).isWholeNumber(), "zero denominator");
    EXPECT_DEATH(Fraction(1, 1, 0).integerValue(), "division by zero");
}

TEST(NumericsFraction, Latex) {
    struct Case {
        Fraction f;
        bool force;
        const char* expected;
    };
    // A value equal to a whole number prints as that number unless forced. A sign on either part
    // moves to the front.
    const Case cases[] = {
        {{0, 6, 3}, false, "2"},
        {{0, 6, 3}, true, "\\frac{6}{3}"},
        {{0, -3, 4}, false, "-\\frac{3}{4}"},
        {{0, 3, -4}, true, "-\\frac{3}{4}"},
        {{0, 2, 4}, false, "\\frac{2}{4}"}, // stored values, not reduced
        {{0, -8, 4}, false, "-2"},
        {{3, 4, 2}, false, "5"},
        {{0, 0, 5}, false, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.f.latex(c.force), c.expected) << show(c.f);
    }
}

TEST(NumericsFraction, OverflowStops) {
    // maxInt * 2 + 1 does not fit, and the most negative value cannot be negated, so both stop.
    EXPECT_DEATH(Fraction(maxInt, 1, 2).normalized(), "overflow");
    EXPECT_DEATH(Fraction(1, maxInt) + Fraction(1, maxInt - 1), "overflow");
    EXPECT_DEATH(Fraction(maxInt, 3) * Fraction(maxInt, 5), "overflow");
    EXPECT_DEATH(Fraction(minInt, 3).normalized(), "most negative");
    EXPECT_DEATH(Fraction(minInt, 3).latex(true), "most negative");
}

} // namespace
