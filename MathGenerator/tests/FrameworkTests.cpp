/*
 * Tests for the pieces the generators share: attributed text measured in grapheme clusters, colour
 * parsing, number-formatting helpers, the answer checkers, statement lookup, and the mix generator
 * with its random-source scope. Most tests call one function with fixed input and pin its exact
 * output. The answer checkers are built from an expected answer and then called as predicates on
 * submitted text. The random tests install scripted draws through GeneratorRandomScope, so picks
 * are chosen in advance; the scope must stay alive while the draws are made.
 */
#include "GeneratorTestSupport.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/ArithmeticCommon.h"
#include "MathGenerator/AttributedString.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/MixProblemGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using MathGeneratorTest::ScriptedDraws;

TEST(AttributedString, CountsGraphemeClustersAndMergesEqualNeighbours) {
    TextAttributes bold{Font::system(17, FontWeight::bold), NamedColor::systemRed, std::nullopt};
    AttributedString s;
    // An apple, a flag (two code points) and e + combining acute are one cluster each.
    s.append("\U0001F34E\U0001F1EB\U0001F1F7e\u0301", bold);
    // Text appended with attributes equal to the last run's extends that run, so "ab" joins the
    // cluster text in one run of length 5.
    s.append("ab", bold);
    // The newline has no attributes, so it differs from the bold run and opens a second run at 5.
    s.append("\n");
    // Length counts clusters, not code points or bytes: the apple, the two-code-point flag and e
    // plus accent make 3, "ab" adds 2 and the newline 1, giving 6.
    EXPECT_EQ(s.length(), 6u);
    ASSERT_EQ(s.runs().size(), 2u);
    EXPECT_EQ(s.runs()[0].start, 0u);
    EXPECT_EQ(s.runs()[0].length, 5u);
    EXPECT_EQ(s.runs()[1].start, 5u);
    EXPECT_EQ(s.text(s.runs()[0]), "\U0001F34E\U0001F1EB\U0001F1F7e\u0301ab");
    EXPECT_EQ(s.text(s.runs()[1]), "\n");

    // Built in other pieces, the same look compares equal.
    AttributedString t("\U0001F34E\U0001F1EB\U0001F1F7", bold);
    // Appending an empty string adds no run, and bold text appended after bold text merges, so t
    // ends with the same two runs as s.
    t.append(AttributedString("e\u0301ab", bold)).append("").append("\n");
    EXPECT_EQ(s, t);
}

TEST(HexColor, ReadsSixOrEightDigitsOnly) {
    // Six digits get an implied alpha of FF, eight digits give the alpha explicitly, and
    // lower-case digits read like upper-case ones.
    EXPECT_EQ(HexColor::parse("#FF8000"), HexColor{0xFF8000FF});
    EXPECT_EQ(HexColor::parse("#ff800080"), HexColor{0xFF800080});
    // Refused: empty text, a missing '#', digit counts other than six or eight, and non-hex
    // characters.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF80000", "#GG8000", "#FF8000FF0"})
        EXPECT_FALSE(HexColor::parse(bad).has_value()) << bad;
}

TEST(GeneratorUtils, TrimmingPointZero) {
    EXPECT_EQ(GeneratorUtils::trimmingPointZero("3.0"), "3");
    EXPECT_EQ(GeneratorUtils::trimmingPointZero("3.05"), "3.05");
    EXPECT_EQ(GeneratorUtils::trimmingPointZero("30"), "30");
    EXPECT_EQ(GeneratorUtils::trimmingPointZero("-10.0"), "-10");
    // Only a trailing ".0" is removed, so text that is nothing but ".0" becomes empty, and "30"
    // keeps its zero because it has no point.
    EXPECT_EQ(GeneratorUtils::trimmingPointZero(".0"), "");
}

TEST(GeneratorUtils, PlaceValuesAndSimpleNumbers) {
    // Zero digits produce no part, so 305 gives 300 and 5, and 0 gives an empty list.
    EXPECT_EQ(GeneratorUtils::placeValueParts(305), (std::vector<std::int64_t>{300, 5}));
    EXPECT_EQ(GeneratorUtils::placeValueParts(7), (std::vector<std::int64_t>{7}));
    EXPECT_TRUE(GeneratorUtils::placeValueParts(0).empty());
    // At most one nonzero digit counts as simple, so 0 and 5000 qualify while 305 and 1001 do not.
    for (std::int64_t simple : {0, 9, 10, 300, 5000})
        EXPECT_TRUE(GeneratorUtils::isSimple(simple)) << simple;
    for (std::int64_t notSimple : {11, 305, 1001})
        EXPECT_FALSE(GeneratorUtils::isSimple(notSimple)) << notSimple;
}

TEST(AnswerTests, ParseDecimalTakesTheWholeTextInTheCLocale) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Accepted text may carry a sign, a bare leading or trailing point, or an exponent. Refused
    // are surrounding spaces, a comma, a lone sign or point, inf, nan, hex floats, values beyond
    // double range such as 1e400, and doubled signs.
    const std::vector<Case> cases = {
        {"0.30", 0.3},
        {"-2.5", -2.5},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"1e-3", 0.001},
        {" 0.3", std::nullopt},
        {"0.3 ", std::nullopt},
        {"0,3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e400", std::nullopt},
        {"--1", std::nullopt},
        {"\\frac{1}{2}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerTests::parseDecimal(c.text), c.value) << c.text;
}

TEST(AnswerTests, DecimalValueWithToleranceAndStrict) {
    // The loose check allows a small tolerance, so 0.3000001 counts as 0.3 but 0.31 does not; the
    // text must still parse, so a leading space fails.
    auto loose = AnswerTests::decimalValue("0.3");
    EXPECT_TRUE(loose("0.30"));
    EXPECT_TRUE(loose("0.3000001"));
    EXPECT_FALSE(loose(" 0.30"));
    EXPECT_FALSE(loose("0.31"));
    // The strict check compares values exactly: trailing zeros pass, but 0.1500001 does not.
    auto strict = AnswerTests::decimalValueStrict("0.15");
    EXPECT_TRUE(strict("0.150"));
    EXPECT_FALSE(strict("0.1500001"));
    // An answer that does not parse accepts nothing.
    EXPECT_FALSE(AnswerTests::decimalValue("x")("x"));
}

TEST(AnswerTests, FractionForms) {
    // -6/8 reduces to -3/4, and only the reduced form passes, with the minus before the fraction,
    // on the numerator or on the denominator.
    auto negative = AnswerTests::fractionForms(Numerics::Fraction(-6, 8));
    for (const char* accepted : {"-\\frac{3}{4}", "\\frac{-3}{4}", "\\frac{3}{-4}"})
        EXPECT_TRUE(negative(accepted)) << accepted;
    for (const char* refused : {"-\\frac{6}{8}", "\\frac{3}{4}", "-0.75", "\\frac{-3}{-4}", ""})
        EXPECT_FALSE(negative(refused)) << refused;

    auto positive = AnswerTests::fractionForms(Numerics::Fraction(3, 4));
    EXPECT_TRUE(positive("\\frac{3}{4}"));
    // Two minus signs cancel in value, yet this form is refused even for a positive fraction.
    EXPECT_FALSE(positive("\\frac{-3}{-4}"));
    // Because "3" passes, this fraction's value is whole, and a whole value is accepted only as
    // the bare integer.
    auto whole = AnswerTests::fractionForms(Numerics::Fraction(1, 8, 4));
    EXPECT_TRUE(whole("3"));
    EXPECT_FALSE(whole("\\frac{3}{1}"));
}

TEST(AnswerTests, ExactText) {
    auto check = AnswerTests::exactText("-12");
    EXPECT_TRUE(check("-12"));
    EXPECT_FALSE(check("-12 "));
    // The comparison includes length, so a trailing space or an embedded NUL byte makes the texts
    // differ.
    EXPECT_FALSE(check(std::string("-12\0", 4)));
}

TEST(Statements, MissingLeadSentenceStartsWithTheKey) {
    // An unknown key becomes the lead sentence itself, followed by a blank line and the
    // placeholder for the first math input.
    auto statement = Arithmetic::statement("NoSuchStatement", 1, 2, 3);
    EXPECT_EQ(statement.content(), "NoSuchStatement\n\n[[✧ math-input-0 ]]");
}

// A generator that hands out a fixed problem and counts its calls.
struct FixedProblem final : Problem {
    explicit FixedProblem(int tag) : Problem(ZudoVire::ZudoVire("p")), tag(tag) {}
    int tag;
    std::string_view typeName() const override { return "FixedProblem"; }
    std::vector<ProblemField> fields() const override { return {{"tag", std::int64_t{tag}}}; }
};

// Each call returns the same shared problem, so a test can tell by pointer equality which
// generator was picked.
struct FixedGenerator final : ProblemGenerator {
    explicit FixedGenerator(int tag) : problem(std::make_shared<const FixedProblem>(tag)) {}
    std::shared_ptr<const Problem> generate() const override { return problem; }
    std::string_view typeName() const override { return "FixedGenerator"; }
    std::shared_ptr<const Problem> problem;
};

TEST(MixProblemGenerator, PicksAGeneratorUniformlyAndPassesItsProblemOn) {
    auto first = std::make_shared<const FixedGenerator>(1);
    auto second = std::make_shared<const FixedGenerator>(2);
    MixProblemGenerator mix({first, second});
    {
        // Each pick draws below(2). The first scripted draw returns 1 and picks the second
        // generator; the next returns 0 and picks the first.
        GeneratorRandomScope scope(ScriptedDraws().below(2, 1).below(2, 0).random());
        EXPECT_EQ(mix.generate(), second->problem);
        EXPECT_EQ(mix.generate(), first->problem);
    }

    MixProblemGenerator single({first});
    // With one generator, every pick is index 0, whatever the shared random source draws.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(single.generate(), first->problem);
}

TEST(MixProblemGeneratorDeathTest, EmptyListIsFatal) {
    EXPECT_DEATH(MixProblemGenerator({}), "MixProblemGenerator needs at least one generator");
}

// Scopes nest like a stack: each one points generatorRandom at its source while it is alive, and
// leaving it restores the previous source, ending at the shared default.
TEST(GeneratorRandomScope, NestsAndRestores) {
    const Numerics::Random* shared = Numerics::Random::shared().get();
    EXPECT_EQ(&generatorRandom(), shared);
    auto outer = ScriptedDraws().random();
    {
        GeneratorRandomScope a(outer);
        EXPECT_EQ(&generatorRandom(), outer.get());
        auto inner = ScriptedDraws().random();
        {
            GeneratorRandomScope b(inner);
            EXPECT_EQ(&generatorRandom(), inner.get());
        }
        EXPECT_EQ(&generatorRandom(), outer.get());
    }
    EXPECT_EQ(&generatorRandom(), shared);
}

} // namespace
