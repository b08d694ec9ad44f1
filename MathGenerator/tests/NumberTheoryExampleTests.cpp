// Worked examples of the number-theory explanations, pinned text and font by font, and the
// factorisation-form answer check.
#include "NumberTheoryTestSupport.h"

#include "MathGenerator/DivisibilityGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/GCDGenerator.h"
#include "MathGenerator/LCMGenerator.h"
#include "MathGenerator/NumberTheoryCommon.h"
#include "MathGenerator/PrimalityGenerator.h"
#include "MathGenerator/PrimeFactorizationGenerator.h"
#include "MathGenerator/RelativePrimeGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using namespace NumberTheoryTest;

// One parameter of the worked-example suite: make builds the explanation under test, typeName is
// the type name it must report, expected is the full step list it must equal, and name becomes the
// test's name.
struct WorkedExample {
    std::string name;
    std::function<std::shared_ptr<const Explanation>()> make;
    std::string typeName;
    std::vector<ExplanationStep> expected;
};

// Lets GoogleTest print a parameter as its name alone in failure output, instead of as raw bytes.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

class NumberTheoryWorkedExample : public testing::TestWithParam<WorkedExample> {};

TEST_P(NumberTheoryWorkedExample, MatchesTextAndFonts) {
    const auto& example = GetParam();
    auto explanation = example.make();
    // A null explanation stops the test here, because the following lines dereference it.
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->typeName(), example.typeName);
    // Comparing the describe() dumps first gives a readable difference of text and fonts on
    // failure; the next line then checks the steps themselves for equality.
    EXPECT_EQ(describe(explanation->steps()), describe(example.expected));
    EXPECT_EQ(explanation->steps(), example.expected);
}

const std::string question = "\nGlossary";
// The glossary body shared by every divisibility example.
const std::string glossary = "\nd | n - n is divisible by d\nd \u2224 n - n is not divisible by d";

// The divisibility explanation around its rule step.
std::vector<ExplanationStep> divisibilitySteps(const std::string& n, const std::string& d,
                                               ExplanationStep rule) {
    // Every divisibility explanation has four steps: the question in Q20, the rule step, a
    // Glossary heading, and the glossary in plain 20-point text. Only the rule step changes
    // between examples.
    return {attributed({{"\n Is " + n + " divisible by " + d + "?", Q20}}), std::move(rule),
            attributed({{"\nGlossary", Q20}}), attributed({{glossary, plain(20)}})};
}

// Each rule form appears here. For 4, the last two digits 36 are bold on both sides. For 3 and 9,
// digit sums repeat with ↷ until one digit is left (99999 gives 45, then 4+5 gives 9). For 11, an
// alternating sum whose last digit is added. For 10, the last digit. The "is not 0" form uses
// 18-point fonts, where the others use 20.
const std::vector<WorkedExample> examples = {
    {"Divisible1236By4", [] { return divisibilityExplanation(1236, 4); }, "DivisibilityExplanation",
     divisibilitySteps("1236", "4",
                       attributed({{"\n4 ∣ ", M20},
                                   {"36", B20},
                                   {" ", M20},
                                   {"⇒", ARROW},
                                   {" 4 ∣ 12", M20},
                                   {"36", B20},
                                   {"\n", M20}}))},
    {"Divisible1236By3", [] { return divisibilityExplanation(1236, 3); }, "DivisibilityExplanation",
     divisibilitySteps(
         "1236", "3",
         attributed({{"\n3 ∣ 1+2+3+6 ↷ 3 ∣ 12 ", M20}, {"⇒", ARROW}, {" 3 ∣ 1236\n", M20}}))},
    {"DigitSumChain99999By9", [] { return divisibilityExplanation(99999, 9); },
     "DivisibilityExplanation",
     divisibilitySteps("99999", "9",
                       attributed({{"\n9 ∣ 9+9+9+9+9 ↷ 9 ∣ 45 ↷\n9 ∣ 4+5 ↷ 9 ∣ 9 ", M20},
                                   {"⇒", ARROW},
                                   {" 9 ∣ 99999\n", M20}}))},
    {"AlternatingSum1331By11", [] { return divisibilityExplanation(1331, 11); },
     "DivisibilityExplanation",
     divisibilitySteps(
         "1331", "11",
         attributed({{"\n11 ∣ -1+3-3+1 ↷ 11 ∣ 0 ", M20}, {"⇒", ARROW}, {" 11 ∣ 1331\n", M20}}))},
    {"NegativeNonMultipleMinus53By10", [] { return divisibilityExplanation(-53, 10); },
     "DivisibilityExplanation",
     divisibilitySteps("-53", "10",
                       attributed({{"\n-53 is not 0 ", M18}, {"⇒", ARROW}, {" 10 ∤ -53\n", M18}}))},
    // A negative multiple takes the last digit of its absolute value, never "-50 is 0".
    {"NegativeMultipleMinus50By10", [] { return divisibilityExplanation(-50, 10); },
     "DivisibilityExplanation",
     divisibilitySteps("-50", "10",
                       attributed({{"\n10 ∣ ", M20},
                                   {"0", B20},
                                   {" ", M20},
                                   {"⇒", ARROW},
                                   {" 10 ∣ -5", M20},
                                   {"0", B20},
                                   {"\n", M20}}))},
};

// Each test is named after its example, so names must be unique within the instantiation and
// contain only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Divisibility, NumberTheoryWorkedExample, testing::ValuesIn(examples),
                         [](const auto& info) { return info.param.name; });

// GCD explanations of small pairs list both divisor sets and bold the common divisors (1 2 3 6 in
// each), then give the factorisations. LCM is computed as a / GCD × b: for 4 and 6 that is 4/2 × 6
// = 12, and for 12 and 18 it is 12/6 × 18 = 36. The LCM texts use Q18 headings and a 16-point
// glossary, where GCD uses Q20 and 20 points. Coprimality answers name the smallest common
// divisor, or say that only 1 is shared.
const std::vector<WorkedExample> pairExamples = {
    {"Gcd12And18",
     [] { return gcdExplanation(12, 18); },
     "GCDExplanation",
     {attributed({{"\nGCD(12, 18)=?", Q20}}),
      attributed({{"\nDivisors of 12: ", plain(18)},
                  {" 1 2 3", B18},
                  {" 4", M18},
                  {" 6", B18},
                  {" 12", M18},
                  {"\nDivisors of 18: ", plain(18)},
                  {" 1 2 3 6", B18},
                  {" 9 18\n\nGCD(12, 18) = 6", M18}}),
      attributed({{"\nPrime Factorizations", Q20}}),
      math("\n$12 = {2}^{2}\\times3$\n$18 = 2\\times{3}^{2}$"),
      math("\nGCD(12, 18) = $6 = 2\\times3$"), math("\n", TextAlignment::center),
      attributed({{"Glossary", Q20}}),
      attributed({{"\nGCD(a, b) - the greatest common divisor of a and b.\n", plain(20)}})}},
    // From 31 on the divisor lists are left out; a prime GCD is written without factors.
    {"Gcd62And93",
     [] { return gcdExplanation(62, 93); },
     "GCDExplanation",
     {attributed({{"\nGCD(62, 93)=?", Q20}}), math("\n$62 = 2\\times31$\n$93 = 3\\times31$"),
      math("\nGCD(62, 93) = 31"), math("\n", TextAlignment::center),
      attributed({{"Glossary", Q20}}),
      attributed({{"\nGCD(a, b) - the greatest common divisor of a and b.\n", plain(20)}})}},
    {"Lcm4And6",
     [] { return lcmExplanation(4, 6); },
     "LCMExplanation",
     {attributed({{"\nLCM(4, 6)=?", Q18}}), math("\n$LCM(a, b)=\\frac{a}{GCD(a, b)} \\times b$"),
      math("\n$\\bf{LCM(4, 6)}=\\\\\\frac{4}{GCD(4, 6)}\\times 6=\\\\\\frac{4}{2} \\times 6=2 "
           "\\times 6 = \\bf{12}$"),
      attributed({{"\nPrime Factorizations", Q18}}),
      math("\n$4 = {2}^{2}$\n$6 = 2\\times3$\nLCM(4, 6) = $12 = {2}^{2}\\times3$"),
      math("\nGCD(4, 6) = 2\n"), attributed({{"Glossary", Q18}}),
      attributed({{"\nGCD(a, b) - the greatest common divisor of a and b.\nLCM(a, b) - the least "
                   "common multiple of a and b.\n",
                   plain(16)}})}},
    {"Lcm12And18CompositeGcd",
     [] { return lcmExplanation(12, 18); },
     "LCMExplanation",
     {attributed({{"\nLCM(12, 18)=?", Q18}}), math("\n$LCM(a, b)=\\frac{a}{GCD(a, b)} \\times b$"),
      math("\n$\\bf{LCM(12, 18)}=\\\\\\frac{12}{GCD(12, 18)}\\times 18=\\\\\\frac{12}{6} \\times "
           "18=2 \\times 18 = \\bf{36}$"),
      attributed({{"\nPrime Factorizations", Q18}}),
      math("\n$12 = {2}^{2}\\times3$\n$18 = 2\\times{3}^{2}$\nLCM(12, 18) = $36 = "
           "{2}^{2}\\times{3}^{2}$"),
      math("\nGCD(12, 18) = $6 = 2\\times3$\n"), attributed({{"Glossary", Q18}}),
      attributed({{"\nGCD(a, b) - the greatest common divisor of a and b.\nLCM(a, b) - the least "
                   "common multiple of a and b.\n",
                   plain(16)}})}},
    {"NotCoprime4And6",
     [] { return relativePrimeExplanation(4, 6); },
     "RelativePrimeExplanation",
     {attributed({{"\nIs 4 coprime to 6?", Q20}}),
      attributed(
          {{"\nNo, 2 is the smallest divisor of both 4 and 6 and GCD(4, 6) = 2.\n", plain(18)}})}},
    {"Coprime4And9",
     [] { return relativePrimeExplanation(4, 9); },
     "RelativePrimeExplanation",
     {attributed({{"\nIs 4 coprime to 9?", Q20}}),
      attributed(
          {{"\nYes, only 1 is a divisor of both 4 and 9 and GCD(4, 9) = 1.\n", plain(18)}})}},
};

// GoogleTest prefixes these names with Pairs, so they only need to be unique within this list.
INSTANTIATE_TEST_SUITE_P(Pairs, NumberTheoryWorkedExample, testing::ValuesIn(pairExamples),
                         [](const auto& info) { return info.param.name; });

// Even/odd works from the last digit of the absolute value, set in bold. For -7 the chain is 2 ∤ 7
// ⇒ 2 ∤ 7 ⇒ 2 ∤ -7, and for 1236 it is 2 ∣ 6 ⇒ 2 ∣ 1236. Primality has a fixed sentence for 1 and
// names the number itself when it is prime. For a composite, it gives the smallest divisor and a
// centred factorisation, 91 = 7 × 13.
const std::vector<WorkedExample> numberExamples = {
    {"EvenOddMinus7",
     [] { return evenOddExplanation(-7); },
     "EvenOddExplanation",
     {attributed({{"\nIs -7 even or odd?", font(Font::system(20), TextAlignment::center)}}),
      attributed({{"\n2 | n ", font(Font::system(20, FontWeight::regular, true))},
                  {"⇒", ARROW},
                  {" n is even\n2 ∤ n ", font(Font::system(20, FontWeight::regular, true))},
                  {"⇒", ARROW},
                  {" n is odd", font(Font::system(20, FontWeight::regular, true))}}),
      attributed({{"\n2 ∤ ", M20},
                  {"7", B20},
                  {" ⇒ ", ARROW},
                  {"2 ∤ ", M20},
                  {"7", B20},
                  {" ⇒ ", ARROW},
                  {"2 ∤ -", M20},
                  {"7", B20},
                  {"\n", M20}})}},
    {"EvenOdd1236",
     [] { return evenOddExplanation(1236); },
     "EvenOddExplanation",
     {attributed({{"\nIs 1236 even or odd?", font(Font::system(20), TextAlignment::center)}}),
      attributed({{"\n2 | n ", font(Font::system(20, FontWeight::regular, true))},
                  {"⇒", ARROW},
                  {" n is even\n2 ∤ n ", font(Font::system(20, FontWeight::regular, true))},
                  {"⇒", ARROW},
                  {" n is odd", font(Font::system(20, FontWeight::regular, true))}}),
      attributed({{"\n2 ∣ ", M20},
                  {"6", B20},
                  {" ⇒ ", ARROW},
                  {"2 ∣ 123", M20},
                  {"6", B20},
                  {"\n", M20}})}},
    {"PrimalityOfOne",
     [] { return primalityExplanation(1); },
     "PrimalityExplanation",
     {attributed({{"\nIs 1 prime?", Q20}}),
      attributed({{"\nThe number one is neither a prime nor a composite.\n", plain(20)}})}},
    {"PrimalityOfAPrime",
     [] { return primalityExplanation(97); },
     "PrimalityExplanation",
     {attributed({{"\nIs 97 prime?", Q20}}),
      attributed({{"\nYes, 97 can only be divided by 1 and 97.\n", plain(20)}})}},
    {"PrimalityOfAComposite",
     [] { return primalityExplanation(91); },
     "PrimalityExplanation",
     {attributed({{"\nIs 91 prime?", Q20}}),
      attributed({{"\nNo, 7 is the smallest divisor of 91.\n\nPrime factorization:", plain(18)}}),
      math("$91 = 7\\times13$\n", TextAlignment::center)}},
    {"PrimeFactorizationOf12",
     [] { return primeFactorizationExplanation(12); },
     "PrimeFactorizationExplanation",
     {math("\nPrime factorization: $12 = {2}^{2}\\times3$\n")}},
};

INSTANTIATE_TEST_SUITE_P(Numbers, NumberTheoryWorkedExample, testing::ValuesIn(numberExamples),
                         [](const auto& info) { return info.param.name; });

// The rule step alone, for the other forms of each divisor.
TEST(DivisibilityRule, FormsOfEachDivisor) {
    struct Case {
        std::int64_t n, d;
        ExplanationStep rule;
    };
    // For 2, 5 and 10, these cases use the 18-point list form for non-multiples and for the
    // non-negative one-digit multiples 0 and 4, and the bold last-digits form otherwise. For 6,
    // the step names the factor that fails (2 for 7, 3 for 8), or both factors for 12. For 1005 by
    // 8, the bold run covers 005 on the right and the last three characters of "8 ∤ 5" on the
    // left.
    const std::vector<Case> cases = {
        {7, 2,
         attributed({{"\n7 is not one of 0, 2, 4, 6, 8 ", M18}, {"⇒", ARROW}, {" 2 ∤ 7\n", M18}})},
        {4, 2,
         attributed({{"\n4 is one of 0, 2, 4, 6, 8 ", M18}, {"⇒", ARROW}, {" 2 ∣ 4\n", M18}})},
        {0, 10, attributed({{"\n0 is 0 ", M18}, {"⇒", ARROW}, {" 10 ∣ 0\n", M18}})},
        {-3, 5, attributed({{"\n-3 is not one of 0, 5 ", M18}, {"⇒", ARROW}, {" 5 ∤ -3\n", M18}})},
        // A negative one-digit multiple reads its own last digit.
        {-4, 2,
         attributed({{"\n2 ∣ ", M20},
                     {"4", B20},
                     {" ", M20},
                     {"⇒", ARROW},
                     {" 2 ∣ -", M20},
                     {"4", B20},
                     {"\n", M20}})},
        {735, 5,
         attributed({{"\n5 ∣ ", M20},
                     {"5", B20},
                     {" ", M20},
                     {"⇒", ARROW},
                     {" 5 ∣ 73", M20},
                     {"5", B20},
                     {"\n", M20}})},
        // The last k characters of each pair are bold, even where the remainder is shorter.
        {1005, 8,
         attributed({{"\n8 ", M20},
                     {"∤ 5", B20},
                     {" ", M20},
                     {"⇒", ARROW},
                     {" 8 ∤ 1", M20},
                     {"005", B20},
                     {"\n", M20}})},
        {7, 6, attributed({{"\n2 ∤ 7 ", M20}, {"⇒", ARROW}, {" 6 ∤ 7\n", M20}})},
        {8, 6, attributed({{"\n3 ∤ 8 ", M20}, {"⇒", ARROW}, {" 6 ∤ 8\n", M20}})},
        {12, 6, attributed({{"\n2 ∣ 12 and 3 ∣ 12 ", M20}, {"⇒", ARROW}, {" 6 ∣ 12\n", M20}})},
        {7, 3, attributed({{"\n3 ∤ 7 ↷ 3 ∤ 7 ", M20}, {"⇒", ARROW}, {" 3 ∤ 7\n", M20}})},
        {121, 11,
         attributed({{"\n11 ∣ 1-2+1 ↷ 11 ∣ 0 ", M20}, {"⇒", ARROW}, {" 11 ∣ 121\n", M20}})},
        {10, 11, attributed({{"\n11 ∤ -1+0 ↷ 11 ∤ -1 ", M20}, {"⇒", ARROW}, {" 11 ∤ 10\n", M20}})},
    };
    // The rule's result is wrapped in an attributed step so that the describe() dump can compare
    // it; only the dumps are compared here.
    for (const auto& c : cases) {
        EXPECT_EQ(describe(ExplanationStep::attributedStr(divisibilityRule(c.n, c.d))),
                  describe(c.rule))
            << c.n << " by " << c.d;
    }
}

// These divisors have no rule whatever n is: 70 is a multiple of 1 and of 7, yet both still give
// nullptr.
TEST(DivisibilityRule, DivisorsWithoutARuleHaveNoExplanation) {
    for (std::int64_t d : {1, 7, 12, 13})
        EXPECT_EQ(divisibilityExplanation(70, d), nullptr) << d;
}

// Primes are listed in ascending order and joined by \times. An exponent above 1 is written
// {p}^{e}, and exponent 1 as the bare prime, so 360 gives three factors. 1 has no factors and
// gives empty text.
TEST(NumberTheoryTexts, FactorizationText) {
    EXPECT_EQ(NumberTheory::factorizationText(1), "");
    EXPECT_EQ(NumberTheory::factorizationText(2), "2");
    EXPECT_EQ(NumberTheory::factorizationText(12), "{2}^{2}\\times3");
    EXPECT_EQ(NumberTheory::factorizationText(360), "{2}^{3}\\times{3}^{2}\\times5");
    EXPECT_EQ(NumberTheory::factorizationText(997), "997");
}

TEST(FactorizationForm, AcceptsAnyOrderAndGroupingOfTheSamePrimes) {
    using AnswerTests::isFactorizationForm;
    // The check compares the primes with their counts. Order, parentheses, factors of 1 or 1^k, an
    // explicit ^{1}, and ^{0} on one of the answer's primes (3^{0}) are all allowed.
    const std::string twelve = "{2}^{2}\\times3";
    for (const char* input : {"{2}^{2}\\times3", "2^{2}\\times3", "3\\times2^{2}",
                              "2\\times2\\times3", "2\\times3\\times2", "(2\\times2)\\times3",
                              "1\\times2^{2}\\times3", "2^{1}\\times2\\times3", "2^{2}\\times3^{1}",
                              "2^{2}\\times3\\times1^{5}", "2^{2}\\times3\\times3^{0}"})
        EXPECT_TRUE(isFactorizationForm(input, twelve)) << input;
    // Refused: composite factors such as 4 or 6, another operator or a sign, fractions, decimals,
    // a wrong or missing prime, an expression as exponent, a zero factor, extra text, spaces
    // instead of \times, and stray bytes. 5^{0} fails because 5 is not one of the answer's primes,
    // even though its power is 1.
    for (const char* input :
         {"4\\times3", "12", "2\\times6", "2^{2}+3", "2^{2}\\times3\\times5^{0}", "2^{2}\\cdot3",
          "-2^{2}\\times3", "\\frac{24}{2}", "2^{2}\\times3.0", "2.0^{2}\\times3",
          "2^{2}\\times3^{2}", "2^{2}", "2^{(1+1)}\\times3", "0\\times2^{2}\\times3",
          "2^{2}\\times3=12", "2 2 3", "", "\\pi", "\xff\xfe"})
        EXPECT_FALSE(isFactorizationForm(input, twelve)) << input;
}

TEST(FactorizationForm, RefusesHugeAndOverflowingInputsQuickly) {
    using AnswerTests::isFactorizationForm;
    // A large prime is never tried by trial division: it is not one of the answer's primes.
    EXPECT_FALSE(isFactorizationForm("9223372036854775783", "{2}^{2}\\times3"));
    // A 20-digit factor is too large for std::int64_t and is refused.
    EXPECT_FALSE(isFactorizationForm("99999999999999999999\\times3", "{2}^{2}\\times3"));
    // The count of 2s here would pass the largest int64 value, and the check must still return
    // false.
    EXPECT_FALSE(isFactorizationForm("2^{9223372036854775807}\\times2\\times3", "{2}^{2}\\times3"));
    // An exponent beyond int64 range is refused, even against a one-prime answer.
    EXPECT_FALSE(isFactorizationForm("2^{99999999999999999999}", "2"));
}

TEST(FactorizationForm, PrimesAndAnUnparseableAnswer) {
    using AnswerTests::isFactorizationForm;
    // A prime answer matches itself, with or without ^{1}.
    EXPECT_TRUE(isFactorizationForm("7", "7"));
    EXPECT_TRUE(isFactorizationForm("7^{1}", "7"));
    // A zero factor is refused, even next to the right prime.
    EXPECT_FALSE(isFactorizationForm("7\\times1\\times0", "7"));
    // The factorisation of 1 is empty text, which does not parse: nothing matches it.
    EXPECT_FALSE(isFactorizationForm("1", ""));
    // Empty input against the empty answer fails as well.
    EXPECT_FALSE(isFactorizationForm("", ""));
}

} // namespace
