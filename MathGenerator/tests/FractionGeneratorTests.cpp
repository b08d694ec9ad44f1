/*
 * Tests the fraction generators and their explanations in four groups. Table-driven worked
 * examples compare every explanation step, byte for byte, with expected LaTeX. Scripted tests fill
 * a ScriptedDraws in the order the generator consumes words, open a GeneratorRandomScope on it and
 * then generate one problem, so its statement, answer and explanation are known exactly. Seeded
 * tests run each generator hundreds of times from a fixed seed and check invariants rather than
 * exact output. A string-table listing at the end records the keys these generators use and the
 * arguments each one takes.
 */
#include "GeneratorTestSupport.h"
#include "StringTableRows.h"

#include "MathGenerator/FractionAddGenerator.h"
#include "MathGenerator/FractionCompareGenerator.h"
#include "MathGenerator/FractionDivideGenerator.h"
#include "MathGenerator/FractionMultiplyGenerator.h"
#include "MathGenerator/FractionSimplifyGenerator.h"
#include "MathGenerator/FractionSubtractGenerator.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using MathGeneratorTest::ScriptedDraws;
using Numerics::ClosedRange;
using Numerics::Fraction;
using Numerics::FractionType;

// Random.uniform(lo, hi) (and Random.element of a range) returning value.
ScriptedDraws& uniform(ScriptedDraws& draws, std::int64_t lo, std::int64_t hi, std::int64_t value) {
    // Scripts one bounded draw of size hi - lo + 1 whose result is value - lo; for example
    // uniform(draws, 1, 100, 2) scripts below(100, 1), and uniform(draws, 0, 3, 0) scripts
    // below(4, 0).
    return draws.below(hi - lo + 1, value - lo);
}

// A step as "<alignment>|<text>".
std::vector<std::string> describe(const std::vector<ExplanationStep>& steps) {
    // Only math-text steps are compared in detail; any other step kind collapses to "other", so
    // its content is not checked here.
    std::vector<std::string> out;
    for (const auto& step : steps) {
        const auto* math = step.asMathText();
        out.push_back(math ? std::string(name(math->alignment)) + "|" + math->text : "other");
    }
    return out;
}

// The choices widget is looked up by its fixed name "choices-0" in the statement document; a null
// result means the statement bound no such widget.
const ZudoVire::ChoicesWidgetOptions* choices(const Problem& problem) {
    return MathGeneratorTest::widgetOptions<ZudoVire::ChoicesWidgetOptions>(problem.statement(),
                                                                            "choices-0");
}

// One explanation case: name becomes the test's name suffix, make builds the steps only when the
// test runs, and expected holds one "<alignment>|<text>" string per step.
struct WorkedExample {
    std::string name;
    std::function<std::vector<ExplanationStep>()> make;
    std::vector<std::string> expected;
};

// GoogleTest prints parameters through PrintTo, so a failure shows the example's name instead of a
// raw dump of the struct.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

class FractionWorkedExample : public testing::TestWithParam<WorkedExample> {};

TEST_P(FractionWorkedExample, MatchesByteForByte) {
    const auto& example = GetParam();
    auto steps = describe(example.make());
    // The step count is asserted first, so the loop below never indexes past either vector.
    ASSERT_EQ(steps.size(), example.expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], example.expected[i]) << "step " << i;
}

// Expected strings are exact, so spaces, the "$$" joins and "\n\n" breaks between lines all
// matter.
const std::vector<WorkedExample> workedExamples = {
    {"AddHalves",
     [] {
         // 1/2 + 1/2 gives 2/2, which takes a second step dividing out the bold 2 and ends at the
         // whole number 1.
         return fractionAddExplanationSteps({1, 2}, {1, 2});
     },
     {"center|\n$\\frac{1}{2} + \\frac{1}{2} = 1$\n",
      "left|\n1) $\\frac{1}{2} + \\frac{1}{2} = $  $\\frac{1+1}{2} = $ $\\frac{2}{2}$\n",
      "left|\n2) $\\frac{2}{2} = $ $\\frac{\\textbf{2}\\times1}{\\textbf{2}\\times1}$ = $1$\n"}},
    {"AddOverTheLcm",
     [] {
         // lcm(3, 4) = 12: 1/3 is scaled by a bold 4 and 1/4 by a bold 3, giving 4/12 + 3/12 =
         // 7/12; gcd(7, 12) = 1, so there is no reduce step.
         return fractionAddExplanationSteps({1, 3}, {1, 4});
     },
     {"center|\n$\\frac{1}{3} + \\frac{1}{4} = \\frac{7}{12}$\n",
      "left|\n1) $\\frac{1}{3} + \\frac{1}{4} = $ "
      "$\\frac{1\\times\\textbf{4}}{3\\times\\textbf{4}} "
      "+ $ $\\frac{1\\times\\textbf{3}}{4\\times\\textbf{3}} = $\n\n $ = \\frac{4}{12} + "
      "$$\\frac{3}{12} = $ $\\frac{4+3}{12} = $ $\\frac{7}{12}$\n"}},
    {"AddOverTheLcmThenReduce",
     [] {
         // lcm(6, 3) = 6, so 1/6 is still shown times a bold 1 while 1/3 is scaled by 2; the sum
         // 3/6 then takes a second step dividing out 3 to reach 1/2.
         return fractionAddExplanationSteps({1, 6}, {1, 3});
     },
     {"center|\n$\\frac{1}{6} + \\frac{1}{3} = \\frac{1}{2}$\n",
      "left|\n1) $\\frac{1}{6} + \\frac{1}{3} = $ "
      "$\\frac{1\\times\\textbf{1}}{6\\times\\textbf{1}} "
      "+ $ $\\frac{1\\times\\textbf{2}}{3\\times\\textbf{2}} = $\n\n $ = \\frac{1}{6} + "
      "$$\\frac{2}{6} = $ $\\frac{1+2}{6} = $ $\\frac{3}{6}$\n",
      "left|\n2) $\\frac{3}{6} = $ $\\frac{\\textbf{3}\\times1}{\\textbf{3}\\times2}$ = "
      "$\\frac{1}{2}$\n"}},
    {"SubtractToANegative",
     [] {
         // 1/4 - 3/4 = -2/4; the minus sign is kept in its own $-$ group through the reduce step,
         // which divides out 2 to reach -1/2.
         return fractionSubtractExplanationSteps({1, 4}, {3, 4});
     },
     {"center|\n$\\frac{1}{4} - \\frac{3}{4} = -\\frac{1}{2}$\n",
      "left|\n1) $\\frac{1}{4} - \\frac{3}{4} = $  $\\frac{1-3}{4} = $ $-$$\\frac{2}{4} $",
      "left|\n\n2) $-$$\\frac{2}{4} = $ $-$$\\frac{\\textbf{2}\\times1}{\\textbf{2}\\times2}$ = "
      "$-$$\\frac{1}{2}$\n"}},
    {"SubtractToZero",
     [] {
         // A zero difference ends inside the first step with " = 0", so there are only two steps
         // and no reduce step.
         return fractionSubtractExplanationSteps({1, 2}, {1, 2});
     },
     {"center|\n$\\frac{1}{2} - \\frac{1}{2} = 0$\n",
      "left|\n1) $\\frac{1}{2} - \\frac{1}{2} = $  $\\frac{1-1}{2} = $ $\\frac{0}{2} $ $ = 0$"}},
    {"SubtractOverTheLcm",
     [] {
         // lcm(4, 6) = 12: 3/4 is scaled by 3 and 1/6 by 2, giving 9/12 - 2/12 = 7/12, already in
         // lowest terms.
         return fractionSubtractExplanationSteps({3, 4}, {1, 6});
     },
     {"center|\n$\\frac{3}{4} - \\frac{1}{6} = \\frac{7}{12}$\n",
      "left|\n1) $\\frac{3}{4} - \\frac{1}{6} = $ "
      "$\\frac{3\\times\\textbf{3}}{4\\times\\textbf{3}} "
      "- $ $\\frac{1\\times\\textbf{2}}{6\\times\\textbf{2}} = $\n\n $ = \\frac{9}{12} - "
      "$$\\frac{2}{12} = $ $\\frac{9-2}{12} = $ $\\frac{7}{12} $"}},
    {"SubtractToAWholeNumber",
     [] {
         // 5/2 - 1/2 = 4/2, and the reduce step divides out 2, leaving the whole number 2 with no
         // fraction bar.
         return fractionSubtractExplanationSteps({5, 2}, {1, 2});
     },
     {"center|\n$\\frac{5}{2} - \\frac{1}{2} = 2$\n",
      "left|\n1) $\\frac{5}{2} - \\frac{1}{2} = $  $\\frac{5-1}{2} = $ $\\frac{4}{2} $",
      "left|\n\n2) $\\frac{4}{2} = $ $\\frac{\\textbf{2}\\times2}{\\textbf{2}\\times1}$ = $2$\n"}},
    {"MultiplyReducingAndCancelling",
     [] {
         // Each factor is reduced first (2/4 by 2, 6/9 by 3) to 1/2 × 2/3; the 2 then cancels
         // across, leaving 1 × 1/3.
         return fractionMultiplyExplanationSteps({2, 4}, {6, 9});
     },
     {"center|\n$\\frac{2}{4} \\times \\frac{6}{9} = \\frac{1}{3}$\n",
      "left|\n $\\frac{2}{4} \\times \\frac{6}{9} = "
      "$$\\frac{1\\times\\textbf{2}}{2\\times\\textbf{2}}"
      " \\times \\frac{2\\times\\textbf{3}}{3\\times\\textbf{3}} = \\frac{1}{2} \\times "
      "\\frac{2}{3} "
      "= $\n\n $ = \\frac{1}{1\\times\\textbf{2}}\\times\\frac{1\\times\\textbf{2}}{3} = 1 \\times "
      "\\frac{1}{3} = $",
      "left|\n\n $ = \\frac{1}{3}$\n"}},
    {"MultiplyCancellingBothWays",
     [] {
         // Neither factor reduces on its own, so the first line has no reduce part; 3 cancels
         // against 9 and 5 against 10 across the product.
         return fractionMultiplyExplanationSteps({3, 5}, {10, 9});
     },
     {"center|\n$\\frac{3}{5} \\times \\frac{10}{9} = \\frac{2}{3}$\n",
      "left|\n $\\frac{3}{5} \\times \\frac{10}{9} = $\n\n $ = "
      "\\frac{1\\times\\textbf{3}}{1\\times\\textbf{5}}\\times\\frac{2\\times\\textbf{5}}"
      "{3\\times\\textbf{3}} = 1 \\times \\frac{2}{3} = $",
      "left|\n\n $ = \\frac{2}{3}$\n"}},
    {"MultiplyPlain",
     [] {
         // With no common factor within or across the fractions, the second step just multiplies 2
         // × 4 over 3 × 5.
         return fractionMultiplyExplanationSteps({2, 3}, {4, 5});
     },
     {"center|\n$\\frac{2}{3} \\times \\frac{4}{5} = \\frac{8}{15}$\n",
      "left|\n $\\frac{2}{3} \\times \\frac{4}{5} = $",
      "left|\n\n $ = \\frac{2\\times 4}{3\\times5} = \\frac{8}{15}$\n"}},
    {"MultiplyFirstWhole",
     [] {
         // 4/2 reduces to the whole number 2, which is then written without a fraction bar in the
         // multiplication.
         return fractionMultiplyExplanationSteps({4, 2}, {3, 5});
     },
     {"center|\n$\\frac{4}{2} \\times \\frac{3}{5} = \\frac{6}{5}$\n",
      "left|\n $\\frac{4}{2} \\times \\frac{3}{5} = "
      "$$\\frac{2\\times\\textbf{2}}{1\\times\\textbf{2}}"
      " \\times \\frac{3}{5} = 2 \\times \\frac{3}{5} = $",
      "left|\n\n $ = \\frac{2\\times 3}{5} = \\frac{6}{5}$\n"}},
    {"MultiplySecondWhole",
     [] {
         // 7/1 is already in lowest terms, so nothing is reduced and the product is written over
         // the single denominator 5.
         return fractionMultiplyExplanationSteps({3, 5}, {7, 1});
     },
     {"center|\n$\\frac{3}{5} \\times \\frac{7}{1} = \\frac{21}{5}$\n",
      "left|\n $\\frac{3}{5} \\times \\frac{7}{1} = $",
      "left|\n\n $ = \\frac{3\\times 7}{5} = \\frac{21}{5}$\n"}},
    {"MultiplyBothWhole",
     [] {
         // 6/3 reduces to 2 and 5/1 is written as 5, so the product 10 is shown as a whole number.
         return fractionMultiplyExplanationSteps({6, 3}, {5, 1});
     },
     {"center|\n$\\frac{6}{3} \\times \\frac{5}{1} = 10$\n",
      "left|\n $\\frac{6}{3} \\times \\frac{5}{1} = "
      "$$\\frac{2\\times\\textbf{3}}{1\\times\\textbf{3}}"
      " \\times 5 = 2 \\times 5 = $",
      "left|\n\n $ = 10$\n"}},
    {"DivideByTheReciprocal",
     [] {
         // Division is rewritten as multiplication by the reciprocal 4/3; the 2 then cancels
         // across, leaving 2/3.
         return fractionDivideExplanationSteps({1, 2}, {3, 4});
     },
     {"center|\n$\\frac{1}{2} \\div \\frac{3}{4} = \\frac{2}{3}$\n",
      "left|\n $\\frac{1}{2} \\div \\frac{3}{4} = \\frac{1}{2} \\times \\frac{4}{3} = $\n\n $ = "
      "\\frac{1}{1\\times\\textbf{2}}\\times\\frac{2\\times\\textbf{2}}{3} = 1 \\times "
      "\\frac{2}{3} = $",
      "left|\n\n $ = \\frac{2}{3}$\n"}},
    {"CompareCommonDenominator",
     [] {
         // With a shared denominator, only the numerators 2 and 3 are compared, giving two
         // centered steps.
         return fractionCompareExplanationSteps({2, 5}, {3, 5});
     },
     {"center|\n $\\frac{2}{5} < \\frac{3}{5} $", "center|\n $ 2   <   3 $ \n"}},
    {"CompareCommonNumerator",
     [] {
         // With a shared numerator, the fraction with the smaller denominator is larger; the "OR"
         // route also rescales both over lcm(3, 4) = 12, giving four steps.
         return fractionCompareExplanationSteps({1, 3}, {1, 4});
     },
     {"center|\n $\\frac{1}{3} > \\frac{1}{4} $", "center|\n $ 3   <   4 $ \n\n OR",
      "center|\n $\\frac{1\\times4}{3\\times4}$   $?$   $\\frac{1\\times3}{4\\times3} $\n\n "
      "$\\frac{4}{12}$   $>$   $\\frac{3}{12} $ \n\n $4   >   3 $",
      "left|\n $ lcm(3, 4) = 12 $\n"}},
    {"CompareEqualValues",
     [] {
         // 2/4 and 1/2 share neither part, so only the lcm route appears; over 4 both become 2/4
         // and the result is "=".
         return fractionCompareExplanationSteps({2, 4}, {1, 2});
     },
     {"center|\n $\\frac{2}{4} = \\frac{1}{2} $",
      "center|\n $\\frac{2\\times1}{4\\times1}$   $?$   $\\frac{1\\times2}{2\\times2} $\n\n "
      "$\\frac{2}{4}$   $=$   $\\frac{2}{4} $ \n\n $2   =   2 $",
      "left|\n $ lcm(4, 2) = 4 $\n"}},
};

// Each instance is named after example.name, so the names must be unique and valid test-name
// characters.
INSTANTIATE_TEST_SUITE_P(Explanations, FractionWorkedExample, testing::ValuesIn(workedExamples),
                         [](const auto& info) { return info.param.name; });

TEST(FractionSimplifyExplanation, ShowsTheCommonFactorAndTheGcd) {
    // The bold 3 is the gcd factored out of both parts; the content ends with "gcd(...) =  **3**",
    // with two spaces after the sign.
    EXPECT_EQ(fractionSimplifyExplanationContent({6, 9}),
              "$$\\frac{6}{9} =  \\frac{\\textbf{3}\\times2}{\\textbf{3}\\times3} = "
              "\\frac{2}{3}$$\n\ngcd(6, 9) =  **3**");
    // The input order is kept, so 9/6 simplifies to 3/2 and is not turned into a proper fraction.
    EXPECT_EQ(fractionSimplifyExplanationContent({9, 6}),
              "$$\\frac{9}{6} =  \\frac{\\textbf{3}\\times3}{\\textbf{3}\\times2} = "
              "\\frac{3}{2}$$\n\ngcd(9, 6) =  **3**");
    // Already in lowest terms: no factor view.
    EXPECT_EQ(fractionSimplifyExplanationContent({2, 3}),
              "$$\\frac{2}{3} = \\frac{2}{3}$$\n\ngcd(2, 3) =  **1**");
}

// --- Whole problems from scripted draws ---

TEST(FractionAddGenerator, HalfPlusHalf) {
    // Four draws from 1...100 in the order q, p, r, s give a = p/q = 1/2 and b = r/s = 1/2.
    ScriptedDraws draws;
    for (std::int64_t v : {2, 1, 1, 2}) // q, p, r, s
        uniform(draws, 1, 100, v);
    GeneratorRandomScope scope(draws.random());
    FractionAddGenerator generator([](auto& c) { c.range = {1, 100}; });
    auto problem = generator.generateProblem();

    EXPECT_EQ(problem.statement().content(),
              "What is $\\frac{1}{2} + \\frac{1}{2}$? Write the answer in its simplest form."
              "\n\n[[✧ math-input-0 ]]");
    EXPECT_TRUE(problem.a.isIdentical({1, 2}));
    EXPECT_TRUE(problem.b.isIdentical({1, 2}));
    const auto* input = MathGeneratorTest::mathInput(problem);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->answer, "1");
    EXPECT_EQ(input->width, 160.0);
    EXPECT_TRUE(input->isCorrect("1"));
    // The sum must be typed in simplest form, so the unreduced 2/2 is rejected even though it
    // equals 1.
    EXPECT_FALSE(input->isCorrect("\\frac{2}{2}"));
    ASSERT_NE(problem.explanation(), nullptr);
    EXPECT_EQ(problem.explanation()->typeName(), "FractionAddExplanation");
    // Three steps, matching the AddHalves worked example: the headline, the addition and the
    // reduction of 2/2.
    EXPECT_EQ(problem.explanation()->steps().size(), 3u);
}

TEST(FractionAddGenerator, CommonDenominatorsDrawThreeNumbers) {
    ScriptedDraws draws;
    // The default range is 2...100; drawing q = 7, p = 2 and r = 3 gives 2/7 + 3/7 = 5/7.
    for (std::int64_t v : {7, 2, 3}) // q, p, r; s is q
        uniform(draws, 2, 100, v);
    auto source = draws.source();
    GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(source));
    FractionAddGenerator generator([](auto& c) { c.commonDenominators = true; });
    auto problem = generator.generateProblem();
    // No words are left over, so the generator drew exactly three numbers and reused q as s.
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_TRUE(problem.b.isIdentical({3, 7}));
    EXPECT_EQ(MathGeneratorTest::mathInput(problem)->answer, "\\frac{5}{7}");
    // No rewriting over a common denominator.
    EXPECT_EQ(problem.explanation()->steps()[1].asMathText()->text.find("textbf"),
              std::string::npos);
}

// With range 0...3 each draw is below(4, v); the first q is 0, so the whole set of four is
// scripted again.
TEST(FractionAddGenerator, RedrawsAZeroDenominator) {
    ScriptedDraws draws;
    for (std::int64_t v : {0, 1, 1, 2}) // q = 0: all four are drawn again
        uniform(draws, 0, 3, v);
    // The second set gives q = 3, p = 1, r = 2, s = 3, so 1/3 + 2/3 = 1.
    for (std::int64_t v : {3, 1, 2, 3})
        uniform(draws, 0, 3, v);
    GeneratorRandomScope scope(draws.random());
    FractionAddGenerator generator([](auto& c) { c.range = {0, 3}; });
    auto problem = generator.generateProblem();
    EXPECT_TRUE(problem.a.isIdentical({1, 3}));
    EXPECT_TRUE(problem.b.isIdentical({2, 3}));
    EXPECT_EQ(MathGeneratorTest::mathInput(problem)->answer, "1");
}

TEST(FractionSubtractGenerator, QuarterMinusThreeQuartersTakesEveryNegativeForm) {
    ScriptedDraws draws;
    // In the order q, p, r, s these draws give a = 1/4 and b = 3/4, so the difference is -1/2.
    for (std::int64_t v : {4, 1, 3, 4})
        uniform(draws, 1, 100, v);
    GeneratorRandomScope scope(draws.random());
    FractionSubtractGenerator generator([](auto& c) { c.range = {1, 100}; });
    auto problem = generator.generateProblem();

    EXPECT_EQ(problem.statement().content(),
              "What is $\\frac{1}{4} - \\frac{3}{4}$? Write the answer in its simplest form."
              "\n\n[[✧ math-input-0 ]]");
    const auto* input = MathGeneratorTest::mathInput(problem);
    EXPECT_EQ(input->answer, "-\\frac{1}{2}");
    // The sign may sit before the fraction, on the numerator or on the denominator.
    for (const char* right : {"-\\frac{1}{2}", "\\frac{-1}{2}", "\\frac{1}{-2}"})
        EXPECT_TRUE(input->isCorrect(right)) << right;
    // Unreduced, positive, decimal and empty answers are all rejected.
    for (const char* wrong : {"-\\frac{2}{4}", "\\frac{1}{2}", "-0.5", ""})
        EXPECT_FALSE(input->isCorrect(wrong)) << wrong;
    EXPECT_EQ(problem.explanation()->typeName(), "FractionSubtractExplanation");
}

TEST(FractionDivideGenerator, RedrawsAZeroNumeratorOfTheDivisor) {
    ScriptedDraws draws;
    // In the order q, p, r, s the first set is a = 1/2 and b = 0/3; a zero divisor numerator sends
    // all four back to be drawn again.
    for (std::int64_t v : {2, 1, 0, 3}) // r = 0
        uniform(draws, 0, 5, v);
    // The second set gives 1/2 ÷ 3/4 = 1/2 × 4/3 = 2/3.
    for (std::int64_t v : {2, 1, 3, 4})
        uniform(draws, 0, 5, v);
    GeneratorRandomScope scope(draws.random());
    FractionDivideGenerator generator([](auto& c) { c.range = {0, 5}; });
    auto problem = generator.generateProblem();
    EXPECT_TRUE(problem.b.isIdentical({3, 4}));
    EXPECT_EQ(MathGeneratorTest::mathInput(problem)->answer, "\\frac{2}{3}");
    EXPECT_EQ(problem.statement().content(),
              "What is $\\frac{1}{2} \\div \\frac{3}{4}$? Write the answer in its simplest form."
              "\n\n[[✧ math-input-0 ]]");
}

TEST(FractionSimplifyGenerator, SixNinthsRedrawingAWholeNumberFirst) {
    ScriptedDraws draws;
    // k = 3, p = q = 2: 6/6 is whole and drawn again.
    draws.spread(1, 10, 3).spread(0, 33, 2);
    // This first set makes both parts 3 × 2 = 6; 6/6 is whole, so the next spread/uniform set is
    // scripted as the redraw.
    uniform(draws, 0, 33, 2);
    // k = 3, p = 3 and q = 2 make 9 and 6; with the default proper type the smaller goes on top,
    // giving 6/9.
    draws.spread(1, 10, 3).spread(0, 33, 3);
    uniform(draws, 0, 33, 2);
    GeneratorRandomScope scope(draws.random());
    FractionSimplifyGenerator generator;
    auto problem = generator.generateProblem();

    EXPECT_TRUE(problem.fraction.isIdentical({6, 9}));
    EXPECT_EQ(problem.answer, "\\frac{2}{3}");
    EXPECT_EQ(problem.fontSize(), 22.0);
    EXPECT_EQ(problem.statement().content(),
              "Write $\\frac{6}{9}$ in its simplest form.\n\n[[✧ math-input-0 ]]");
    const auto* input = MathGeneratorTest::mathInput(problem);
    EXPECT_TRUE(input->isCorrect("\\frac{2}{3}"));
    EXPECT_FALSE(input->isCorrect("\\frac{6}{9}"));
    // Simplify explains through a ZudoVireExplanation whose content carries the whole text, so its
    // steps list is empty.
    const auto* explanation = dynamic_cast<const ZudoVireExplanation*>(problem.explanation().get());
    ASSERT_NE(explanation, nullptr);
    EXPECT_TRUE(explanation->steps().empty());
    EXPECT_TRUE(explanation->content().content().ends_with("gcd(6, 9) =  **3**"));
    EXPECT_FALSE(explanation->content().root().empty());
}

TEST(FractionSimplifyGenerator, ImproperAndMixedOrders) {
    struct Case {
        FractionType type;
        Fraction expected;
    };
    // Improper puts the larger on top; mixed is (k q) / (k p), whichever is larger.
    for (const Case& c :
         {Case{FractionType::improper, {9, 6}}, Case{FractionType::mixed, {6, 9}}}) {
        ScriptedDraws draws;
        // The same draws as the redraw in the test above: k = 3, p = 3 and then q = 2.
        draws.spread(1, 10, 3).spread(0, 33, 3); // k = 3, p = 3
        uniform(draws, 0, 33, 2);                // q = 2
        GeneratorRandomScope scope(draws.random());
        // Only the type changes between the cases, so any difference in the result comes from how
        // the parts are ordered.
        FractionSimplifyGenerator generator([&](auto& constraint) { constraint.type = c.type; });
        Fraction got = generator.generateProblem().fraction;
        EXPECT_TRUE(got.isIdentical(c.expected)) << got.numerator << "/" << got.denominator;
    }
}

TEST(FractionCompareGenerator, EqualFractionsAnswerNo) {
    ScriptedDraws draws;
    // Proper over 1...100: denominator from 2...100, then numerator from 1...d - 1.
    uniform(draws, 2, 100, 4);
    uniform(draws, 1, 3, 2);
    // The second draws denominator 2, which leaves 1...1 for its numerator; it is still scripted
    // as a draw with one possible outcome.
    uniform(draws, 2, 100, 2);
    uniform(draws, 1, 1, 1);
    GeneratorRandomScope scope(draws.random());
    FractionCompareGenerator generator;
    auto problem = generator.generateProblem();

    EXPECT_EQ(problem.statement().content(),
              "Is $\\frac{2}{4}$ greater than $\\frac{1}{2}$?\n\n[[✧choices-0]]");
    const auto* options = choices(problem);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->choices.size(), 2u);
    EXPECT_EQ(options->choices[0].content(), "Yes");
    EXPECT_EQ(options->choices[1].content(), "No");
    // 2/4 equals 1/2, so "greater than" is false and the answer is index 1, "No".
    EXPECT_EQ(options->answerIndex(), 1u);
    EXPECT_EQ(options->checkMode, ZudoVire::CheckMode::automatic);
    EXPECT_TRUE(options->compactVertical);
}

TEST(FractionGenerators, PlainConstructorsKeepTheDefaults) {
    // A generator built with no callback keeps these defaults; note that divide and compare start
    // at 1, not 2.
    EXPECT_EQ(FractionAddGenerator().constraint().range, (ClosedRange{2, 100}));
    EXPECT_FALSE(FractionAddGenerator().constraint().commonDenominators);
    EXPECT_EQ(FractionSubtractGenerator().constraint().range, (ClosedRange{2, 100}));
    EXPECT_EQ(FractionMultiplyGenerator().constraint().range, (ClosedRange{2, 100}));
    EXPECT_EQ(FractionDivideGenerator().constraint().range, (ClosedRange{1, 100}));
    FractionSimplifyGenerator simplifyGenerator;
    const auto& simplify = simplifyGenerator.constraint();
    EXPECT_EQ(simplify.min, 0);
    EXPECT_EQ(simplify.max, 100);
    EXPECT_EQ(simplify.minFactor, 1);
    EXPECT_EQ(simplify.maxFactor, 10);
    EXPECT_EQ(simplify.type, FractionType::proper);
    FractionCompareGenerator compareGenerator;
    const auto& compare = compareGenerator.constraint();
    EXPECT_EQ(compare.range, (ClosedRange{1, 100}));
    EXPECT_EQ(compare.type, FractionType::proper);
    EXPECT_EQ(compare.relation, FractionsRelation::any);
}

TEST(FractionSimplifyGeneratorDeathTest, ZeroFactorOrEmptyRangeIsFatal) {
    // A factor range of 0...0 can only give the factor 0, which ends the process with a message
    // naming it.
    EXPECT_DEATH(FractionSimplifyGenerator([](auto& c) {
                     c.minFactor = 0;
                     c.maxFactor = 0;
                 }).generate(),
                 "common factor of 0");
    // With min 60 and factor 2 the message reports the empty range 60...50, so no part can be
    // drawn.
    EXPECT_DEATH(FractionSimplifyGenerator([](auto& c) {
                     c.min = 60;
                     c.minFactor = 2;
                     c.maxFactor = 2;
                 }).generate(),
                 "no numbers in 60...50");
}

// --- Properties over many seeded draws ---

constexpr int drawsPerGenerator = 400;

// GoogleTest builds a new fixture for each test, so every TEST_F here starts from the same seed
// and repeats exactly.
class SeededFractions : public testing::Test {
protected:
    GeneratorRandomScope scope{std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(20261213))};
};

// Both parts must lie in the range, the denominator must be nonzero, and the fraction must have no
// separate whole part.
bool inRange(const Fraction& f, ClosedRange range) {
    return range.contains(f.numerator) && range.contains(f.denominator) && f.denominator != 0 &&
           f.wholeNumber == 0;
}

// The typed answer is accepted, and so are neither a wrong value nor a blank-padded answer.
void expectJudgesAnswer(const Problem& problem, const std::string& expected,
                        const Fraction& value) {
    const auto* input = MathGeneratorTest::mathInput(problem);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->answer, expected);
    EXPECT_TRUE(input->isCorrect(expected));
    // The wrong value is the true value plus one, normalized and written as LaTeX, so it is always
    // a different number.
    EXPECT_FALSE(input->isCorrect((value + Fraction(1, 1)).normalized().latex()));
    // A single leading blank is enough to make an otherwise right answer fail.
    EXPECT_FALSE(input->isCorrect(" " + expected));
}

TEST_F(SeededFractions, AddAndSubtractKeepTheirConstraints) {
    // Both modes use range 1...12; in the common mode the two denominators must match on every
    // draw.
    for (bool common : {false, true}) {
        FractionAddGenerator add([&](auto& c) {
            c.commonDenominators = common;
            c.range = {1, 12};
        });
        FractionSubtractGenerator subtract([&](auto& c) {
            c.commonDenominators = common;
            c.range = {1, 12};
        });
        for (int i = 0; i < drawsPerGenerator; ++i) {
            auto sum = add.generateProblem();
            ASSERT_TRUE(inRange(sum.a, {1, 12}) && inRange(sum.b, {1, 12}));
            if (common) {
                EXPECT_EQ(sum.a.denominator, sum.b.denominator);
            }
            expectJudgesAnswer(sum, (sum.a + sum.b).latex(), sum.a + sum.b);

            auto difference = subtract.generateProblem();
            ASSERT_TRUE(inRange(difference.a, {1, 12}) && inRange(difference.b, {1, 12}));
            Fraction value = difference.a - difference.b;
            expectJudgesAnswer(difference, value.latex(), value);
            // The first step is the centered headline "a - b = value", with both operands written
            // through latex(true).
            EXPECT_EQ(difference.explanation()->steps().front().asMathText()->text,
                      "\n$" + difference.a.latex(true) + " - " + difference.b.latex(true) + " = " +
                          value.latex() + "$\n");
        }
    }
}

TEST_F(SeededFractions, MultiplyAndDivideNeverDrawAZeroDenominatorOrDivisor) {
    // The range includes 0, so every draw could produce a zero denominator; the checks below
    // confirm none ever appears.
    FractionMultiplyGenerator multiply([](auto& c) { c.range = {0, 12}; });
    FractionDivideGenerator divide([](auto& c) { c.range = {0, 12}; });
    for (int i = 0; i < drawsPerGenerator; ++i) {
        auto product = multiply.generateProblem();
        ASSERT_TRUE(inRange(product.a, {0, 12}) && inRange(product.b, {0, 12}));
        expectJudgesAnswer(product, (product.a * product.b).latex(), product.a * product.b);
        // The last step always ends in the product.
        EXPECT_TRUE(product.explanation()->steps().back().asMathText()->text.ends_with(
            (product.a * product.b).latex() + "$\n"));

        auto quotient = divide.generateProblem();
        ASSERT_TRUE(inRange(quotient.a, {0, 12}) && inRange(quotient.b, {0, 12}));
        // A zero divisor numerator would make a / b undefined, so this is asserted before the
        // quotient is formed.
        ASSERT_NE(quotient.b.numerator, 0);
        expectJudgesAnswer(quotient, (quotient.a / quotient.b).latex(), quotient.a / quotient.b);
    }
}

TEST_F(SeededFractions, SimplifyNeverAsksForAWholeNumber) {
    // Proper needs the numerator below the denominator and improper needs it above; mixed has no
    // order check here.
    for (FractionType type : {FractionType::proper, FractionType::improper, FractionType::mixed}) {
        FractionSimplifyGenerator generator([&](auto& c) { c.type = type; });
        for (int i = 0; i < drawsPerGenerator; ++i) {
            auto problem = generator.generateProblem();
            const Fraction& f = problem.fraction;
            ASSERT_NE(f.denominator, 0);
            ASSERT_FALSE(f.isWholeNumber());
            if (type == FractionType::proper) {
                EXPECT_LT(f.numerator, f.denominator);
            }
            if (type == FractionType::improper) {
                EXPECT_GT(f.numerator, f.denominator);
            }
            // Whatever the type, neither part may exceed the default maximum of 100.
            EXPECT_LE(std::max(f.numerator, f.denominator), 100);
            expectJudgesAnswer(problem, f.normalized().latex(), f);
            EXPECT_EQ(problem.answer, f.normalized().latex());
        }
    }
}

TEST_F(SeededFractions, CompareAnswersYesExactlyWhenTheFirstIsGreater) {
    // Each relation uses range 1...10 and the default proper type, so a's numerator is always
    // below its denominator.
    for (FractionsRelation relation :
         {FractionsRelation::commonDenominator, FractionsRelation::commonNumerator,
          FractionsRelation::any}) {
        FractionCompareGenerator generator([&](auto& c) {
            c.relation = relation;
            c.range = {1, 10};
        });
        for (int i = 0; i < drawsPerGenerator; ++i) {
            auto problem = generator.generateProblem();
            ASSERT_TRUE(inRange(problem.a, {1, 10}) && inRange(problem.b, {1, 10}));
            EXPECT_LT(problem.a.numerator, problem.a.denominator);
            if (relation == FractionsRelation::commonDenominator) {
                EXPECT_EQ(problem.a.denominator, problem.b.denominator);
            }
            if (relation == FractionsRelation::commonNumerator) {
                EXPECT_EQ(problem.a.numerator, problem.b.numerator);
            }
            const auto* options = choices(problem);
            ASSERT_NE(options, nullptr);
            // Index 0, "Yes", exactly when a > b; equal or smaller fractions answer index 1, "No".
            EXPECT_EQ(options->answerIndex(), problem.a > problem.b ? 0u : 1u);
            EXPECT_EQ(options->choices[*options->answerIndex()].content(),
                      problem.a > problem.b ? "Yes" : "No");
        }
    }
}

// --- The string table ---

using MathGeneratorTest::text;
// The two-fraction statements take two text arguments, simplify takes one, and "Yes" and "No" take
// none.
const MathGeneratorTest::StringTableRows fractionRows{
    {"Fraction", "FractionAddStatement", {text, text}},
    {"Fraction", "FractionSubtractStatement", {text, text}},
    {"Fraction", "FractionMultiplyStatement", {text, text}},
    {"Fraction", "FractionDivideStatement", {text, text}},
    {"Fraction", "FractionCompareStatement", {text, text}},
    {"Fraction", "FractionSimplifyStatement", {text}},
    {"Fraction", "Yes", {}},
    {"Fraction", "No", {}},
};

} // namespace
