/*
 * Tests the fraction-picture generators: parsing and equal-value checks of typed fractions, then
 * the shade, read, pizza, number-line and compare generators, and last the string-table rows those
 * generators use. Some tests script exact draws with ScriptedDraws to pin statement and
 * explanation text. Others install a Seeded source and generate drawsPerCase problems, checking
 * ranges on every problem and rough frequencies over all of them. Death tests check that
 * constraints outside the supported range abort with a given message.
 */
#include "GeneratorTestSupport.h"
#include "StringTableRows.h"

#include "MathGenerator/FractionPictureCommon.h"
#include "MathGenerator/FractionPictureCompareGenerator.h"
#include "MathGenerator/FractionPictureNumberLineGenerator.h"
#include "MathGenerator/FractionPicturePizzaGenerator.h"
#include "MathGenerator/FractionPictureReadGenerator.h"
#include "MathGenerator/FractionPictureShadeGenerator.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using MathGeneratorTest::ScriptedDraws;
using MathGeneratorTest::widgetOptions;
using Numerics::Fraction;

// Problems generated per configuration in the frequency tests; with 600, a bound such as
// drawsPerCase / 8 is a tolerance of 75 around an expected 300.
constexpr int drawsPerCase = 600;

// Generators draw from a seeded source while one lives, so a failure repeats.
struct Seeded {
    // Wraps a SeededWordSource for the given seed in a Numerics::Random and hands it to the scope,
    // so each test's seed fixes its whole run.
    explicit Seeded(std::uint64_t seed)
        : scope(std::make_shared<const Numerics::Random>(
              std::make_shared<Numerics::SeededWordSource>(seed))) {}
    // The only member; the seeded source stays installed until the Seeded object goes out of
    // scope.
    GeneratorRandomScope scope;
};

// A step as "<alignment>|<text>".
std::vector<std::string> describe(const std::vector<ExplanationStep>& steps) {
    std::vector<std::string> out;
    for (const auto& step : steps) {
        // asMathText yields null for steps that are not math text; those are recorded as "other"
        // so an unexpected step still shows up as a mismatch.
        const auto* math = step.asMathText();
        // name(math->alignment) supplies the alignment word, such as "center" or "left", seen in
        // the expected strings.
        out.push_back(math ? std::string(name(math->alignment)) + "|" + math->text : "other");
    }
    return out;
}

// Builds the widget-side fraction that widget options are compared against; every one in these
// tests has 0 as its first argument.
Rerodi::Fraction widget(std::int64_t numerator, std::int64_t denominator) {
    return Rerodi::Fraction(0, numerator, denominator);
}

// --- Typed answers ---

TEST(FractionPictureAnswers, TypedFractionsAreReadOrRefused) {
    // An empty expected means the parser must refuse the text.
    struct Case {
        std::string text;
        std::optional<Fraction> expected;
    };
    // Only an exact \frac{n}{d} with plain digits and a nonzero denominator, or a bare integer
    // read as n/1, is accepted; signs, spaces, stray or empty braces, slashes, decimals, empty
    // text and 64-bit overflow are all refused. An unreduced 6/8 is kept as 6/8.
    const std::vector<Case> cases = {
        {"\\frac{3}{4}", Fraction(3, 4)},
        {"\\frac{6}{8}", Fraction(6, 8)},
        {"\\frac{0}{5}", Fraction(0, 5)},
        {"2", Fraction(2, 1)},
        {"\\frac{1}{0}", std::nullopt},
        {"\\frac{-1}{2}", std::nullopt},
        {"-\\frac{1}{2}", std::nullopt},
        {" \\frac{1}{2}", std::nullopt},
        {"\\frac{1}{2} ", std::nullopt},
        {"\\frac{1}{2}}", std::nullopt},
        {"\\frac{1}{}", std::nullopt},
        {"\\frac{}{2}", std::nullopt},
        {"\\frac{1}", std::nullopt},
        {"1/2", std::nullopt},
        {"0.5", std::nullopt},
        {"", std::nullopt},
        {"\\frac{99999999999999999999}{2}", std::nullopt}, // does not fit 64 bits
    };
    for (const auto& c : cases) {
        const auto got = FractionPictures::parseTypedFraction(c.text);
        // ASSERT stops the case before *c.expected would be read when presence differs.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            // isIdentical compares the written form, so the parsed 6/8 must stay 6/8 rather than
            // merely equal 3/4.
            EXPECT_TRUE(got->isIdentical(*c.expected)) << c.text;
        }
    }
}

TEST(FractionPictureAnswers, EqualValueTakesEveryEqualFractionAndNothingElse) {
    // equalValue returns a callable that takes typed text and reports whether it parses to the
    // same value as 6/8.
    const auto check = FractionPictures::equalValue(Fraction(6, 8));
    // 3/4, 9/12 and 300/400 differ in form from 6/8 but all have value 3/4, so all pass.
    for (const char* right : {"\\frac{6}{8}", "\\frac{3}{4}", "\\frac{9}{12}", "\\frac{300}{400}"})
        EXPECT_TRUE(check(right)) << right;
    // 6/9 and 8/6 have other values, "1" is 1/1, the trailing space and 0.75 do not parse, and the
    // last is a value just under 1 built from numbers at the int64 edge, which must still come out
    // unequal to 3/4.
    for (const char* wrong : {"\\frac{6}{9}", "\\frac{8}{6}", "1", "\\frac{3}{4} ", "0.75",
                              "\\frac{9223372036854775806}{9223372036854775807}"})
        EXPECT_FALSE(check(wrong)) << wrong;
    // A bare integer counts as a fraction over 1, so "1" equals 4/4.
    EXPECT_TRUE(FractionPictures::equalValue(Fraction(4, 4))("1"));
}

// --- Shade the fraction ---

TEST(FractionPictureShade, ScriptedDrawGivesTheBarItsStatementAndExplanation) {
    ScriptedDraws draws;
    // Scripted draws: 6 below 9 gives d = 6 + 2 = 8 out of 2..10, then 2 below d - 1 = 7 gives a =
    // 2 + 1 = 3 out of 1..d-1.
    draws.below(9, 8 - 2).below(7, 3 - 1); // d = 8, a = 3
    // Installs the scripted draws as the generator's random source for this test.
    const GeneratorRandomScope scope(draws.random());
    const auto problem = FractionPictureShadeGenerator().generateProblem();
    EXPECT_TRUE(problem.fraction.isIdentical(Fraction(3, 8)));
    // The statement embeds widget tokens; the name inside each token is the key widgetOptions
    // looks up below.
    EXPECT_EQ(problem.statement().content(),
              "Tap the pieces of the chocolate bar to shade $\\frac{3}{8}$ of it.\n\n"
              "[[✧ fraction-choco-0 ]]\n\n[[✧check-0]]");
    const auto* bar = widgetOptions<ZudoVire::FractionChocoWidgetOptions>(problem.statement(),
                                                                          "fraction-choco-0");
    ASSERT_NE(bar, nullptr);
    // The bar starts empty at 0/8, the answer the learner must shade is 3/8, and the pieces carry
    // no divisions.
    EXPECT_TRUE(bar->fraction.isIdentical(widget(0, 8)));
    EXPECT_TRUE(bar->answerFraction.isIdentical(widget(3, 8)));
    EXPECT_TRUE(bar->isInteractive);
    EXPECT_FALSE(bar->showDivisions);
    // Two steps: the fraction centred, then a left-aligned step counting pieces.
    EXPECT_EQ(describe(problem.explanation()->steps()),
              (std::vector<std::string>{
                  "center|\n$\\frac{3}{8}$\n",
                  "left|The bar has 8 equal pieces, so each piece is $\\frac{1}{8}$ of the bar.\n"
                  "Shade 3 pieces to show $\\frac{3}{8}$."}));
}

// Every denominator of the range comes about equally often, and every numerator of each.
TEST(FractionPictureShade, FractionsSpreadOverTheWholeRange) {
    const Seeded seeded(2901);
    const FractionPictureShadeGenerator generator;
    std::map<std::int64_t, int> byDenominator;
    std::map<std::pair<std::int64_t, std::int64_t>, int> pairs;
    // 9000 draws over nine denominators give 1000 each on average; the tolerance draws / 9 / 5 is
    // 200.
    constexpr int draws = 9000;
    for (int i = 0; i < draws; ++i) {
        const auto f = generator.generateProblem().fraction;
        ASSERT_TRUE(f.denominator >= 2 && f.denominator <= 10) << f.denominator;
        ASSERT_TRUE(f.numerator >= 1 && f.numerator < f.denominator) << f.numerator;
        ++byDenominator[f.denominator];
        ++pairs[{f.numerator, f.denominator}];
    }
    EXPECT_EQ(byDenominator.size(), 9u);
    for (const auto& [d, count] : byDenominator)
        EXPECT_NEAR(count, draws / 9, draws / 9 / 5) << "denominator " << d;
    // A denominator d has d - 1 proper numerators, so d from 2 to 10 gives 1 + 2 + ... + 9 = 45
    // pairs.
    EXPECT_EQ(pairs.size(), 1u + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9); // every a/d with 0 < a < d
}

// --- Which fraction is shaded? ---

TEST(FractionPictureRead, PictureIsFixedAndTheStatementSaysWhatCounts) {
    // Runs once accepting equivalent fractions and once requiring the counted form, each with its
    // own seed.
    for (const bool equivalent : {true, false}) {
        const Seeded seeded(equivalent ? 7 : 8);
        const FractionPictureReadGenerator generator(
            [&](FractionPictureReadConstraint& c) { c.acceptEquivalent = equivalent; });
        std::map<FractionPicture, int> pictures;
        // Counts problems whose picture widget has a numeratorRngSeed set.
        int seeded_ = 0;
        for (int i = 0; i < drawsPerCase; ++i) {
            const auto problem = generator.generateProblem();
            const Fraction f = problem.fraction;
            ++pictures[problem.picture];
            const bool pizza = problem.picture == FractionPicture::pizza;
            const std::string& text = problem.statement().content();
            // The statement wording depends on both the picture type and whether equal fractions
            // are accepted.
            EXPECT_EQ(text,
                      std::string("What fraction of the ") +
                          (pizza ? "pizza is lit up? " : "chocolate bar is shaded? ") +
                          (equivalent
                               ? "Any equal fraction is right too."
                               : "Write how many parts it shows over how many parts there are.") +
                          "\n\n[[✧ fraction-" + (pizza ? "pizza" : "choco") +
                          "-0 ]]\n\n[[✧ math-input-0 ]]");
            // Both option types are viewed through FractionShapeWidgetOptions; the cast gives the
            // two ternary branches a common pointer type.
            const ZudoVire::FractionShapeWidgetOptions* shown =
                pizza ? static_cast<const ZudoVire::FractionShapeWidgetOptions*>(
                            widgetOptions<ZudoVire::FractionPizzaWidgetOptions>(problem.statement(),
                                                                                "fraction-pizza-0"))
                      : widgetOptions<ZudoVire::FractionChocoWidgetOptions>(problem.statement(),
                                                                            "fraction-choco-0");
            ASSERT_NE(shown, nullptr) << text;
            // The picture is only shown, never edited, and it holds the problem's fraction as
            // given.
            EXPECT_FALSE(shown->isInteractive);
            EXPECT_TRUE(shown->fraction.isIdentical(widget(f.numerator, f.denominator)));
            // A bool adds 0 or 1.
            seeded_ += shown->numeratorRngSeed.has_value();

            const auto* input = MathGeneratorTest::mathInput(problem);
            ASSERT_NE(input, nullptr);
            // The expected answer is the unreduced fraction as LaTeX.
            EXPECT_EQ(input->answer, f.latex(true));
            EXPECT_TRUE(input->isCorrect(input->answer));
            const Fraction reduced = f.normalized();
            const std::string lowest = reduced.latex(true);
            const std::string doubled = "\\frac{" + std::to_string(2 * f.numerator) + "}{" +
                                        std::to_string(2 * f.denominator) + "}";
            // Only a reducible fraction has a lowest form distinct from the answer; otherwise it
            // equals the answer already checked as correct.
            if (!reduced.isIdentical(f)) {
                EXPECT_EQ(input->isCorrect(lowest), equivalent) << lowest;
            }
            // Doubling both parts always changes the form but never the value, so this checks the
            // mode on every problem.
            EXPECT_EQ(input->isCorrect(doubled), equivalent) << doubled;
            // One more part over the same denominator is a different value and must be refused in
            // both modes.
            EXPECT_FALSE(input->isCorrect("\\frac{" + std::to_string(f.numerator + 1) + "}{" +
                                          std::to_string(f.denominator) + "}"));
        }
        // Each picture type must make up over a third of the draws, more than 200 of 600.
        EXPECT_GT(pictures[FractionPicture::bar], drawsPerCase / 3);
        EXPECT_GT(pictures[FractionPicture::pizza], drawsPerCase / 3);
        // The numerator seed must be set on roughly half the problems: strictly between 200 and
        // 400 of 600.
        EXPECT_GT(seeded_, drawsPerCase / 3);
        EXPECT_LT(seeded_, 2 * drawsPerCase / 3);
    }
}

TEST(FractionPictureRead, ExplanationReducesOnlyWhenItCan) {
    // 6/8 shares the factor 2, so a third step shows it in bold and reduces to 3/4.
    EXPECT_EQ(describe(fractionPictureReadExplanationSteps({6, 8}, FractionPicture::pizza)),
              (std::vector<std::string>{
                  "center|\n$\\frac{6}{8}$\n",
                  "left|6 of the 8 equal slices are lit up: $\\frac{6}{8}$ of the pizza.",
                  "left|The same amount in its simplest form: $\\frac{6}{8} = "
                  "\\frac{\\textbf{2}\\times3}{\\textbf{2}\\times4} = \\frac{3}{4}$"}));
    // 3/7 is already in lowest terms, so no simplest-form step follows.
    EXPECT_EQ(describe(fractionPictureReadExplanationSteps({3, 7}, FractionPicture::bar)),
              (std::vector<std::string>{
                  "center|\n$\\frac{3}{7}$\n",
                  "left|3 of the 7 equal pieces are shaded: $\\frac{3}{7}$ of the bar."}));
}

// --- Pizza slices ---

TEST(FractionPicturePizza, OnePizzaStartsDarkTwoStartFull) {
    // Seeds 41 and 42 keep the two settings on separate runs.
    for (const std::int64_t maxPizzas : {1, 2}) {
        const Seeded seeded(static_cast<std::uint64_t>(40 + maxPizzas));
        const FractionPicturePizzaGenerator generator(
            [&](FractionPicturePizzaConstraint& c) { c.maxPizzas = maxPizzas; });
        int aboveOne = 0;
        for (int i = 0; i < drawsPerCase; ++i) {
            const auto problem = generator.generateProblem();
            const Fraction f = problem.fraction;
            const std::int64_t d = f.denominator;
            ASSERT_TRUE(d >= 2 && d <= 8) << d;
            ASSERT_GT(f.numerator, 0);
            // The numerator is never a multiple of d, so the answer is never a whole number of
            // pizzas.
            ASSERT_NE(f.numerator % d, 0) << "never a whole";
            const auto* pizza = widgetOptions<ZudoVire::FractionPizzaWidgetOptions>(
                problem.statement(), "fraction-pizza-0");
            ASSERT_NE(pizza, nullptr);
            EXPECT_TRUE(pizza->isInteractive);
            // Nothing but the Check button checks a manipulative.
            EXPECT_NE(widgetOptions<ZudoVire::CheckWidgetOptions>(problem.statement(), "check-0"),
                      nullptr);
            EXPECT_TRUE(pizza->answerFraction.isIdentical(widget(f.numerator, d)));
            // Above one, both pizzas start fully lit at 2d/d and the learner takes slices away;
            // the numerator stays below 2d.
            if (f.numerator > d) {
                ++aboveOne;
                ASSERT_LT(f.numerator, 2 * d);
                EXPECT_TRUE(pizza->fraction.isIdentical(widget(2 * d, d)));
                EXPECT_NE(problem.statement().content().find("take them away"), std::string::npos);
            } else {
                // Up to one, the pizza starts dark at 0/d and the learner lights slices up.
                EXPECT_TRUE(pizza->fraction.isIdentical(widget(0, d)));
                EXPECT_NE(problem.statement().content().find("light up"), std::string::npos);
            }
        }
        if (maxPizzas == 1) {
            EXPECT_EQ(aboveOne, 0);
        } else {
            // With two pizzas about half the problems exceed one: 300 give or take 75.
            EXPECT_NEAR(aboveOne, drawsPerCase / 2, drawsPerCase / 8);
        }
    }
}

TEST(FractionPicturePizza, ExplanationsCountSlices) {
    EXPECT_EQ(describe(fractionPicturePizzaExplanationSteps({3, 4})),
              (std::vector<std::string>{
                  "center|\n$\\frac{3}{4}$\n",
                  "left|The pizza has 4 equal slices, so each slice is $\\frac{1}{4}$ of it.\n"
                  "Light up 3 slices to show $\\frac{3}{4}$."}));
    // Index 1 is the step after the centred fraction; for 5/4 the slices to take away are 2 * 4 -
    // 5 = 3.
    EXPECT_EQ(describe(fractionPicturePizzaExplanationSteps({5, 4}))[1],
              "left|Each pizza has 4 equal slices, so each slice is $\\frac{1}{4}$ of a pizza.\n"
              "$\\frac{5}{4}$ is 5 slices: one whole pizza, $\\frac{4}{4}$, and 1 more.\n"
              "Take away the other 3 slices.");
}

TEST(FractionPicturePizzaDeathTest, MoreThanTwoPizzasIsFatal) {
    // generate() with three pizzas must abort with a message matching "one or two pizzas".
    EXPECT_DEATH(FractionPicturePizzaGenerator([](auto& c) { c.maxPizzas = 3; }).generate(),
                 "one or two pizzas");
}

// --- On the number line ---

TEST(FractionPictureNumberLine, PointStartsAtZeroAndTheAnswerLiesOnTheLine) {
    struct Case {
        std::int64_t rangeMax;
        NumberLineLabels labels;
    };
    for (const Case c : {Case{1, NumberLineLabels::shown}, Case{2, NumberLineLabels::hidden},
                         Case{2, NumberLineLabels::either}}) {
        // The seed mixes rangeMax and the label setting so each case gets its own run.
        const Seeded seeded(static_cast<std::uint64_t>(c.rangeMax * 10) +
                            static_cast<std::uint64_t>(c.labels));
        const FractionPictureNumberLineGenerator generator(
            [&](FractionPictureNumberLineConstraint& k) {
                k.rangeMax = c.rangeMax;
                k.labels = c.labels;
            });
        int shown = 0;
        int aboveOne = 0;
        for (int i = 0; i < drawsPerCase; ++i) {
            const auto problem = generator.generateProblem();
            const Fraction f = problem.fraction;
            const std::int64_t d = f.denominator;
            ASSERT_TRUE(d >= 2 && d <= 8);
            // The numerator runs from 1 up to rangeMax * d - 1, so the point never sits on 0 or
            // the line's end.
            ASSERT_TRUE(f.numerator >= 1 && f.numerator < c.rangeMax * d) << f.numerator;
            aboveOne += f.numerator > d;
            const auto* line = widgetOptions<ZudoVire::FractionNumLineWidgetOptions>(
                problem.statement(), "fraction-number-line-0");
            ASSERT_NE(line, nullptr);
            // The point starts at 0/d, is shown and moved by the learner, and only the Check
            // button judges it.
            EXPECT_TRUE(line->isInteractive && line->showPoint);
            EXPECT_NE(widgetOptions<ZudoVire::CheckWidgetOptions>(problem.statement(), "check-0"),
                      nullptr);
            EXPECT_FALSE(line->showDivisions);
            EXPECT_TRUE(line->fraction.isIdentical(widget(0, d)));
            EXPECT_TRUE(line->answerFraction.isIdentical(widget(f.numerator, d)));
            EXPECT_EQ(line->range, ZudoVire::ClosedRange(0, static_cast<double>(c.rangeMax)));
            // A shown label means no fractionText override; a hidden one sets it to the empty
            // string.
            EXPECT_EQ(problem.labelShown, !line->fractionText.has_value());
            if (line->fractionText) {
                EXPECT_EQ(*line->fractionText, "");
            }
            shown += problem.labelShown;
        }
        if (c.labels == NumberLineLabels::shown) {
            EXPECT_EQ(shown, drawsPerCase);
        }
        if (c.labels == NumberLineLabels::hidden) {
            EXPECT_EQ(shown, 0);
        }
        if (c.labels == NumberLineLabels::either) {
            // With either, labels show on about half: 300 give or take 75.
            EXPECT_NEAR(shown, drawsPerCase / 2, drawsPerCase / 8);
        }
        if (c.rangeMax == 1) {
            EXPECT_EQ(aboveOne, 0);
        } else {
            // A line to 2 must place more than a third of its answers past 1.
            EXPECT_GT(aboveOne, drawsPerCase / 3);
        }
    }
}

TEST(FractionPictureNumberLine, ExplanationCountsParts) {
    EXPECT_EQ(describe(fractionPictureNumberLineExplanationSteps({7, 4})),
              (std::vector<std::string>{
                  "center|\n$\\frac{7}{4}$\n",
                  "left|Each whole is split into 4 equal parts, so each part is $\\frac{1}{4}$.\n"
                  "Count 7 parts from 0 to reach $\\frac{7}{4}$."}));
}

TEST(FractionPictureNumberLineDeathTest, LinesBeyondTwoAreFatal) {
    // A range maximum of 3 must abort with a message matching "0 to 1 or 2".
    EXPECT_DEATH(FractionPictureNumberLineGenerator([](auto& c) { c.rangeMax = 3; }).generate(),
                 "0 to 1 or 2");
}

// --- Compare with pictures ---

TEST(FractionPictureCompare, ChoiceMatchesTheOrderAndEqualComesUp) {
    const Seeded seeded(29);
    const FractionPictureCompareGenerator generator;
    // Counts problems by the expected choice index.
    std::map<std::size_t, int> answers;
    for (int i = 0; i < drawsPerCase; ++i) {
        const auto problem = generator.generateProblem();
        const Fraction a = problem.a;
        const Fraction b = problem.b;
        // Both fractions are proper, between 0 and 1 exclusive.
        ASSERT_TRUE(a.numerator >= 1 && a.numerator < a.denominator);
        ASSERT_TRUE(b.numerator >= 1 && b.numerator < b.denominator);
        const bool pizza = problem.picture == FractionPicture::pizza;
        const std::string id = pizza ? "fraction-pizza-" : "fraction-choco-";
        const ZudoVire::FractionShapeWidgetOptions* first = nullptr;
        const ZudoVire::FractionShapeWidgetOptions* second = nullptr;
        if (pizza) {
            first =
                widgetOptions<ZudoVire::FractionPizzaWidgetOptions>(problem.statement(), id + "0");
            second =
                widgetOptions<ZudoVire::FractionPizzaWidgetOptions>(problem.statement(), id + "1");
        } else {
            // Bars are as long as their pieces: only a shared denominator compares fairly.
            EXPECT_EQ(a.denominator, b.denominator);
            first =
                widgetOptions<ZudoVire::FractionChocoWidgetOptions>(problem.statement(), id + "0");
            second =
                widgetOptions<ZudoVire::FractionChocoWidgetOptions>(problem.statement(), id + "1");
        }
        ASSERT_TRUE(first && second);
        // Both pictures are display only and show a and b exactly as drawn.
        EXPECT_FALSE(first->isInteractive || second->isInteractive);
        EXPECT_TRUE(first->fraction.isIdentical(widget(a.numerator, a.denominator)));
        EXPECT_TRUE(second->fraction.isIdentical(widget(b.numerator, b.denominator)));

        const auto* choices =
            widgetOptions<ZudoVire::ChoicesWidgetOptions>(problem.statement(), "choices-0");
        ASSERT_NE(choices, nullptr);
        // The three choices come in a fixed order: first, second, equal.
        ASSERT_EQ(choices->choices.size(), 3u);
        EXPECT_EQ(choices->choices[0].content(), "first");
        EXPECT_EQ(choices->choices[1].content(), "second");
        EXPECT_EQ(choices->choices[2].content(), "equal");
        // Maps the comparison to that order: 0 if a is larger, 1 if b is larger, 2 if equal.
        const std::size_t expected = a > b ? 0 : a < b ? 1 : 2;
        EXPECT_EQ(choices->answerIndex(), expected);
        ++answers[expected];
        EXPECT_FALSE(problem.explanation()->steps().empty());
    }
    // Equal pairs must be over a sixth (100 of 600) and each strict order over a fifth (120).
    EXPECT_GT(answers[2], drawsPerCase / 6);
    EXPECT_GT(answers[0], drawsPerCase / 5);
    EXPECT_GT(answers[1], drawsPerCase / 5);
}

TEST(FractionPictureCompare, ExplanationNamesBothPicturesThenCompares) {
    // 1/2 and 2/4 are equal, so the comparison step uses "=".
    const auto steps = describe(fractionPictureCompareExplanationSteps({1, 2}, {2, 4}));
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0],
              "left|The first picture shows $\\frac{1}{2}$ and the second $\\frac{2}{4}$.");
    // The comparison step follows the step naming both pictures and is centred.
    EXPECT_EQ(steps[1], "center|\n $\\frac{1}{2} = \\frac{2}{4} $");
}

// --- The string table ---

using MathGeneratorTest::integer;
using MathGeneratorTest::text;
// Each row gives the table category, the string key and the kinds of the arguments in order; an
// empty list means the string takes none.
const MathGeneratorTest::StringTableRows fractionPictureRows{
    {"Fraction", "FractionPictureShadeStatement", {text}},
    {"Fraction", "FractionPictureShadeExplanation", {integer, integer, integer, text}},
    {"Fraction", "FractionPictureReadBarStatement", {}},
    {"Fraction", "FractionPictureReadPizzaStatement", {}},
    {"Fraction", "FractionPictureAnyEqualFraction", {}},
    {"Fraction", "FractionPictureCountedFraction", {}},
    {"Fraction", "FractionPictureReadBarExplanation", {integer, integer, text}},
    {"Fraction", "FractionPictureReadPizzaExplanation", {integer, integer, text}},
    {"Fraction", "FractionPictureReadSimplest", {text}},
    {"Fraction", "FractionPicturePizzaStatement", {text}},
    {"Fraction", "FractionPicturePizzasStatement", {text}},
    {"Fraction", "FractionPicturePizzaExplanation", {integer, integer, integer, text}},
    {"Fraction",
     "FractionPicturePizzasExplanation",
     {integer, integer, text, integer, text, integer, integer}},
    {"Fraction", "FractionPictureNumberLineStatement", {text}},
    {"Fraction", "FractionPictureNumberLineExplanation", {integer, integer, integer, text}},
    {"Fraction", "FractionPictureCompareStatement", {}},
    {"Fraction", "FractionPictureFirstPicture", {}},
    {"Fraction", "FractionPictureSecondPicture", {}},
    {"Fraction", "FractionPictureFirst", {}},
    {"Fraction", "FractionPictureSecond", {}},
    {"Fraction", "FractionPictureEqual", {}},
    {"Fraction", "FractionPictureCompareExplanation", {text, text}},
};

} // namespace
