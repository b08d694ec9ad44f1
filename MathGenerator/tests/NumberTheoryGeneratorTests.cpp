// The number-theory generators: their draws step by step, and properties over many draws.
#include "NumberTheoryTestSupport.h"
#include "StringTableRows.h"

#include "MathGenerator/DivisibilityGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/GCDGenerator.h"
#include "MathGenerator/LCMGenerator.h"
#include "MathGenerator/NumberTheoryCommon.h"
#include "MathGenerator/PrimalityGenerator.h"
#include "MathGenerator/PrimeFactorizationGenerator.h"
#include "MathGenerator/RelativePrimeGenerator.h"
#include "Numerics/IntegerMath.h"
#include "Numerics/Primes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using namespace NumberTheoryTest;
using MathGeneratorTest::mathInput;
using MathGeneratorTest::ScriptedDraws;
using Numerics::ClosedRange;

// Registers, during static initialization, the argument kinds each NumberTheory string-table entry
// must take. StringTableTests reads this shared list, so a statement that formats two numbers
// needs two integer kinds here, and the answer labels need none.
const MathGeneratorTest::StringTableRows numberTheoryRows{
    {"NumberTheory",
     "DivisibilityStatement",
     {MathGeneratorTest::integer, MathGeneratorTest::integer}},
    {"NumberTheory", "EvenOrOddStatement", {MathGeneratorTest::integer}},
    {"NumberTheory", "PrimalityStatement", {MathGeneratorTest::integer}},
    {"NumberTheory", "PrimeFactorizationStatement", {MathGeneratorTest::integer}},
    {"NumberTheory", "GCDStatement", {MathGeneratorTest::integer, MathGeneratorTest::integer}},
    {"NumberTheory", "LCMStatement", {MathGeneratorTest::integer, MathGeneratorTest::integer}},
    {"NumberTheory",
     "RelativePrimeStatement",
     {MathGeneratorTest::integer, MathGeneratorTest::integer}},
    {"NumberTheory", "Yes", {}},
    {"NumberTheory", "No", {}},
    {"NumberTheory", "Even", {}},
    {"NumberTheory", "Odd", {}},
};

// The choices widget reference that each yes/no or even/odd statement is expected to end with,
// after two newlines.
const std::string choicesReference = "\n\n[[✧choices-0]]";
// The typed-answer counterpart, expected at the end of the GCD, LCM and factorization statements.
const std::string inputReference = "\n\n[[✧ math-input-0 ]]";

// Runs the generator on exactly the scripted draws and checks it used them all.
template <typename G> auto generateWith(const G& generator, const ScriptedDraws& draws) {
    // A new source is made on each call, so one ScriptedDraws can drive several generators, as the
    // GCD and LCM test does with a single script.
    auto source = draws.source();
    // While the scope lives, the generator's draws come from the script. The scope ends when this
    // function returns, after the problem is built.
    GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(source));
    auto problem = generator.generateProblem();
    // A scripted draw left unused fails the test, so a script with more draws than the generator
    // takes is caught rather than ignored.
    EXPECT_EQ(source->remaining(), 0u);
    return problem;
}

// Checks the choices widget: labels in order, the answer's index, compact vertical layout,
// automatic checking and a font size of 20. The ASSERT leaves only this helper, so the calling
// test keeps running when the widget is missing.
void expectChoices(const Problem& problem, std::vector<std::string> labels, std::size_t answer) {
    auto c = choices(problem);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->labels, labels);
    EXPECT_EQ(c->answerIndex, answer);
    EXPECT_TRUE(c->compactVertical);
    EXPECT_EQ(c->checkMode, ZudoVire::CheckMode::automatic);
    EXPECT_EQ(problem.fontSize(), 20.0);
}

// Checks the typed-answer widget: its stored answer, a width of 160, that it accepts its own
// answer, and a font size of 20.
void expectTyped(const Problem& problem, const std::string& answer) {
    const auto* input = mathInput(problem);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->answer, answer);
    EXPECT_EQ(input->width, 160.0);
    EXPECT_TRUE(input->isCorrect(answer));
    EXPECT_EQ(problem.fontSize(), 20.0);
}

// Pins each generator's default constraint, and shows that a configure lambda passed to the
// constructor edits the constraint the generator keeps.
TEST(NumberTheoryGenerators, PlainConstructorKeepsTheDefaults) {
    EXPECT_EQ(DivisibilityGenerator().constraint().dividendRange, (ClosedRange{0, 1000}));
    EXPECT_EQ(DivisibilityGenerator().constraint().divisorRange, (ClosedRange{1, 10}));
    EXPECT_EQ(EvenOddGenerator().constraint().range, (ClosedRange{0, 9999}));
    EXPECT_EQ(PrimalityGenerator().constraint().range, (ClosedRange{2, 99}));
    EXPECT_EQ(GCDGenerator().constraint().range, (ClosedRange{1, 10}));
    EXPECT_EQ(GCDGenerator().constraint().commonRange, (ClosedRange{1, 5}));
    EXPECT_EQ(LCMGenerator().constraint().range, (ClosedRange{1, 10}));
    EXPECT_EQ(LCMGenerator().constraint().commonRange, (ClosedRange{1, 5}));
    EXPECT_EQ(RelativePrimeGenerator().constraint().range, (ClosedRange{1, 10}));
    EXPECT_EQ(RelativePrimeGenerator().constraint().commonRange, (ClosedRange{1, 5}));
    EXPECT_EQ(PrimeFactorizationGenerator().constraint().range, (ClosedRange{2, 20}));
    EXPECT_EQ(PrimalityGenerator([](auto& c) {
                  c.range = {1, 1000};
              })
                  .constraint()
                  .range,
              (ClosedRange{1, 1000}));
}

TEST(DivisibilityGenerator, ZeroDivisorAndAnEmptyRemainderRangeDrawAgain) {
    DivisibilityGenerator generator([](auto& c) { c.divisorRange = {0, 10}; });
    ScriptedDraws draws;
    draws.below(11, 0).below(11, 10);      // d = 0 is drawn again: 10
    draws.below(2, 1).spread(0, 100, 100); // q = 100 leaves no room for a remainder
    draws.below(2, 0).spread(0, 100, 37);  // a new coin: a multiple
    auto problem = generateWith(generator, draws);
    EXPECT_EQ(problem.divident, 370);
    EXPECT_EQ(problem.divisor, 10);
    EXPECT_EQ(problem.statement().content(), "Is $370$ divisible by $10$?" + choicesReference);
    expectChoices(problem, {"Yes", "No"}, 0);
}

// A non-multiple is built as q·d + r, with r kept so the dividend stays in range. For 0..1000 and
// d = 7, q = 142 gives 994, so r runs 1..6 and r = 4 gives 998. For 95..1000 and d = 10, q = 9
// gives 90, so r must be at least 5, and r = 7 gives 97.
TEST(DivisibilityGenerator, RemaindersStayInsideTheRange) {
    struct Case {
        ClosedRange dividends;
        std::int64_t d, q;
        ClosedRange remainders;
        std::int64_t r, dividend;
    };
    for (const Case& k : {Case{{0, 1000}, 7, 142, {1, 6}, 4, 998}, // top quotient: r <= 1000 % 7
                          Case{{95, 1000}, 10, 9, {5, 9}, 7, 97},  // bottom quotient: r >= 95 % 10
                          Case{{0, 1000}, 7, 50, {1, 6}, 1, 351},
                          Case{{-100000000, 100000000}, 10, -5, {1, 9}, 3, -47}}) {
        DivisibilityGenerator generator([&](auto& c) {
            c.dividendRange = k.dividends, c.divisorRange = {k.d, k.d};
        });
        ScriptedDraws draws;
        // There is one divisor to choose from, then coin 1 asks for a non-multiple.
        draws.below(1, 0).below(2, 1);
        // The quotient range is each dividend bound divided by d with C++ truncation. In the last
        // case that gives -10000000..10000000, and q = -5 with r = 3 gives -47.
        draws.spread(k.dividends.lowerBound / k.d, k.dividends.upperBound / k.d, k.q);
        draws.spread(k.remainders, k.r);
        auto problem = generateWith(generator, draws);
        EXPECT_EQ(problem.divident, k.dividend);
        expectChoices(problem, {"Yes", "No"}, 1);
    }
}

// explanation() builds a new object on each call. Two reads therefore differ as pointers but match
// step for step, and both match divisibilityExplanation for the same pair.
TEST(DivisibilityGenerator, ExplanationIsBuiltFromTheNumbersOnEachRead) {
    DivisibilityGenerator generator([](auto& c) {
        c.dividendRange = {-100000000, 100000000}, c.divisorRange = {10, 10};
    });
    ScriptedDraws draws;
    // Coin 0 asks for a multiple, and quotient -5 times 10 gives -50. The scripted quotient range
    // must be exactly the one the generator asks for.
    draws.below(1, 0).below(2, 0).spread(-9999999, 10000000, -5);
    auto problem = generateWith(generator, draws);
    EXPECT_EQ(problem.divident, -50);
    auto first = problem.explanation();
    auto second = problem.explanation();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->steps(), second->steps());
    EXPECT_EQ(first->steps(), divisibilityExplanation(-50, 10)->steps());
}

// A single draw over -9999..9999. -7 takes the Odd label at index 1, and its explanation equals
// evenOddExplanation(-7).
TEST(EvenOddGenerator, AnswersOddForANegativeOddNumber) {
    EvenOddGenerator generator([](auto& c) { c.range = {-9999, 9999}; });
    auto problem = generateWith(generator, ScriptedDraws().spread(-9999, 9999, -7));
    EXPECT_EQ(problem.number, -7);
    EXPECT_EQ(problem.statement().content(), "Is $-7$ even or odd?" + choicesReference);
    expectChoices(problem, {"Even", "Odd"}, 1);
    EXPECT_EQ(problem.explanation()->steps(), evenOddExplanation(-7)->steps());
}

// A three-way draw picks the branch: 1 takes a prime of the range by index, while 0 or 2 take a
// uniform number. Here the uniform draws 91 and 1 are not prime, so the answer is No at index 1.
TEST(PrimalityGenerator, OneDrawInThreeTakesAPrimeOfTheRange) {
    PrimalityGenerator generator([](auto& c) { c.range = {1, 100}; });
    struct Case {
        ScriptedDraws draws;
        std::int64_t n;
        std::size_t answer;
    };
    std::vector<Case> cases = {
        {ScriptedDraws().below(3, 1).below(25, 24), 97, 0}, // the 25th prime up to 100
        {ScriptedDraws().below(3, 1).below(25, 0), 2, 0},
        {ScriptedDraws().below(3, 0).spread(1, 100, 91), 91, 1},
        {ScriptedDraws().below(3, 2).spread(1, 100, 1), 1, 1},
    };
    for (const auto& k : cases) {
        auto problem = generateWith(generator, k.draws);
        EXPECT_EQ(problem.number, k.n);
        EXPECT_EQ(problem.statement().content(),
                  "Is $" + std::to_string(k.n) + "$ a prime number?" + choicesReference);
        expectChoices(problem, {"Yes", "No"}, k.answer);
    }
}

// The common factor is drawn from 1..20 as index + 1. Index 14 gives 15, which has no multiple in
// 1..10, so it is drawn again. Index 2 gives 3, whose multiples 3, 6 and 9 are indexed 0..2, so
// indices 1 and 2 give 6 and 9.
TEST(PairGenerators, RedrawTheCommonFactorUntilItHasMultiplesInRange) {
    auto configure = [](auto& c) { c.range = {1, 10}, c.commonRange = {1, 20}; };
    ScriptedDraws draws;
    draws.below(20, 14);                        // k = 15 has no multiple up to 10
    draws.below(20, 2).below(3, 1).below(3, 2); // k = 3, x = 2, y = 3
    auto gcd = generateWith(GCDGenerator(configure), draws);
    EXPECT_EQ(gcd.a, 6);
    EXPECT_EQ(gcd.b, 9);
    EXPECT_EQ(gcd.gcd, 3);
    EXPECT_EQ(gcd.statement().content(),
              "What is the greatest common divisor of $6$ and $9$?" + inputReference);
    expectTyped(gcd, "3");

    // The same script drives the LCM generator to the same pair, 6 and 9, whose least common
    // multiple is 18.
    auto lcm = generateWith(LCMGenerator(configure), draws);
    EXPECT_EQ(lcm.a, 6);
    EXPECT_EQ(lcm.b, 9);
    EXPECT_EQ(lcm.statement().content(),
              "What is the least common multiple of $6$ and $9$?" + inputReference);
    expectTyped(lcm, "18");
    EXPECT_EQ(lcm.explanation()->steps(), lcmExplanation(6, 9)->steps());
}

// The default ranges are 1..10 and 1..5. A first draw of 1 draws both numbers directly, and
// indices 3 and 8 give 4 and 9. A first draw of 0 picks k from 1..5, here 2, then two of its five
// multiples 2..10, where indices 1 and 2 give 4 and 6.
TEST(RelativePrimeGenerator, ACommonFactorOnlyWhenTheFirstDrawIsZero) {
    RelativePrimeGenerator generator;
    auto coprime = generateWith(generator, ScriptedDraws().below(3, 1).below(10, 3).below(10, 8));
    EXPECT_EQ(coprime.a, 4);
    EXPECT_EQ(coprime.b, 9);
    EXPECT_EQ(coprime.statement().content(), "Are $4$ and $9$ coprime?" + choicesReference);
    expectChoices(coprime, {"Yes", "No"}, 0);

    auto shared = generateWith(
        generator, ScriptedDraws().below(3, 0).below(5, 1).below(5, 1).below(5, 2)); // k = 2
    EXPECT_EQ(shared.a, 4);
    EXPECT_EQ(shared.b, 6);
    expectChoices(shared, {"Yes", "No"}, 1);
    EXPECT_EQ(shared.explanation()->steps(), relativePrimeExplanation(4, 6)->steps());
}

// Uses the default range 2..20 with 12 drawn. The check accepts the primes in any order and a
// power without braces, but refuses a composite factor such as 6 and refuses the number itself.
TEST(PrimeFactorizationGenerator, ExpectsTheFactorizationInAnyOrder) {
    auto problem = generateWith(PrimeFactorizationGenerator(), ScriptedDraws().spread(2, 20, 12));
    EXPECT_EQ(problem.number, 12);
    EXPECT_EQ(problem.statement().content(), "Write $12$ as a product of primes." + inputReference);
    expectTyped(problem, "{2}^{2}\\times3");
    const auto* input = mathInput(problem);
    EXPECT_TRUE(input->isCorrect("2^{2}\\times3"));
    EXPECT_TRUE(input->isCorrect("3\\times2\\times2"));
    EXPECT_FALSE(input->isCorrect("2\\times6"));
    EXPECT_FALSE(input->isCorrect("12"));
    EXPECT_EQ(problem.explanation()->steps(), primeFactorizationExplanation(12)->steps());
}

// Many draws from a repeatable source, with the constraints the curriculum uses.
class NumberTheoryProperties : public testing::Test {
protected:
    // Each test gets a fresh scope on the same seed, so its draws repeat from run to run and the
    // counts checked below stay the same.
    GeneratorRandomScope scope{std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(20240612))};
};

// For each constraint, 300 draws must stay in range with a nonzero divisor, pick the right label,
// and cover both divisible and non-divisible cases. Divisors 1 and 7 come with no explanation; any
// other divisor has a rule in step 1.
TEST_F(NumberTheoryProperties, Divisibility) {
    struct Config {
        ClosedRange dividends, divisors;
    };
    for (const Config& k :
         {Config{{0, 1000}, {1, 10}}, Config{{0, 10}, {2, 2}}, Config{{0, 100000000}, {3, 3}},
          Config{{0, 100}, {4, 4}}, Config{{0, 100000000}, {8, 8}},
          Config{{-100000000, 100000000}, {10, 10}}, Config{{-100, 100}, {2, 2}},
          Config{{-100, 100}, {5, 5}}, Config{{0, 100000000}, {11, 11}},
          Config{{0, 10000}, {1, 11}}}) {
        DivisibilityGenerator generator(
            [&](auto& c) { c.dividendRange = k.dividends, c.divisorRange = k.divisors; });
        std::set<bool> outcomes;
        for (int i = 0; i < 300; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(k.dividends.contains(p.divident)) << p.divident;
            ASSERT_TRUE(k.divisors.contains(p.divisor) && p.divisor != 0);
            // C++ % keeps the dividend's sign, but a zero remainder is zero either way, so
            // negative dividends are judged correctly.
            const bool divisible = p.divident % p.divisor == 0;
            outcomes.insert(divisible);
            expectChoices(p, {"Yes", "No"}, divisible ? 0 : 1);
            auto explanation = p.explanation();
            if (p.divisor == 1 || p.divisor == 7) {
                EXPECT_EQ(explanation, nullptr);
                continue;
            }
            ASSERT_NE(explanation, nullptr);
            // The rule ends in the problem's own relation, with the true sign.
            const std::string& rule = explanation->steps()[1].asAttributedStr()->string.text();
            // pairText with divisionSign(divisible) builds the text the rule must end with, just
            // before its newline.
            std::string relation = NumberTheory::pairText(p.divisor, p.divident,
                                                          NumberTheory::divisionSign(divisible));
            EXPECT_TRUE(rule.ends_with(relation + "\n")) << rule;
            // A one-digit form is only ever written for a number that is not a multiple.
            if (p.divident < 0 && divisible) {
                EXPECT_EQ(rule.find(" is "), std::string::npos) << rule;
            }
        }
        // Both outcomes must appear, even for 0..10 with divisor 2. On failure the stream shows
        // the range's top and the divisor.
        EXPECT_EQ(outcomes.size(), 2u) << k.dividends.upperBound << " " << k.divisors.lowerBound;
    }
}

// Both ranges get 300 draws each. -7 % 2 is -1, not 0, so negative odd numbers still take index 1.
// Every even/odd explanation has three steps.
TEST_F(NumberTheoryProperties, EvenOdd) {
    for (auto range : {ClosedRange{0, 9999}, ClosedRange{-9999, 9999}}) {
        EvenOddGenerator generator([&](auto& c) { c.range = range; });
        for (int i = 0; i < 300; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(range.contains(p.number));
            expectChoices(p, {"Even", "Odd"}, p.number % 2 == 0 ? 0 : 1);
            ASSERT_NE(p.explanation(), nullptr);
            EXPECT_EQ(p.explanation()->steps().size(), 3u);
        }
    }
}

// The prime branch comes on one draw in three, and the uniform branch can hit primes too, so 300
// draws must give at least 100 primes. Every explanation has at least two steps.
TEST_F(NumberTheoryProperties, Primality) {
    for (auto range : {ClosedRange{1, 100}, ClosedRange{1, 1000}, ClosedRange{2, 99}}) {
        PrimalityGenerator generator([&](auto& c) { c.range = range; });
        int primes = 0;
        for (int i = 0; i < 300; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(range.contains(p.number));
            bool prime = Numerics::Primes::isPrime(p.number);
            primes += prime;
            expectChoices(p, {"Yes", "No"}, prime ? 0 : 1);
            EXPECT_GE(p.explanation()->steps().size(), 2u);
        }
        EXPECT_GE(primes, 100) << "the prime draw comes one time in three";
    }
}

// Runs the three pair generators on one constraint for 200 draws. GCD answers are judged exactly:
// gcd + 1, a leading space, empty text and a ".0" form are all refused, and each GCD explanation
// has at least six steps.
TEST_F(NumberTheoryProperties, GcdLcmAndCoprimality) {
    struct Config {
        ClosedRange range, common;
    };
    for (const Config& k : {Config{{1, 10}, {1, 3}}, Config{{1, 30}, {1, 7}},
                            Config{{1, 60}, {1, 15}}, Config{{1, 200}, {1, 30}}}) {
        const ClosedRange range = k.range;
        auto configure = [&](auto& c) { c.range = k.range, c.commonRange = k.common; };
        GCDGenerator gcd(configure);
        LCMGenerator lcm(configure);
        RelativePrimeGenerator relativePrime(configure);
        std::set<std::size_t> answers;
        for (int i = 0; i < 200; ++i) {
            auto g = gcd.generateProblem();
            ASSERT_TRUE(range.contains(g.a) && range.contains(g.b));
            EXPECT_EQ(g.gcd, Numerics::gcd(g.a, g.b));
            expectTyped(g, std::to_string(g.gcd));
            for (const std::string& wrong : {std::to_string(g.gcd + 1), " " + std::to_string(g.gcd),
                                             std::string(), std::to_string(g.gcd) + ".0"})
                EXPECT_FALSE(mathInput(g)->isCorrect(wrong)) << wrong;
            EXPECT_GE(g.explanation()->steps().size(), 6u);

            auto l = lcm.generateProblem();
            ASSERT_TRUE(range.contains(l.a) && range.contains(l.b));
            // Numerics::lcm gives the expected text. Twice that value is refused, and each LCM
            // explanation has exactly 8 steps.
            const std::int64_t expected = Numerics::lcm(l.a, l.b);
            expectTyped(l, std::to_string(expected));
            EXPECT_FALSE(mathInput(l)->isCorrect(std::to_string(expected * 2)));
            EXPECT_EQ(l.explanation()->steps().size(), 8u);

            auto r = relativePrime.generateProblem();
            ASSERT_TRUE(range.contains(r.a) && range.contains(r.b));
            // The answer is index 0, Yes, exactly when the pair's gcd is 1. Both answers must
            // appear over the 200 draws.
            std::size_t answer = Numerics::gcd(r.a, r.b) == 1 ? 0 : 1;
            answers.insert(answer);
            expectChoices(r, {"Yes", "No"}, answer);
            EXPECT_EQ(r.explanation()->steps().size(), 2u);
        }
        EXPECT_EQ(answers.size(), 2u);
    }
}

// The expected text comes from factorizationText, and appending another factor of 2 must be
// refused. The bare number is refused only for composites, since a prime is its own factorization.
TEST_F(NumberTheoryProperties, PrimeFactorization) {
    for (auto range : {ClosedRange{2, 20}, ClosedRange{2, 250}, ClosedRange{2, 1000}}) {
        PrimeFactorizationGenerator generator([&](auto& c) { c.range = range; });
        for (int i = 0; i < 200; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(range.contains(p.number));
            const std::string answer = NumberTheory::factorizationText(p.number);
            expectTyped(p, answer);
            const auto& isCorrect = mathInput(p)->isCorrect;
            EXPECT_FALSE(isCorrect(answer + "\\times2")) << answer;
            if (!Numerics::Primes::isPrime(p.number)) {
                EXPECT_FALSE(isCorrect(std::to_string(p.number))) << p.number;
            }
            EXPECT_EQ(p.explanation()->steps().size(), 1u);
        }
    }
}

} // namespace
