/*
 * Pins the explanation steps of the four arithmetic explanations to exact texts. Each step is
 * flattened into one string: its kind, then its alignment or its text, then for attributed strings
 * a line per run after a "--" separator. A parameterized test then compares every step in order.
 * Two more tests check edge layouts of the addition column and long multiplication blocks
 * directly.
 */
#include "GeneratorTestSupport.h"

#include "MathGenerator/AdditionGenerator.h"
#include "MathGenerator/DivisionGenerator.h"
#include "MathGenerator/MultiplyGenerator.h"
#include "MathGenerator/SubtractionGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using MathGeneratorTest::describeRuns;

// A step as one text: its kind and alignment, its text, and for attributed strings the runs.
std::string describe(const ExplanationStep& step) {
    // Math text gives its alignment name and text. Attributed strings give their text, "--", and
    // runs written like "0+72 monospaced/20/light -". Anything else counts as an image.
    if (const auto* math = step.asMathText())
        return "mathText " + std::string(name(math->alignment)) + "\n" + math->text;
    if (const auto* attributed = step.asAttributedStr())
        return "attributedStr\n" + attributed->string.text() + "--\n" +
               describeRuns(attributed->string);
    return "image";
}

std::vector<std::string> describe(const std::vector<ExplanationStep>& steps) {
    std::vector<std::string> out;
    for (const auto& step : steps)
        out.push_back(describe(step));
    return out;
}

const std::string R = "\U0001F34E"; // red apple
const std::string G = "\U0001F34F"; // green apple

// One named case. make is called only inside the test, so building the steps happens within the
// test body.
struct WorkedExample {
    std::string name;
    std::function<std::vector<ExplanationStep>()> make;
    std::vector<std::string> expected;
};

// Makes gtest print a failing parameter as its name rather than as raw bytes.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

class ArithmeticWorkedExample : public testing::TestWithParam<WorkedExample> {};

TEST_P(ArithmeticWorkedExample, MatchesByteForByte) {
    const auto& example = GetParam();
    auto steps = describe(example.make());
    // The step count is asserted first so the loop below can index both vectors. The step index on
    // each failure shows which step differs.
    ASSERT_EQ(steps.size(), example.expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], example.expected[i]) << "step " << i;
}

// Concatenates n copies. Zero or a negative n gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Runs count from the start of the text: in the first column block, "0+5" is the carry line "
// 1\n" and "5+26" is the remaining four lines (6 + 6 + 8 + 6 characters). The picture cases show
// the second operand's objects first in the sum. In Subtraction523Minus147, each place value of
// the subtrahend is taken away in turn. When the subtrahend is larger, as in 23 − 58, the work is
// written as −(58 − 23). In the times table, the heavy red run 37+13 is the row "  3 * 7 = 21".
// That row starts after the rows for 0, 1 and 2, which take 12 + 12 + 13 characters.
const std::vector<WorkedExample> workedExamples = {
    {"Addition305Plus467",
     [] { return additionExplanationSteps(305, 467); },
     {"mathText center\n\n$305 + 467 = 772$\n",
      "attributedStr\n305+467\n= 300+5+400+60+7\n= (300+400) + (60) + (5+7) \n= 700+60+12\n"
      "= 772 \n--\n0+72 monospaced/20/light -\n",
      "attributedStr\n   1\n  305\n+ 467\n-------\n  772\n--\n"
      "0+5 monospaced/20/ultraLight -\n5+26 monospaced/20/regular -\n"}},
    {"Addition57Plus68",
     [] { return additionExplanationSteps(57, 68); },
     {"mathText center\n\n$57 + 68 = 125$\n",
      "attributedStr\n57+68\n= 50+7+60+8\n= (50+60) + (7+8) \n= 110+15\n= 125 \n--\n"
      "0+53 monospaced/20/light -\n",
      "attributedStr\n  11\n   57\n+  68\n-------\n  125\n--\n"
      "0+5 monospaced/20/ultraLight -\n5+26 monospaced/20/regular -\n"}},
    {"Addition300Plus50BothSimple",
     [] { return additionExplanationSteps(300, 50); },
     {"mathText center\n\n$300 + 50 = 350$\n",
      "attributedStr\n300+50\n= (300) + (50) \n= 300+50\n= 350 \n--\n"
      "0+39 monospaced/20/light -\n",
      "attributedStr\n    \n  300\n+  50\n-------\n  350\n--\n"
      "0+5 monospaced/20/ultraLight -\n5+26 monospaced/20/regular -\n"}},
    {"AdditionCarryIntoNewColumn",
     [] { return additionExplanationSteps(999, 1); },
     {"mathText center\n\n$999 + 1 = 1000$\n",
      "attributedStr\n999+1\n= 900+90+9+1\n= (900) + (90) + (9+1) \n= 900+90+10\n= 1000 \n--\n"
      "0+63 monospaced/20/light -\n",
      "attributedStr\n  111\n   999\n+    1\n--------\n  1000\n--\n"
      "0+6 monospaced/20/ultraLight -\n6+30 monospaced/20/regular -\n"}},
    {"AdditionPicture",
     [] { return additionExplanationSteps(3, 4); },
     {"mathText center\n\n$3 + 4 = 7$\n",
      "mathText left\n$[ $" + repeat(G, 3) + "$ ]$\n$ +$\n$[ $" + repeat(R, 4) +
          "$ ]$\n$ =$\n$[ $" + repeat(R, 4) + repeat(G, 3) + "$ ]$\n"}},
    {"AdditionZeroPlusZeroIsAPicture",
     [] { return additionExplanationSteps(0, 0); },
     {"mathText center\n\n$0 + 0 = 0$\n",
      "mathText left\n$[ $$ ]$\n$ +$\n$[ $$ ]$\n$ =$\n$[ $$ ]$\n"}},
    {"Subtraction523Minus147",
     [] { return subtractionExplanationSteps(523, 147); },
     {"mathText center\n\n$523 - 147 = 376$\n",
      "mathText left\n$ 523 - 147 $\n$ = 523 - 100 - 40 - 7 $\n$ = 423  - 40 - 7 $\n"
      "$ = 383  - 7 $\n$ = 376  $\n"}},
    {"Subtraction23Minus58",
     [] { return subtractionExplanationSteps(23, 58); },
     {"mathText center\n\n$23 - 58 = -35$\n",
      "mathText left\n$ 23 - 58 $\n$ = - (58 - 23) $\n$ = - (58 - 20 - 3) $\n"
      "$ = - (38 - 3) $\n$ = -35  $\n"}},
    {"SubtractionSimpleSubtrahend",
     [] { return subtractionExplanationSteps(523, 100); },
     {"mathText center\n\n$523 - 100 = 423$\n", "mathText left\n$ 523 - 100 $\n$ = 423  $\n"}},
    {"SubtractionPicture",
     [] { return subtractionExplanationSteps(7, 3); },
     {"mathText center\n\n$7 - 3 = 4$\n", "mathText left\n$[ $" + repeat(R, 3) + repeat(G, 4) +
                                              "$ ]$\n$ -$\n$[ $" + repeat(R, 3) +
                                              "$ ]$\n$ =$\n$[ $" + repeat(G, 4) + "$ ]$\n"}},
    {"SubtractionSmallNegative",
     [] { return subtractionExplanationSteps(3, 7); },
     {"mathText center\n\n$3 - 7 = -4$\n",
      "mathText left\n$ 3 - 7 $\n$ = - (7 - 3) $\n$ = -4  $\n"}},
    {"MultiplicationZero",
     [] { return multiplicationExplanationSteps(0, 7, false); },
     {"mathText center\n\n$0 \\times 7 = 0$\n", "mathText left\n$0 * 7$\n$ = 0 $\n"}},
    {"MultiplicationPicture",
     [] { return multiplicationExplanationSteps(3, 4, false); },
     {"mathText center\n\n$3 \\times 4 = 12$\n",
      "mathText left\n$3 * 4$\n$ = 3 + 3 + 3 + 3 $ \n$ = 12$\n", "mathText center\nOR\n",
      "attributedStr\n " + R + " * " + repeat(R, 4) + "\n " + R + "\n " + R + "\n       = \n" +
          repeat("          " + repeat(R, 4) + "\n", 3) + "--\n0+71 - -\n"}},
    {"MultiplicationPictureByOne",
     [] { return multiplicationExplanationSteps(2, 1, false); },
     {"mathText center\n\n$2 \\times 1 = 2$\n", "mathText left\n$2 * 1$\n$ = 2$\n",
      "mathText center\nOR\n",
      "attributedStr\n " + R + " * " + R + "\n " + R + "\n       = \n" +
          repeat("          " + R + "\n", 2) + "--\n0+44 - -\n"}},
    {"MultiplicationTimesTable",
     [] { return multiplicationExplanationSteps(3, 7, true); },
     {"mathText center\n\n$3 \\times 7 = 21$\n",
      "attributedStr\n  0 * 7 = 0\n  1 * 7 = 7\n  2 * 7 = 14\n  3 * 7 = 21\n  4 * 7 = 28\n"
      "  5 * 7 = 35\n  6 * 7 = 42\n  7 * 7 = 49\n  8 * 7 = 56\n  9 * 7 = 63\n  10 * 7 = 70\n--\n"
      "0+37 monospaced/20/regular -\n37+13 monospaced/20/heavy systemRed\n"
      "50+92 monospaced/20/regular -\n"}},
    {"LongMultiplication",
     [] { return multiplicationExplanationSteps(123, 456, false); },
     {"mathText center\n\n$123 \\times 456 = 56088$\n",
      "attributedStr\n    123\n  * 456\n---------\n    738\n + 615\n+ 492\n---------\n  56088\n"
      "--\n"
      "0+2 monospaced/20/regular -\n2+5 monospaced/20/regular label\n"
      "7+3 monospaced/20/regular -\n10+2 monospaced/20/regular label\n"
      "12+1 monospaced/20/regular systemPurple\n13+1 monospaced/20/regular systemBlue\n"
      "14+1 monospaced/20/regular systemRed\n15+13 monospaced/20/regular -\n"
      "28+5 monospaced/20/regular systemRed\n33+3 monospaced/20/regular -\n"
      "36+4 monospaced/20/regular systemBlue\n40+3 monospaced/20/regular -\n"
      "43+3 monospaced/20/regular systemPurple\n46+13 monospaced/20/regular -\n"
      "59+5 monospaced/20/regular label\n64+1 monospaced/20/regular -\n"}},
    {"DivisionPicture",
     [] { return divisionExplanationSteps(6, 3); },
     {"mathText center\n\n$6 \\div 3 = 2$\n",
      "attributedStr\n  | " + R + R + "\n3 | " + R + R + "\n  | " + R + R +
          "\n    ----\n    2\n--\n0+36 monospaced/20/regular - center\n"}},
    {"LongDivision1236By12",
     [] { return divisionExplanationSteps(1236, 12); },
     {"mathText center\n\n$1236 \\div 12 = 103$\n", "attributedStr\n"
                                                    "        103\n"
                                                    "      ------\n"
                                                    "  12 | 1236\n"
                                                    "      -12\n"
                                                    "      ----\n"
                                                    "        03\n"
                                                    "        -0\n"
                                                    "        ---\n"
                                                    "         36\n"
                                                    "        -36\n"
                                                    "        ----\n"
                                                    "          0\n"
                                                    "--\n0+141 monospaced/20/regular -\n"}},
    // Each quotient digit stands over the dividend digit it was worked out at: 27 over 29.
    {"LongDivision729By27",
     [] { return divisionExplanationSteps(729, 27); },
     {"mathText center\n\n$729 \\div 27 = 27$\n", "attributedStr\n"
                                                  "        27\n"
                                                  "      -----\n"
                                                  "  27 | 729\n"
                                                  "      -54\n"
                                                  "      ----\n"
                                                  "       189\n"
                                                  "      -189\n"
                                                  "      -----\n"
                                                  "         0\n"
                                                  "--\n0+100 monospaced/20/regular -\n"}},
};

// Each case name becomes the test name suffix, so names must stay unique and be made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, ArithmeticWorkedExample, testing::ValuesIn(workedExamples),
                         [](const auto& info) { return info.param.name; });

// Even 0 + 0 keeps a carry line, here a single space. The ultraLight run 0+2 covers that space and
// its newline, and the regular run covers the remaining 15 characters.
TEST(AdditionColumnBlock, ZeroPlusZeroHasWidthTwoAndABlankCarryLine) {
    auto block = additionColumnBlock(0, 0);
    EXPECT_EQ(block.text(), " \n 0\n+ 0\n----\n 0\n");
    EXPECT_EQ(describeRuns(block),
              "0+2 monospaced/20/ultraLight -\n2+15 monospaced/20/regular -\n");
}

// Only a fragment of the runs is searched for, so any other run can differ without failing this
// test.
TEST(LongMultiplication, SecondFactorOfFourDigitsKeepsTheLayoutWithoutColour) {
    // 12 × 1234 = 14808: the thousands partial product shifts a fourth column and keeps the
    // label colour.
    auto block = longMultiplicationBlock(12, 1234);
    // Each partial product moves one column further left and gains one more leading space before
    // its "+". The last one, 12 for the thousands digit, starts at the left edge.
    EXPECT_EQ(block.text(), "     12\n * 1234\n---------\n     48\n  + 36\n + 24\n+ 12\n"
                            "---------\n  14808\n");
    EXPECT_NE(describeRuns(block).find("10+2 monospaced/20/regular label\n"
                                       "12+1 monospaced/20/regular systemPurple\n"),
              std::string::npos);
}

} // namespace
