/*
 * Pins down the fraction's behaviour through its public members: the normal form, arithmetic and
 * comparison by value, rounding, the mixed split, the text forms, the reader, and the fatal stops
 * on overflow. Table tests wrap each case in SCOPED_TRACE with the fraction's description or the
 * text, so a failure names its input. Results are checked field by field with isIdentical or
 * expectFields, because == would let 2/4 pass for 1/2.
 */
#include "fraction-kit/Fraction.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

using Rerodi::Fraction;

namespace {

constexpr std::int64_t maxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minInt = std::numeric_limits<std::int64_t>::min();

// Reads the stored fields directly, so arithmetic results must come back already in normal form,
// not just equal in value.
void expectFields(const Fraction& f, std::int64_t w, std::int64_t n, std::int64_t d) {
    EXPECT_EQ(f.whole, w);
    EXPECT_EQ(f.numerator, n);
    EXPECT_EQ(f.denominator, d);
}

TEST(RerodiFraction, NormalFormFoldsWholeReducesAndMakesDenominatorPositive) {
    struct Case {
        Fraction in;
        Fraction out;
    };
    // Each pair shows one rule: 4/-6 becomes -2/3 (divide by 2, sign to the numerator), 2 1/3
    // folds to 7/3, and minInt/1 is left alone because no negation is needed.
    const Case cases[] = {
        {{0, 4, -6}, {0, -2, 3}}, {{2, 1, 3}, {0, 7, 3}},           {{0, 5, 0}, {0, 0, 1}},
        {{0, 0, 7}, {0, 0, 1}},   {{-1, 1, 2}, {0, -1, 2}},         {{0, -6, -4}, {0, 3, 2}},
        {{3, 0, 0}, {0, 0, 1}},   {{0, minInt, 1}, {0, minInt, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.description());
        EXPECT_TRUE(c.in.normalized().isIdentical(c.out));
    }
}

TEST(RerodiFraction, ArithmeticGivesNormalisedResults) {
    expectFields(Fraction(1, 2) + Fraction(1, 3), 0, 5, 6);
    expectFields(Fraction(1, 2) - Fraction(3, 4), 0, -1, 4);
    expectFields(Fraction(2, 3) * Fraction(3, 4), 0, 1, 2);
    expectFields(Fraction(1, 2) / Fraction(3, 4), 0, 2, 3);
    // 1 1/2 + 1/2 is 2, stored as 2/1 with whole 0 rather than as a whole part.
    expectFields(Fraction(1, 1, 2) + Fraction(1, 2), 0, 2, 1);
    expectFields(Fraction(1, 6) + Fraction(1, 10), 0, 4, 15);
    // Dividing by zero gives zero rather than stopping.
    expectFields(Fraction(1, 2) / Fraction(0, 5), 0, 0, 1);
}

TEST(RerodiFraction, EqualityAndHashFollowTheValueNotTheFields) {
    EXPECT_EQ(Fraction(2, 4), Fraction(1, 2));
    EXPECT_EQ(Fraction(1, 1, 2), Fraction(3, 2));
    EXPECT_FALSE(Fraction(2, 4).isIdentical(Fraction(1, 2)));
    EXPECT_NE(Fraction(1, 2), Fraction(1, 3));
    std::unordered_set<Fraction> set{Fraction(2, 4), Fraction(1, 2), Fraction(-3, -6),
                                     Fraction(0, 1, 2)};
    EXPECT_EQ(set.size(), 1u);
}

TEST(RerodiFraction, OrderingCrossMultipliesWithoutOverflow) {
    EXPECT_LT(Fraction(-1, 2), Fraction(1, 3));
    EXPECT_LT(Fraction(1, 3), Fraction(1, 2));
    EXPECT_GT(Fraction(1, 1, 3), Fraction(5, 4));
    // With m = maxInt, (m - 2)/(m - 1) < (m - 1)/m because (m - 2)m = m² - 2m is one less than (m
    // - 1)²; both products exceed 64 bits.
    EXPECT_LT(Fraction(maxInt - 2, maxInt - 1), Fraction(maxInt - 1, maxInt));
    EXPECT_LE(Fraction(2, 4), Fraction(1, 2));
}

TEST(RerodiFraction, RoundingAndSign) {
    struct Case {
        Fraction f;
        bool whole;
        std::int64_t integerPart, floor, ceil;
        int sign;
    };
    // -7/2 shows the three roundings apart: toward zero -3, floor -4, ceil -3; 5/0 counts as whole
    // and gives 0 throughout.
    const Case cases[] = {
        {{7, 2}, false, 3, 3, 4, 1},       {{-7, 2}, false, -3, -4, -3, -1},
        {{-4, 2}, true, -2, -2, -2, -1},   {{0, 5}, true, 0, 0, 0, 0},
        {{5, 0}, true, 0, 0, 0, 0},        {{1, 1, 2}, false, 1, 1, 2, 1},
        {{-1, 1, 2}, false, 0, -1, 0, -1}, {{0, 6, 3}, true, 2, 2, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f.description());
        EXPECT_EQ(c.f.isWholeNumber(), c.whole);
        EXPECT_EQ(c.f.integerPart(), c.integerPart);
        EXPECT_EQ(c.f.floor(), c.floor);
        EXPECT_EQ(c.f.ceil(), c.ceil);
        EXPECT_EQ(c.f.sign(), c.sign);
    }
}

TEST(RerodiFraction, DoubleValueAndMixedParts) {
    EXPECT_DOUBLE_EQ(Fraction(1, 3, 4).doubleValue(), 1.75);
    EXPECT_DOUBLE_EQ(Fraction(2, 3, 0).doubleValue(), 2.0);
    EXPECT_EQ(Fraction(7, 3).mixedParts(), (Fraction::MixedParts{2, 1}));
    EXPECT_EQ(Fraction(1, 7, 3).mixedParts(), (Fraction::MixedParts{3, 1}));
    // -7/3 splits by truncation toward zero: quotient -2, remainder -1.
    EXPECT_EQ(Fraction(-7, 3).mixedParts(), (Fraction::MixedParts{-2, -1}));
    EXPECT_DEATH(Fraction(1, 0).mixedParts(), "division by zero");
}

TEST(RerodiFraction, TextForms) {
    EXPECT_EQ(Fraction(1, 3, 4).description(), "1 3/4");
    EXPECT_EQ(Fraction(1, 3, 4).latex(), "1\\frac{3}{4}");
    EXPECT_EQ(Fraction(0, 3, 4).description(), "3/4");
    EXPECT_EQ(Fraction(0, 3, 4).latex(), "\\frac{3}{4}");
    EXPECT_EQ(Fraction(0, -2, 4).description(), "-2/4");
}

TEST(RerodiFraction, OverflowStopsTheProgram) {
    EXPECT_DEATH(Fraction(maxInt, 1, 2).normalized(), "overflow");
    EXPECT_DEATH(Fraction(0, minInt, -1).normalized(), "overflow");
    // maxInt and maxInt - 1 are consecutive, so they share no factor and the common denominator
    // would be their 126-bit product.
    EXPECT_DEATH(Fraction(1, maxInt) + Fraction(1, maxInt - 1), "overflow");
}

TEST(RerodiFraction, ParsesItsTextForms) {
    struct Case {
        const char* text;
        Fraction expected;
    };
    // Parsed fields keep the text's own form: 2/4 stays 2/4, 5/0 is accepted, and NEL, line and
    // paragraph separators count as spaces.
    const Case cases[] = {
        {"3/4", {0, 3, 4}},
        {"1 3/4", {1, 3, 4}},
        {"7", {7, 0, 1}},
        {"3 / 4", {0, 3, 4}},
        {"-3/4", {0, -3, 4}},
        {"+5", {5, 0, 1}},
        {"2/4", {0, 2, 4}}, // kept as written
        {"3÷4", {0, 3, 4}},
        {" \t3/4\r\n", {0, 3, 4}},
        {"1\u00852\u2028/\u20293", {1, 2, 3}},
        {"٣/٤", {0, 3, 4}},   // Arabic-Indic digits
        {"१ ३/४", {1, 3, 4}}, // Devanagari digits
        {"1٢/5", {0, 12, 5}}, // scripts may mix within a number
        {"5/0", {0, 5, 0}},
        {"-9223372036854775808", {minInt, 0, 1}},
        {"9223372036854775807/1", {0, maxInt, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Fraction::fromText(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(parsed->isIdentical(c.expected)) << parsed->description();
    }
}

TEST(RerodiFraction, RejectsEverythingElse) {
    // One past maxInt is rejected though minInt itself parses; invalid or truncated UTF-8, a
    // combining mark, and single-character fractions or numerals such as ½ and Ⅻ are all refused.
    const char* texts[] = {
        "",
        "   ",
        "3.5",
        "3/",
        "/4",
        "3/4/5",
        "1 2 3",
        "1 2/3 4",
        "a",
        "3a/4",
        "3-/4",
        "--3",
        "-",
        "½",
        "Ⅻ",
        "3/4 x",
        "1/2/",
        "x/4",
        "3//4",
        "1 / 2 / 3",
        "9223372036854775808",
        "-9223372036854775809",
        "99999999999999999999/2",
        "\xff",
        "3\xc3",
        "3\u0301/4",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Fraction::fromText(text).has_value());
    }
}

} // namespace
