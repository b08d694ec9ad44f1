/*
 * Pins down the decimal problem generators by scripting the exact random draws each one makes,
 * then checking the statement, the expected answer and which typed answers are accepted. The
 * helpers uniform and decimal turn a wanted value into the offset ScriptedDraws expects, so each
 * case reads as the numbers it produces. GeneratorRandomScope hands those draws to the generators
 * for the rest of the block. Cases on ExactDecimal and doubleText fix the arithmetic and printing
 * the generators rely on, seeded loops check properties over many real draws, and a closing table
 * lists the string keys with the kinds of their arguments.
 */
#include "GeneratorTestSupport.h"
#include "StringTableRows.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/DecimalAddGenerator.h"
#include "MathGenerator/DecimalCommon.h"
#include "MathGenerator/DecimalCompareGenerator.h"
#include "MathGenerator/DecimalFromFractionGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/DecimalSubtractGenerator.h"
#include "MathGenerator/DecimalToFractionGenerator.h"
#include "Numerics/IntegerMath.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using Decimals::doubleText;
using Decimals::ExactDecimal;
using MathGeneratorTest::ScriptedDraws;
using Numerics::ClosedRange;

// Random.uniform(lo, hi) (and Random.element of a range) returning value.
ScriptedDraws& uniform(ScriptedDraws& draws, std::int64_t lo, std::int64_t hi, std::int64_t value) {
    // A draw below n yields 0...n-1, so the wanted value is shifted by lo: uniform(draws, -3, 3,
    // -2) scripts below(7, 1).
    return draws.below(hi - lo + 1, value - lo);
}

// The draws of a decimal: integer part by spread, digit count, then the digits (not ending in 0).
ScriptedDraws& decimal(ScriptedDraws& draws, ClosedRange intRange, ClosedRange digits,
                       std::int64_t intPart, std::int64_t count, std::int64_t fraction) {
    // The order matters: a scripted queue only matches if the generator reads the integer part
    // first, then the digit count, then the digits.
    draws.spread(intRange, intPart);
    // A count of 0 makes a whole number and scripts no digit draw at all. Otherwise the digits
    // come from below(10^count - 1), shifted by one so 0 is never drawn: count 3 with fraction 675
    // scripts below(999, 674).
    uniform(draws, digits.lowerBound, digits.upperBound, count);
    if (count > 0)
        draws.below(Numerics::power(10, count) - 1, fraction - 1);
    return draws;
}

// units is the value times 10^digits, so exact(2675, 3) is 2.675 and exact(1235, 0) is 1235.
ExactDecimal exact(std::int64_t units, int digits) {
    return ExactDecimal(units, digits);
}

// Throwing instead of returning null stops a test with a message rather than letting it
// dereference a missing widget.
const ZudoVire::MathInputWidgetOptions& input(const Problem& problem) {
    const auto* options = MathGeneratorTest::mathInput(problem);
    if (!options)
        throw std::runtime_error("no math input");
    return *options;
}

// The result is a pointer that may be null; the comparison test asserts on it before use.
const ZudoVire::ChoicesWidgetOptions* choices(const Problem& problem) {
    return MathGeneratorTest::widgetOptions<ZudoVire::ChoicesWidgetOptions>(problem.statement(),
                                                                            "choices-0");
}

// --- Exact decimals ---

TEST(ExactDecimal, RoundsOnItsDigitsHalvesUp) {
    // precision is the exponent of the place: -2 rounds to hundredths, 1 to tens and 3 to
    // thousands.
    struct Case {
        ExactDecimal x;
        int precision;
        const char* expected;
    };
    // The text keeps decimals down to the place and none for places of one or more. So 999.96 to
    // 10^-1 becomes "1000.0", 1234.5 to 10^1 becomes "1230", and 4.999 to 10^3 becomes "0".
    const std::vector<Case> cases = {
        {exact(2675, 3), -2, "2.68"},
        // floor(x * s + 0.5) / s in doubles gives 0.14, 1.0 and 8.0 for these three.
        {exact(145, 3), -2, "0.15"},
        {exact(1005, 3), -2, "1.01"},
        {exact(8345, 3), -2, "8.35"},
        {exact(2674, 3), -2, "2.67"},
        {exact(267, 2), -2, "2.67"}, // already at the place
        {exact(25, 1), 0, "3"},
        {exact(12345, 1), 1, "1230"},
        {exact(1235, 0), 1, "1240"},
        {exact(1250, 0), 2, "1300"},
        {exact(99996, 2), -1, "1000.0"},
        {exact(4999, 3), 3, "0"},
        {exact(5, 1), 3, "0"},
        {exact(-25, 1), 0, "-2"}, // halves go up, towards +infinity
    };
    // The failure message names the input and the place, so one bad row among many is easy to
    // find.
    for (const Case& c : cases)
        EXPECT_EQ(c.x.rounded(c.precision).text(), c.expected)
            << c.x.text() << " to 10^" << c.precision;
}

TEST(ExactDecimal, SumsAndDifferencesAreExact) {
    EXPECT_EQ((exact(1, 1) + exact(2, 1)).text(), "0.3");
    // value() of the exact sum equals the literal 0.3, which the double sum 0.1 + 0.2 does not, as
    // the doubleText cases below show.
    EXPECT_EQ((exact(1, 1) + exact(2, 1)).value(), 0.3);
    EXPECT_EQ((exact(125, 2) - exact(35, 1)).text(), "-2.25");
    // A result keeps the larger digit count of its operands, so 0.3 - 0.3 prints "0.0" and 7 +
    // 0.005 prints "7.005".
    EXPECT_EQ((exact(3, 1) - exact(3, 1)).text(), "0.0");
    EXPECT_EQ((exact(7, 0) + exact(5, 3)).text(), "7.005");
    // Equality and ordering go by value, not by digit count: 2.50 equals 2.5, and 0.25 sorts below
    // 0.7.
    EXPECT_EQ(exact(250, 2), exact(25, 1));
    EXPECT_LT(exact(25, 2), exact(7, 1));
    EXPECT_EQ(exact(-5, 1).text(), "-0.5");
    // fromParts adds the fraction to the integer part, so -3 and 25 hundredths give -3 + 0.25 =
    // -2.75, not -3.25.
    EXPECT_EQ(ExactDecimal::fromParts(-3, 25, 2).text(), "-2.75"); // as Random.decimal adds
}

TEST(DoubleText, ShortestRoundTripInPlainNotation) {
    struct Case {
        double value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {2.5, "2.5"},
        {0.125, "0.125"},
        {3.0, "3.0"},
        {0.0, "0.0"},
        {-2.25, "-2.25"},
        {0.0001, "0.0001"},
        {1230.0, "1230.0"},
        {1e16, "10000000000000000.0"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doubleText(c.value), c.expected);
}

// Each of 3000 seeds feeds both drawDecimal and Random.decimal with the same integer range and
// digit range, so each pair starts from the same word stream.
TEST(DrawDecimal, MakesTheDrawsOfRandomDecimalButLandsOnTheNumberItself) {
    int landedBeside = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Numerics::Random ours(std::make_shared<Numerics::SeededWordSource>(seed));
        Numerics::Random theirs(std::make_shared<Numerics::SeededWordSource>(seed));
        ExactDecimal x = Decimals::drawDecimal(ours, {0, 1000}, {0, 3});
        double y = theirs.decimal(ClosedRange{0, 1000}, ClosedRange{0, 3});
        ASSERT_NEAR(x.value(), y, 1e-9) << x.text();
        // Equal seeds and equal next words show that both calls consumed the same number of words.
        // Swapping one for the other therefore leaves every later draw unchanged.
        ASSERT_EQ(ours.word(), theirs.word()) << "the two took different numbers of words";
        // Printed, the number shows exactly its digits, the last one never 0.
        std::string text = x.text();
        // For a whole number x.text() has no point while doubleText adds ".0", which is why the
        // expected text is padded in that case.
        ASSERT_EQ(doubleText(x.value()), x.digits() == 0 ? text + ".0" : text);
        ASSERT_TRUE(x.digits() == 0 || text.back() != '0') << text;
        // Counts the seeds where the double from Random.decimal prints differently from the exact
        // decimal, that is, where it landed on a neighbouring double.
        if (doubleText(y) != doubleText(x.value()))
            ++landedBeside;
    }
    // Both land on the decimal itself: neither prints a draw as 1.1400000000000001.
    EXPECT_EQ(landedBeside, 0);
}

// --- Addition and subtraction ---

struct Sum {
    const char* name;
    std::int64_t a[3]; // integer part, digits, decimal digits
    std::int64_t b[3];
    // Picks DecimalSubtractGenerator instead of DecimalAddGenerator for the same two scripted
    // operands.
    bool subtract;
    // The statement without the math-input suffix, which the test appends itself.
    const char* statement;
    const char* answer;
};

// googletest calls this to print a parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const Sum& sum, std::ostream* out) {
    *out << sum.name;
}

class DecimalSum : public testing::TestWithParam<Sum> {};

TEST_P(DecimalSum, WritesTheExactAnswer) {
    const Sum& c = GetParam();
    // Both operands use the integer range 0...10 and 0...3 decimals. These are the defaults
    // PlainConstructorsKeepTheDefaults checks, so the generators need no configuration here.
    ScriptedDraws draws;
    decimal(draws, {0, 10}, {0, 3}, c.a[0], c.a[1], c.a[2]);
    decimal(draws, {0, 10}, {0, 3}, c.b[0], c.b[1], c.b[2]);
    // The generators take no random source as an argument. They read the scripted one while scope
    // is alive, and scope is made after the draws are queued.
    GeneratorRandomScope scope(draws.random());
    std::shared_ptr<const Problem> problem =
        c.subtract ? DecimalSubtractGenerator().generate() : DecimalAddGenerator().generate();
    EXPECT_EQ(problem->statement().content(), std::string(c.statement) + "\n\n[[✧ math-input-0 ]]");
    const auto& options = input(*problem);
    EXPECT_EQ(options.answer, c.answer);
    EXPECT_EQ(options.width, 160.0);
    EXPECT_TRUE(options.isCorrect(c.answer));
    // A trailing zero leaves the value as it is.
    std::string padded =
        std::string(c.answer) + (options.answer.find('.') == std::string::npos ? ".0" : "0");
    EXPECT_TRUE(options.isCorrect(padded)) << padded;
    // A leading space is refused, so isCorrect does not trim its input.
    EXPECT_FALSE(options.isCorrect(" " + std::string(c.answer)));
    EXPECT_EQ(problem->explanation(), nullptr);
    EXPECT_EQ(problem->fontSize(), 20.0);
}

// Whole operands print with ".0", as in "7.0", while answers are trimmed: 1.5 + 1.5 answers "3",
// and 4.125 - 4.125 answers "0", not "0.0". A difference may be negative.
const Sum sums[] = {
    {"PointOnePlusPointTwo", {0, 1, 1}, {0, 1, 2}, false, "What is $0.1 + 0.2$?", "0.3"},
    {"WholeSumTrimmed", {1, 1, 5}, {1, 1, 5}, false, "What is $1.5 + 1.5$?", "3"},
    {"WholeOperands", {7, 0, 0}, {2, 2, 25}, false, "What is $7.0 + 2.25$?", "9.25"},
    {"NegativeDifference", {1, 2, 25}, {3, 1, 5}, true, "What is $1.25 - 3.5$?", "-2.25"},
    {"PointThreeMinusPointOne", {0, 1, 3}, {0, 1, 1}, true, "What is $0.3 - 0.1$?", "0.2"},
    {"ZeroDifference", {4, 3, 125}, {4, 3, 125}, true, "What is $4.125 - 4.125$?", "0"},
};

// Each instance takes its name field as the test name, so names must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Decimals, DecimalSum, testing::ValuesIn(sums),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Comparison ---

TEST(DecimalCompareGenerator, AnswersTrueOnlyWhenTheFirstIsGreater) {
    struct Case {
        std::int64_t a[2]; // digits, decimal digits; the whole number is 0
        std::int64_t b[2];
        const char* statement;
        // Index of the right choice: 0 for "True", 1 for "False". Equal values, as in 0.5 against
        // 0.5, answer "False".
        std::size_t answer;
    };
    // A digit count of 0 scripts no digit draw and shows "0.0", which is not greater than 0.001.
    const Case cases[] = {
        {{2, 25}, {1, 7}, "True or false: $0.25$ is greater than $0.7$.", 1},
        {{1, 7}, {2, 25}, "True or false: $0.7$ is greater than $0.25$.", 0},
        {{1, 5}, {1, 5}, "True or false: $0.5$ is greater than $0.5$.", 1},
        {{0, 0}, {3, 1}, "True or false: $0.0$ is greater than $0.001$.", 1},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        // Every integer part is scripted as 0 from the range 0...0, the same range the generator
        // below is given, so its draws match the script.
        decimal(draws, {0, 0}, {0, 3}, 0, c.a[0], c.a[1]);
        decimal(draws, {0, 0}, {0, 3}, 0, c.b[0], c.b[1]);
        GeneratorRandomScope scope(draws.random());
        auto problem = DecimalCompareGenerator([](auto& k) { k.range = {0, 0}; }).generateProblem();
        EXPECT_EQ(problem.statement().content(), std::string(c.statement) + "\n\n[[✧choices-0]]");
        const auto* options = choices(problem);
        ASSERT_NE(options, nullptr);
        ASSERT_EQ(options->choices.size(), 2u);
        EXPECT_EQ(options->choices[0].content(), "True");
        EXPECT_EQ(options->choices[1].content(), "False");
        EXPECT_EQ(options->answerIndex(), c.answer) << c.statement;
        EXPECT_EQ(options->checkMode, ZudoVire::CheckMode::automatic);
        EXPECT_TRUE(options->compactVertical);
    }
}

// --- Rounding ---

struct Rounding {
    const char* name;
    // The exponent of the place, scripted as the first draw.
    std::int64_t precision;
    ClosedRange range; // as configured
    ClosedRange drawn; // the integer range drawn from
    std::int64_t x[3]; // integer part, digits, decimal digits
    const char* statement;
    const char* answer;
    // Answers isCorrect must refuse, such as the unrounded number or the neighbour on the other
    // side.
    std::vector<const char*> wrong;
};

void PrintTo(const Rounding& rounding, std::ostream* out) {
    *out << rounding.name;
}

class DecimalRounding : public testing::TestWithParam<Rounding> {};

TEST_P(DecimalRounding, RoundsTheShownNumberExactly) {
    const Rounding& c = GetParam();
    ScriptedDraws draws;
    // The place is drawn before the number, from -3...3, the default precisionRange.
    uniform(draws, -3, 3, c.precision);
    // For places below one, the number needs at least as many decimals as the place, so hundredths
    // draw 2...3 digits. For tens and above, the integer part comes from c.drawn, which starts at
    // the place value: 10 for tens, 1000 for thousands.
    decimal(draws, c.drawn, {c.precision < 0 ? -c.precision : 0, 3}, c.x[0], c.x[1], c.x[2]);
    GeneratorRandomScope scope(draws.random());
    auto problem = DecimalRoundingGenerator([&](auto& k) { k.range = c.range; }).generateProblem();

    EXPECT_EQ(problem.statement().content(), std::string(c.statement) + "\n\n[[✧ math-input-0 ]]");
    const auto& options = input(problem);
    EXPECT_EQ(options.answer, c.answer);
    EXPECT_TRUE(options.isCorrect(c.answer));
    for (const char* wrong : c.wrong)
        EXPECT_FALSE(options.isCorrect(wrong)) << wrong;
    // The place names run from exponent -3 up to 3, so entry p + 3 names 10^p. The statement says
    // "whole number" where this list says "one".
    EXPECT_EQ(problem.precisions, (std::vector<std::string>{"thousandth", "hundredth", "tenth",
                                                            "one", "ten", "hundred", "thousand"}));
    EXPECT_EQ(problem.minPossiblePrecision, -3);
}

// Ties go up: 2.675 to hundredths gives 2.68, and 2500 to thousands gives 3000. Only the digit
// after the place matters, so 1234.5 to tens gives 1230 because 4 is below 5.
const Rounding roundings[] = {
    {"HalfOfAHundredthGoesUp",
     -2,
     {0, 1000},
     {0, 1000},
     {2, 3, 675},
     "Round $2.675$ to the nearest hundredth.",
     "2.68",
     {"2.67", "2.675", "2.6"}},
    // The double computation would expect 0.14 and refuse the learner's right 0.15.
    {"HalfThatDoublesRoundDown",
     -2,
     {0, 1000},
     {0, 1000},
     {0, 3, 145},
     "Round $0.145$ to the nearest hundredth.",
     "0.15",
     {"0.14"}},
    {"ToTensIsAtLeastTenAndWhole",
     1,
     {0, 10000},
     {10, 10000},
     {1234, 1, 5},
     "Round $1234.5$ to the nearest ten.",
     "1230",
     {"1234.5", "1240", "1230.5"}},
    {"ToOnes",
     0,
     {0, 1000},
     {0, 1000},
     {2, 1, 5},
     "Round $2.5$ to the nearest whole number.",
     "3",
     {"2", "2.5"}},
    {"ToThousandsFromThousand",
     3,
     {0, 5000},
     {1000, 5000},
     {2500, 0, 0},
     "Round $2500.0$ to the nearest thousand.",
     "3000",
     {"2000"}},
    {"ToThousandths",
     -3,
     {0, 1000},
     {0, 1000},
     {5, 3, 1},
     "Round $5.001$ to the nearest thousandth.",
     "5.001",
     {"5"}},
};

// Named by each case's name field, as for the sums.
INSTANTIATE_TEST_SUITE_P(Decimals, DecimalRounding, testing::ValuesIn(roundings),
                         [](const auto& info) { return std::string(info.param.name); });

// Each bad configuration is caught when generate() runs, and the process must stop with a message
// matching the pattern.
TEST(DecimalRoundingGeneratorDeathTest, ImpossibleConfigurationsAreFatal) {
    // Place names stop at 10^3, so 10^4 has none.
    EXPECT_DEATH(DecimalRoundingGenerator([](auto& k) {
                     k.precisionRange = {4, 4};
                 }).generate(),
                 "no place value 10\\^4");
    // Rounding to hundreds needs an integer part of at least 100, which the range 0...99 cannot
    // supply.
    EXPECT_DEATH(DecimalRoundingGenerator([](auto& k) {
                     k.precisionRange = {2, 2};
                     k.range = {0, 99};
                 }).generate(),
                 "no integer part in 100...99");
    // Thousandths need 3 decimals, more than the maxDecimals of 2 allows.
    EXPECT_DEATH(DecimalRoundingGenerator([](auto& k) {
                     k.precisionRange = {-3, -3};
                     k.maxDecimals = 2;
                 }).generate(),
                 "needs at least 3 decimals");
    // 10^18 still fits in std::int64_t; 10^19 does not.
    EXPECT_DEATH(DecimalToFractionGenerator([](auto& k) { k.maxDecimals = 19; }).generate(),
                 "0 to 18 decimals");
}

// --- Conversions ---

TEST(DecimalFromFractionGenerator, FiveHalvesAfterAWholeDraw) {
    // The draws run integer part, then decimal count in 0...maxDecimals, then digits. A count of 0
    // leaves a whole value, and the generator starts over from the integer part.
    ScriptedDraws draws;
    draws.spread(0, 10, 3);
    uniform(draws, 0, 1, 0); // 3/1 is whole: drawn again
    draws.spread(0, 10, 2);
    uniform(draws, 0, 1, 1);
    uniform(draws, 1, 9, 5); // 25/10
    GeneratorRandomScope scope(draws.random());
    auto problem = DecimalFromFractionGenerator([](auto& k) {
                       k.range = {0, 10};
                       k.maxDecimals = 1;
                   }).generateProblem();
    // The integer part 2 plus 5 tenths is 25/10, which the statement shows reduced as 5/2.
    EXPECT_EQ(problem.statement().content(),
              "Write $\\frac{5}{2}$ as a decimal.\n\n[[✧ math-input-0 ]]");
    const auto& options = input(problem);
    EXPECT_EQ(options.answer, "2.5");
    // Answers are compared by value, so "2.50" passes, while a near miss and the fraction itself
    // are refused.
    EXPECT_TRUE(options.isCorrect("2.50"));
    EXPECT_FALSE(options.isCorrect("2.5000001"));
    EXPECT_FALSE(options.isCorrect("\\frac{5}{2}"));
}

TEST(DecimalFromFractionGenerator, SkipsALastDigitOfZero) {
    ScriptedDraws draws;
    draws.spread(0, 100, 0);
    uniform(draws, 0, 2, 2);
    uniform(draws, 1, 99, 10); // raised to 11
    GeneratorRandomScope scope(draws.random());
    // A value of 0.10 would end in zero. The digits are raised to 11 instead, giving 11/100 with
    // the answer 0.11.
    auto problem = DecimalFromFractionGenerator([](auto& k) { k.maxDecimals = 2; }).generate();
    EXPECT_EQ(problem->statement().content(),
              "Write $\\frac{11}{100}$ as a decimal.\n\n[[✧ math-input-0 ]]");
    EXPECT_EQ(input(*problem).answer, "0.11");
}

TEST(DecimalToFractionGenerator, WholeAndFractionalValues) {
    struct Case {
        // c is the integer part, n the digit count and k the digits, so 2, 1, 5 stands for 2.5.
        std::int64_t c, n, k;
        const char* statement;
        const char* answer;
        std::vector<const char*> right;
        std::vector<const char*> wrong;
    };
    // Only the simplest form passes. The decimal itself and 25/10 are refused, a whole value
    // answers as a bare integer with 7/1 refused, and a negated numerator is wrong.
    const Case cases[] = {
        {7,
         0,
         0,
         "Write $7.0$ as a fraction in its simplest form.",
         "7",
         {"7"},
         {"\\frac{7}{1}", "7.0"}},
        {2,
         1,
         5,
         "Write $2.5$ as a fraction in its simplest form.",
         "\\frac{5}{2}",
         {"\\frac{5}{2}"},
         {"\\frac{25}{10}", "2.5", "\\frac{-5}{2}"}},
        {0,
         3,
         125,
         "Write $0.125$ as a fraction in its simplest form.",
         "\\frac{1}{8}",
         {"\\frac{1}{8}"},
         {"\\frac{125}{1000}"}},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        draws.spread(0, 100, c.c);
        uniform(draws, 0, 3, c.n);
        // Only a nonzero count scripts a digit draw, from 1...10^n - 1.
        if (c.n > 0)
            uniform(draws, 1, Numerics::power(10, c.n) - 1, c.k);
        GeneratorRandomScope scope(draws.random());
        auto problem = DecimalToFractionGenerator().generateProblem();
        EXPECT_EQ(problem.statement().content(),
                  std::string(c.statement) + "\n\n[[✧ math-input-0 ]]");
        // problem.fraction keeps the unreduced value c*10^n + k over 10^n, such as 25/10 for 2.5;
        // the expected answer is its reduced form.
        EXPECT_EQ(problem.fraction, Numerics::Fraction(c.c * Numerics::power(10, c.n) + c.k,
                                                       Numerics::power(10, c.n)));
        const auto& options = input(problem);
        EXPECT_EQ(options.answer, c.answer);
        for (const char* right : c.right)
            EXPECT_TRUE(options.isCorrect(right)) << right;
        for (const char* wrong : c.wrong)
            EXPECT_FALSE(options.isCorrect(wrong)) << wrong;
    }
}

TEST(DecimalGenerators, PlainConstructorsKeepTheDefaults) {
    EXPECT_EQ(DecimalAddGenerator().constraint().decimalsRange, (ClosedRange{0, 3}));
    EXPECT_EQ(DecimalAddGenerator().constraint().range, (ClosedRange{0, 10}));
    EXPECT_EQ(DecimalSubtractGenerator().constraint().range, (ClosedRange{0, 10}));
    EXPECT_EQ(DecimalCompareGenerator().constraint().range, (ClosedRange{0, 10}));
    EXPECT_EQ(DecimalCompareGenerator().constraint().maxDecimals, 3);
    DecimalRoundingGenerator roundingGenerator;
    const auto& rounding = roundingGenerator.constraint();
    EXPECT_EQ(rounding.precisionRange, (ClosedRange{-3, 3}));
    EXPECT_EQ(rounding.range, (ClosedRange{0, 1000}));
    EXPECT_EQ(rounding.maxDecimals, 3);
    EXPECT_EQ(DecimalFromFractionGenerator().constraint().range, (ClosedRange{0, 100}));
    EXPECT_EQ(DecimalFromFractionGenerator().constraint().maxDecimals, 3);
    EXPECT_EQ(DecimalToFractionGenerator().constraint().range, (ClosedRange{0, 100}));
    EXPECT_EQ(DecimalToFractionGenerator().constraint().maxDecimals, 3);
}

// --- Properties over many seeded draws ---

constexpr int drawsPerGenerator = 400;

// A fixed seed makes every run draw the same sequence. The scope member lives for each test of the
// fixture, so the generators there draw from it.
class SeededDecimals : public testing::Test {
protected:
    GeneratorRandomScope scope{std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(20261213))};
};

// The math of a statement: the texts between dollar signs, in order.
std::vector<std::string> mathOf(const Problem& problem) {
    // Captures each run of text between a pair of dollar signs: "What is $0.1 + 0.2$?" gives "0.1
    // + 0.2".
    static const std::regex math(R"(\$([^$]*)\$)");
    std::vector<std::string> out;
    const std::string& content = problem.statement().content();
    for (std::sregex_iterator it(content.begin(), content.end(), math), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

// Decimal digits of a number text.
std::size_t decimalsOf(const std::string& text) {
    auto point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

// Throws rather than returning a default, so an unparsable answer fails the test outright.
double number(const std::string& text) {
    auto value = AnswerTests::parseDecimal(text);
    if (!value)
        throw std::runtime_error("not a number: " + text);
    return *value;
}

TEST_F(SeededDecimals, SumsAndDifferencesKeepTheirDigits) {
    DecimalAddGenerator add;
    DecimalSubtractGenerator subtract;
    for (int i = 0; i < drawsPerGenerator; ++i) {
        for (bool subtracting : {false, true}) {
            auto problem = subtracting ? subtract.generate() : add.generate();
            auto fields = problem->fields();
            // The first two fields hold the operands as doubles. With integer parts up to 10 and
            // at most 3 decimals, each stays below 11.
            double a = std::get<double>(fields[0].value);
            double b = std::get<double>(fields[1].value);
            ASSERT_TRUE(a >= 0 && a < 11 && b >= 0 && b < 11);
            auto operands = mathOf(*problem);
            ASSERT_EQ(operands.size(), 1u);
            // Operands appear in the statement exactly as doubleText prints them.
            EXPECT_EQ(operands[0], doubleText(a) + (subtracting ? " - " : " + ") + doubleText(b));
            EXPECT_LE(decimalsOf(doubleText(a)), 3u);
            const auto& options = input(*problem);
            // The exact answer needs no more digits than its operands.
            EXPECT_LE(decimalsOf(options.answer), 3u) << options.answer;
            EXPECT_NEAR(number(options.answer), subtracting ? a - b : a + b, 1e-9);
            EXPECT_TRUE(options.isCorrect(options.answer));
            // 0.001 is the smallest step at 3 decimals, so an answer off by that much must be
            // refused.
            EXPECT_FALSE(options.isCorrect(doubleText(number(options.answer) + 0.001)));
        }
    }
}

TEST_F(SeededDecimals, CompareAnswersByValue) {
    DecimalCompareGenerator generator;
    for (int i = 0; i < drawsPerGenerator; ++i) {
        auto problem = generator.generateProblem();
        ASSERT_TRUE(problem.a >= 0 && problem.a < 11);
        EXPECT_LE(decimalsOf(doubleText(problem.a)), 3u);
        // The right choice is "True" (index 0) exactly when a is greater than b.
        EXPECT_EQ(choices(problem)->answerIndex(), problem.a > problem.b ? 0u : 1u);
    }
}

TEST_F(SeededDecimals, RoundingNeedsItsDigitsAndLandsOnThePlace) {
    DecimalRoundingGenerator generator;
    for (int i = 0; i < drawsPerGenerator; ++i) {
        auto problem = generator.generateProblem();
        static const std::regex sentence(
            R"(^Round \$([0-9.]+)\$ to the nearest ([a-z ]+)\.\n\n\[\[✧ math-input-0 \]\]$)");
        std::smatch m;
        const std::string& content = problem.statement().content();
        ASSERT_TRUE(std::regex_match(content, m, sentence)) << content;
        std::string x = m[1];
        std::string place = m[2];
        const std::vector<std::string> places = {
            "thousandth", "hundredth", "tenth", "whole number", "ten", "hundred", "thousand"};
        auto found = std::find(places.begin(), places.end(), place);
        ASSERT_NE(found, places.end()) << place;
        // The index minus 3 gives the exponent: "thousandth" -3, "whole number" 0, "thousand" 3.
        int p = static_cast<int>(found - places.begin()) - 3;
        double unit = std::pow(10.0, p);
        if (p < 0) {
            EXPECT_GE(decimalsOf(x), static_cast<std::size_t>(-p)) << x;
        }
        if (p > 0) {
            EXPECT_GE(number(x), unit) << x;
        }

        const auto& options = input(problem);
        double answer = number(options.answer);
        // The answer must be a multiple of 10^p, so its std::remainder by the unit is near zero.
        EXPECT_NEAR(std::remainder(answer, unit), 0.0, 1e-9) << options.answer;
        // Rounding moves the number by at most half a unit, with a small allowance for double
        // error.
        EXPECT_LE(std::fabs(answer - number(x)), unit / 2 + 1e-9) << x << " " << options.answer;
        // Answers never carry a trailing ".0".
        EXPECT_FALSE(options.answer.ends_with(".0")) << options.answer;
        EXPECT_TRUE(options.isCorrect(options.answer));
        // One unit away from the answer is refused.
        EXPECT_FALSE(options.isCorrect(doubleText(answer + unit)));
    }
}

TEST_F(SeededDecimals, ConversionsRoundTrip) {
    DecimalFromFractionGenerator from;
    DecimalToFractionGenerator to;
    for (int i = 0; i < drawsPerGenerator; ++i) {
        auto problem = from.generateProblem();
        // Matches only a fraction with non-negative integer numerator and denominator.
        static const std::regex fraction(R"(^\\frac\{([0-9]+)\}\{([0-9]+)\}$)");
        std::smatch m;
        std::string shown = mathOf(problem).at(0);
        ASSERT_TRUE(std::regex_match(shown, m, fraction)) << shown;
        Numerics::Fraction f(std::stoll(m[1]), std::stoll(m[2]));
        // After reducing, the shown fraction is never whole.
        ASSERT_NE(f.normalized().denominator, 1) << shown;
        const auto& options = input(problem);
        EXPECT_LE(decimalsOf(options.answer), 3u);
        // Exact equality: the answer text parses to the same double as the fraction.
        EXPECT_EQ(number(options.answer), f.doubleValue());
        EXPECT_TRUE(options.isCorrect(options.answer));
        EXPECT_FALSE(options.isCorrect(doubleText(f.doubleValue() + 0.001)));

        auto back = to.generateProblem();
        // DecimalToFractionGenerator shows its decimal as doubleText of the fraction's value.
        EXPECT_EQ(mathOf(back).at(0), doubleText(back.fraction.doubleValue()));
        // The integer part stays within the default range 0...100.
        EXPECT_LE(back.fraction.integerValue(), 100);
        const auto& answer = input(back);
        EXPECT_EQ(answer.answer, back.fraction.normalized().latex());
        EXPECT_TRUE(answer.isCorrect(answer.answer));
        // A fraction 1/1000 away is refused even though it is written in the same form.
        EXPECT_FALSE(answer.isCorrect((back.fraction + Numerics::Fraction(1, 1000)).latex()));
    }
}

// --- The string table ---

using MathGeneratorTest::text;
// Each row gives the table, the key and the kinds of argument the string takes. The add, subtract,
// compare and rounding statements take two, the conversions one, and the choice words and place
// names none.
const MathGeneratorTest::StringTableRows decimalRows{
    {"Decimal", "DecimalAddStatement", {text, text}},
    {"Decimal", "DecimalSubtractStatement", {text, text}},
    {"Decimal", "DecimalCompareStatement", {text, text}},
    {"Decimal", "DecimalFromFractionStatement", {text}},
    {"Decimal", "DecimalToFractionStatement", {text}},
    {"Decimal", "DecimalRoundingStatement", {text, text}},
    {"Decimal", "True", {}},
    {"Decimal", "False", {}},
    {"Decimal", "thousandth", {}},
    {"Decimal", "hundredth", {}},
    {"Decimal", "tenth", {}},
    {"Decimal", "one", {}},
    {"Decimal", "ten", {}},
    {"Decimal", "hundred", {}},
    {"Decimal", "thousand", {}},
};

} // namespace
