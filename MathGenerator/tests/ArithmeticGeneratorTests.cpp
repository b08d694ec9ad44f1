/*
 * Tests the addition, subtraction, multiplication and division generators. It checks their default
 * constraints, the single run of the configure callback, and exact outcomes from scripted draw
 * sequences. A seeded source then runs hundreds of draws, checking that each problem keeps its
 * constraint and judges its answer. Scripted tests install a random scope before generating and
 * check that every scripted draw was used, which pins the order of draws the generators make.
 */
#include "GeneratorTestSupport.h"

#include "MathGenerator/AdditionGenerator.h"
#include "MathGenerator/DivisionGenerator.h"
#include "MathGenerator/MultiplyGenerator.h"
#include "MathGenerator/SubtractionGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace MathGenerator;
using MathGeneratorTest::mathInput;
using MathGeneratorTest::ScriptedDraws;
using Numerics::ClosedRange;

// The math input reference that every arithmetic statement ends with.
const std::string reference = "\n\n[[✧ math-input-0 ]]";

// The answer widget of a problem: its answer text and that it accepts exactly that text.
void expectAnswer(const Problem& problem, const std::string& answer) {
    // The ASSERT only ends this helper, so the calling test carries on after a missing input.
    const auto* input = mathInput(problem);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->answer, answer);
    EXPECT_EQ(input->width, 160.0);
    EXPECT_TRUE(input->isCorrect(answer));
    EXPECT_EQ(problem.fontSize(), 20.0);
}

TEST(ArithmeticGenerators, PlainConstructorKeepsTheDefaults) {
    const AdditionGenerator additionGenerator;
    const auto& addition = additionGenerator.constraint();
    EXPECT_EQ(addition.range, (ClosedRange{0, 1000}));
    EXPECT_EQ(addition.sumRange, (ClosedRange{0, 4611686018427387903}));
    const SubtractionGenerator subtractionGenerator;
    const auto& subtraction = subtractionGenerator.constraint();
    EXPECT_FALSE(subtraction.answerPositive);
    EXPECT_EQ(subtraction.min, 0);
    EXPECT_EQ(subtraction.max, 1000000);
    const MultiplyGenerator multiplyGenerator;
    const auto& multiply = multiplyGenerator.constraint();
    EXPECT_EQ(multiply.lhsRange, (ClosedRange{0, 10000}));
    EXPECT_EQ(multiply.rhsRange, (ClosedRange{0, 10000}));
    EXPECT_FALSE(multiply.swapOrder);
    EXPECT_FALSE(multiply.isTimesTable);
    const DivisionGenerator divisionGenerator;
    const auto& division = divisionGenerator.constraint();
    EXPECT_EQ(division.minDivisor, 1);
    EXPECT_EQ(division.maxDivisor, 1000000);
    EXPECT_EQ(division.minResult, 1);
    EXPECT_EQ(division.maxResult, 1000);
}

TEST(ArithmeticGenerators, ConfigureIsCalledOnceOnTheDefaults) {
    int calls = 0;
    // The callback receives the default constraint, and whatever it changes is the constraint the
    // generator keeps.
    auto generator =
        std::make_shared<const AdditionGenerator>([&](AdditionGenerator::Constraint& c) {
            ++calls;
            EXPECT_EQ(c.range, (ClosedRange{0, 1000}));
            c.range = {10, 20};
        });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(generator->constraint().range, (ClosedRange{10, 20}));
    generator->generate();
    // Generating does not run the callback again.
    EXPECT_EQ(calls, 1);
}

TEST(AdditionGenerator, RedrawsBothOperandsUntilTheSumFits) {
    AdditionGenerator generator([](auto& c) { c.sumRange = {0, 100}; });
    ScriptedDraws draws;
    // The first pair sums to 120, over 100, so both operands are drawn again. The second pair
    // gives 75. All four draws being used shows that a rejected sum redraws both operands, not
    // just one.
    draws.spread(0, 1000, 70).spread(0, 1000, 50).spread(0, 1000, 30).spread(0, 1000, 45);
    auto source = draws.source();
    GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(source));
    auto problem = generator.generateProblem();
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(problem.a, 30);
    EXPECT_EQ(problem.b, 45);
    EXPECT_EQ(problem.statement().content(), "What is $30 + 45$?" + reference);
    expectAnswer(problem, "75");
    ASSERT_NE(problem.explanation(), nullptr);
    EXPECT_EQ(problem.explanation()->typeName(), "AdditionExplanation");
    EXPECT_EQ(problem.explanation()->steps(), additionExplanationSteps(30, 45));
}

TEST(SubtractionGenerator, AnswerPositivePutsTheLargerFirst) {
    struct Case {
        bool answerPositive;
        std::int64_t c, d, a, b;
        std::string answer;
    };
    // With answerPositive, the larger number comes first whichever order it was drawn in, and
    // equal numbers stay as they are. Without it, the drawn order is kept and the answer can be
    // negative.
    for (const Case& k : {Case{true, 3, 8, 8, 3, "5"}, Case{true, 8, 3, 8, 3, "5"},
                          Case{true, 4, 4, 4, 4, "0"}, Case{false, 3, 8, 3, 8, "-5"}}) {
        SubtractionGenerator generator(
            [&](auto& c) { c.answerPositive = k.answerPositive, c.min = 0, c.max = 9; });
        GeneratorRandomScope scope(ScriptedDraws().spread(0, 9, k.c).spread(0, 9, k.d).random());
        auto problem = generator.generateProblem();
        EXPECT_EQ(problem.a, k.a);
        EXPECT_EQ(problem.b, k.b);
        expectAnswer(problem, k.answer);
        EXPECT_EQ(problem.statement().content(), "What is $" + std::to_string(k.a) + " - " +
                                                     std::to_string(k.b) + "$?" + reference);
    }
}

TEST(MultiplyGenerator, SwapOrderAndTimesTableFollowTheDraws) {
    struct Case {
        bool swapOrder, isTimesTable;
        std::optional<std::int64_t> coin;
        std::int64_t a, b;
    };
    // The coin is drawn only when swapOrder is set. In these cases 0 swaps the operands and 1
    // keeps them. The product is 102 either way.
    for (const Case& k : {Case{false, false, std::nullopt, 6, 17}, Case{true, false, 0, 17, 6},
                          Case{true, false, 1, 6, 17}, Case{true, true, 0, 17, 6}}) {
        MultiplyGenerator generator([&](auto& c) {
            c.lhsRange = {0, 10}, c.rhsRange = {0, 100};
            c.swapOrder = k.swapOrder, c.isTimesTable = k.isTimesTable;
        });
        ScriptedDraws draws;
        draws.spread(0, 10, 6).spread(0, 100, 17);
        // A coin is scripted only for the swapping cases, and remaining() == 0 then shows that no
        // coin is drawn otherwise.
        if (k.coin)
            draws.below(2, *k.coin);
        auto source = draws.source();
        GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(source));
        auto problem = generator.generateProblem();
        EXPECT_EQ(source->remaining(), 0u);
        EXPECT_EQ(problem.a, k.a);
        EXPECT_EQ(problem.b, k.b);
        expectAnswer(problem, "102");
        // The times table is always that of the second drawn number, in drawn order.
        auto expected = k.isTimesTable ? multiplicationExplanationSteps(6, 17, true)
                                       : multiplicationExplanationSteps(k.a, k.b, false);
        EXPECT_EQ(problem.explanation()->steps(), expected);
    }
}

TEST(DivisionGenerator, ZeroDivisorRestartsTheDraw) {
    DivisionGenerator generator([](auto& c) { c.minDivisor = 0, c.maxDivisor = 20; });
    ScriptedDraws draws;
    // The divisor is drawn first, then the result from 1…1000. The pair with divisor 0 is thrown
    // away, and 12 × 103 gives the dividend 1236.
    draws.spread(0, 20, 0).spread(1, 1000, 5).spread(0, 20, 12).spread(1, 1000, 103);
    auto source = draws.source();
    GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(source));
    auto problem = generator.generateProblem();
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(problem.a, 1236);
    EXPECT_EQ(problem.b, 12);
    EXPECT_EQ(problem.statement().content(), "What is $1236 \\div 12$?" + reference);
    expectAnswer(problem, "103");
    EXPECT_EQ(problem.explanation()->steps(), divisionExplanationSteps(1236, 12));
}

// Many draws from a repeatable source: every problem keeps its constraint, accepts its answer
// and refuses clear wrong ones.
class ArithmeticProperties : public testing::Test {
protected:
    // A fixed seed makes the many draws below repeat exactly from run to run.
    GeneratorRandomScope scope{std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(20240611))};

    static void expectJudging(const Problem& problem, std::int64_t answer) {
        const auto* input = mathInput(problem);
        ASSERT_NE(input, nullptr);
        ASSERT_EQ(input->answer, std::to_string(answer));
        EXPECT_TRUE(input->isCorrect(std::to_string(answer)));
        // Near misses, a leading space, a decimal form, empty input, letters and invalid UTF-8
        // bytes must all be refused.
        for (const std::string& wrong :
             {std::to_string(answer + 1), std::to_string(answer - 1), " " + input->answer,
              input->answer + ".0", std::string(), std::string("abc"), std::string("\xff\xfe")})
            EXPECT_FALSE(input->isCorrect(wrong)) << wrong;
        ASSERT_NE(problem.explanation(), nullptr);
        EXPECT_FALSE(problem.explanation()->steps().empty());
    }
};

TEST_F(ArithmeticProperties, Addition) {
    for (auto range : {ClosedRange{0, 1000}, ClosedRange{0, 9}, ClosedRange{10, 99}}) {
        AdditionGenerator generator([&](auto& c) { c.range = range, c.sumRange = {0, 1500}; });
        for (int i = 0; i < 300; ++i) {
            auto p = generator.generateProblem();
            EXPECT_TRUE(range.contains(p.a) && range.contains(p.b));
            // Checks that the sumRange bound of 1500 holds. With 0…9 and 10…99 it can never bind,
            // so those ranges test the operand range alone.
            EXPECT_LE(p.a + p.b, 1500);
            expectJudging(p, p.a + p.b);
        }
    }
}

TEST_F(ArithmeticProperties, Subtraction) {
    for (bool answerPositive : {false, true}) {
        SubtractionGenerator generator(
            [&](auto& c) { c.answerPositive = answerPositive, c.min = 0, c.max = 20000; });
        bool sawNegative = false;
        for (int i = 0; i < 400; ++i) {
            auto p = generator.generateProblem();
            EXPECT_TRUE(p.a >= 0 && p.a <= 20000 && p.b >= 0 && p.b <= 20000);
            if (answerPositive) {
                EXPECT_GE(p.a - p.b, 0);
            }
            sawNegative = sawNegative || p.a < p.b;
            expectJudging(p, p.a - p.b);
        }
        // Negative answers must appear within 400 draws when allowed, and never appear when
        // answerPositive is set.
        EXPECT_EQ(sawNegative, !answerPositive);
    }
}

TEST_F(ArithmeticProperties, MultiplicationWithDefaultsAndSwaps) {
    MultiplyGenerator defaults;
    for (int i = 0; i < 300; ++i) {
        auto p = defaults.generateProblem();
        EXPECT_TRUE(p.a >= 0 && p.a <= 10000 && p.b >= 0 && p.b <= 10000);
        expectJudging(p, p.a * p.b);
    }
    MultiplyGenerator swapping([](auto& c) {
        // With one-value ranges, the first factor is 2 or 7 only through swapping, so both values
        // must show up within 100 draws.
        c.lhsRange = {2, 2}, c.rhsRange = {7, 7}, c.swapOrder = true;
    });
    std::set<std::int64_t> firsts;
    for (int i = 0; i < 100; ++i)
        firsts.insert(swapping.generateProblem().a);
    EXPECT_EQ(firsts, (std::set<std::int64_t>{2, 7}));
}

TEST_F(ArithmeticProperties, DivisionIsAlwaysExact) {
    // minDivisor 0 is allowed, yet a zero divisor must never reach a problem.
    DivisionGenerator generator(
        [](auto& c) { c.minDivisor = 0, c.maxDivisor = 100, c.minResult = 1, c.maxResult = 50; });
    for (int i = 0; i < 400; ++i) {
        auto p = generator.generateProblem();
        ASSERT_NE(p.b, 0);
        EXPECT_EQ(p.a % p.b, 0);
        EXPECT_TRUE(p.a / p.b >= 1 && p.a / p.b <= 50 && p.b <= 100);
        expectJudging(p, p.a / p.b);
    }
}

TEST(ArithmeticProblems, ListTheirFieldsByName) {
    AdditionProblem problem(3, 4, ZudoVire::ZudoVire("x"), nullptr);
    auto fields = problem.fields();
    // An addition problem lists exactly two fields, a then b.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "a");
    EXPECT_EQ(fields[0].value, FieldValue(std::int64_t{3}));
    EXPECT_EQ(fields[1].name, "b");
    EXPECT_EQ(problem.typeName(), "AdditionProblem");
}

} // namespace
