// Special angles, their radians, sine and cosine texts, and the trigonometry generators.
#include "GeneratorTestSupport.h"
#include "StringTableRows.h"

#include "MathGenerator/DegreesToRadiansGenerator.h"
#include "MathGenerator/RadiansToDegreesGenerator.h"
#include "MathGenerator/SinCosTgGenerator.h"
#include "MathGenerator/TrigonometryAngles.h"
#include "Numerics/Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using MathGeneratorTest::mathInput;
using MathGeneratorTest::ScriptedDraws;
using Numerics::ClosedRange;

// Registers the trigonometry statements' argument kinds, all of them text: one for each conversion
// and two for SinCosTg.
const MathGeneratorTest::StringTableRows trigonometryRows{
    {"Trigonometry", "DegreesToRadiansStatement", {MathGeneratorTest::text}},
    {"Trigonometry", "RadiansToDegreesStatement", {MathGeneratorTest::text}},
    {"Trigonometry", "SinCosTgStatement", {MathGeneratorTest::text, MathGeneratorTest::text}},
};

// The typed-answer reference that each trigonometry statement is expected to end with.
const std::string reference = "\n\n[[✧ math-input-0 ]]";

// Row i must match SpecialAngles::angles[i]. This table therefore also pins the 17 angles and
// their order, as well as each angle's radians, sine and cosine texts.
TEST(SpecialAngles, RadiansSineAndCosineOfEveryAngle) {
    struct Row {
        std::int64_t degrees;
        std::string radians, sine, cosine;
    };
    const std::vector<Row> rows = {
        {0, "0", "0", "1"},
        {30, "\\frac{\\pi}{6}", "\\frac{1}{2}", "\\frac{\\sqrt{3}}{2}"},
        {45, "\\frac{\\pi}{4}", "\\frac{\\sqrt{2}}{2}", "\\frac{\\sqrt{2}}{2}"},
        {60, "\\frac{\\pi}{3}", "\\frac{\\sqrt{3}}{2}", "\\frac{1}{2}"},
        {90, "\\frac{\\pi}{2}", "1", "0"},
        {120, "\\frac{2\\pi}{3}", "\\frac{\\sqrt{3}}{2}", "-\\frac{1}{2}"},
        {135, "\\frac{3\\pi}{4}", "\\frac{\\sqrt{2}}{2}", "-\\frac{\\sqrt{2}}{2}"},
        {150, "\\frac{5\\pi}{6}", "\\frac{1}{2}", "-\\frac{\\sqrt{3}}{2}"},
        {180, "\\pi", "0", "-1"},
        {210, "\\frac{7\\pi}{6}", "-\\frac{1}{2}", "-\\frac{\\sqrt{3}}{2}"},
        {225, "\\frac{5\\pi}{4}", "-\\frac{\\sqrt{2}}{2}", "-\\frac{\\sqrt{2}}{2}"},
        {240, "\\frac{4\\pi}{3}", "-\\frac{\\sqrt{3}}{2}", "-\\frac{1}{2}"},
        {270, "\\frac{3\\pi}{2}", "-1", "0"},
        {300, "\\frac{5\\pi}{3}", "-\\frac{\\sqrt{3}}{2}", "\\frac{1}{2}"},
        {315, "\\frac{7\\pi}{4}", "-\\frac{\\sqrt{2}}{2}", "\\frac{\\sqrt{2}}{2}"},
        {330, "\\frac{11\\pi}{6}", "-\\frac{1}{2}", "\\frac{\\sqrt{3}}{2}"},
        // sin 360° comes out just below zero in single precision; zero is still written "0".
        {360, "2\\pi", "0", "1"},
    };
    const auto& angles = *SpecialAngles::shared();
    ASSERT_EQ(rows.size(), SpecialAngles::angles.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(SpecialAngles::angles[i], row.degrees);
        EXPECT_EQ(radiansText(row.degrees), row.radians) << row.degrees;
        EXPECT_EQ(angles.sinText(row.degrees), row.sine) << row.degrees;
        EXPECT_EQ(angles.cosText(row.degrees), row.cosine) << row.degrees;
    }
    // Confirms the premise of the 360 row: the float sine is negative, so the expected "0" checks
    // that a value this close to zero is written without a sign.
    EXPECT_LT(std::sin(360.0f * trigonometryPi() / 180.0f), 0.0f);
    // Pins trigonometryPi() to one exact float bit pattern, so the float results checked in these
    // tests cannot drift.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(trigonometryPi()), 0x40490FDAu);
}

TEST(SpecialAngles, RadiansOfOtherAnglesAndNoTextOffTheTable) {
    // Angles off the table are written over 180 with a coefficient of 1 left out, while 540 comes
    // out as 3\pi. Sine and cosine texts exist only for table angles and are empty for any other
    // angle.
    EXPECT_EQ(radiansText(1), "\\frac{\\pi}{180}");
    EXPECT_EQ(radiansText(7), "\\frac{7\\pi}{180}");
    EXPECT_EQ(radiansText(359), "\\frac{359\\pi}{180}");
    EXPECT_EQ(radiansText(540), "3\\pi");
    EXPECT_EQ(SpecialAngles::shared()->sinText(10), "");
    EXPECT_EQ(SpecialAngles::shared()->cosText(100), "");
}

// Answers are judged by value. \pi/2 is about 1.5707963, so 1.5708, off by about 0.0000037,
// passes, while 1.57, off by about 0.0008, fails. Empty and unparseable input are refused.
TEST(TrigonometryAnswers, JudgedByValue) {
    auto right = Trigonometry::valueCheck("\\frac{\\pi}{2}");
    EXPECT_TRUE(right("\\frac{\\pi}{2}"));
    EXPECT_TRUE(right("1.5708"));
    EXPECT_TRUE(right("\\frac{1}{2}\\pi"));
    EXPECT_FALSE(right("1.57"));
    EXPECT_FALSE(right("\\frac{\\pi}{3}"));
    EXPECT_FALSE(right(""));
    EXPECT_FALSE(right("x"));
    auto sin45 = Trigonometry::valueCheck(SpecialAngles::shared()->sinText(45));
    EXPECT_TRUE(sin45("\\frac{\\sqrt{2}}{2}"));
    EXPECT_TRUE(sin45("\\frac{1}{\\sqrt{2}}"));
    EXPECT_FALSE(sin45("\\frac{\\sqrt{3}}{2}"));
    auto sin210 = Trigonometry::valueCheck(SpecialAngles::shared()->sinText(210));
    EXPECT_TRUE(sin210("-\\frac{1}{2}"));
    EXPECT_TRUE(sin210("-0.5"));
    EXPECT_FALSE(sin210("\\frac{1}{2}"));
    // "0" and "-0" both evaluate to zero, so both pass.
    auto zero = Trigonometry::valueCheck(SpecialAngles::shared()->sinText(360));
    EXPECT_TRUE(zero("0"));
    EXPECT_TRUE(zero("-0"));
    // An answer that cannot be evaluated accepts nothing.
    auto broken = Trigonometry::valueCheck("");
    EXPECT_FALSE(broken(""));
    EXPECT_FALSE(broken("0"));
}

// The same helper as in the number-theory tests: a fresh source from the script, and every
// scripted draw must be used.
template <typename G> auto generateWith(const G& generator, const ScriptedDraws& draws) {
    auto source = draws.source();
    GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(source));
    auto problem = generator.generateProblem();
    EXPECT_EQ(source->remaining(), 0u);
    return problem;
}

// Like the number-theory helper, but it also requires that the problem carries no explanation.
void expectTyped(const Problem& problem, const std::string& answer) {
    const auto* input = mathInput(problem);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->answer, answer);
    EXPECT_EQ(input->width, 160.0);
    EXPECT_TRUE(input->isCorrect(answer));
    EXPECT_EQ(problem.fontSize(), 20.0);
    EXPECT_EQ(problem.explanation(), nullptr);
}

// The defaults are 0..359 for every generator, any angle for the conversions, and sine for
// SinCosTg.
TEST(TrigonometryGenerators, PlainConstructorKeepsTheDefaults) {
    EXPECT_EQ(DegreesToRadiansGenerator().constraint().range, (ClosedRange{0, 359}));
    EXPECT_FALSE(DegreesToRadiansGenerator().constraint().onlySpecialAngles);
    EXPECT_EQ(RadiansToDegreesGenerator().constraint().range, (ClosedRange{0, 359}));
    EXPECT_FALSE(RadiansToDegreesGenerator().constraint().onlySpecialAngles);
    EXPECT_EQ(SinCosTgGenerator().constraint().range, (ClosedRange{0, 359}));
    EXPECT_EQ(SinCosTgGenerator().constraint().trigFunc, TrigFunc::sin);
}

// Without onlySpecialAngles, the angle is a draw below 360, and 7 gives \frac{7\pi}{180}. With it,
// the draw indexes the special angles in range, five for 0..90, so 4 gives 90 and 0 gives 0.
TEST(DegreesToRadiansGenerator, AnyAngleOrASpecialOne) {
    auto any = generateWith(DegreesToRadiansGenerator(), ScriptedDraws().below(360, 7));
    EXPECT_EQ(any.statement().content(), "Convert $7^{\\circ}$ to radians." + reference);
    expectTyped(any, "\\frac{7\\pi}{180}");

    DegreesToRadiansGenerator special([](auto& c) {
        c.range = {0, 90}, c.onlySpecialAngles = true;
    });
    auto right = generateWith(special, ScriptedDraws().below(5, 4)); // 0, 30, 45, 60, 90
    EXPECT_EQ(right.statement().content(), "Convert $90^{\\circ}$ to radians." + reference);
    expectTyped(right, "\\frac{\\pi}{2}");
    EXPECT_TRUE(mathInput(right)->isCorrect("1.5708"));
    EXPECT_FALSE(mathInput(right)->isCorrect("1.57"));
    auto zero = generateWith(special, ScriptedDraws().below(5, 0));
    expectTyped(zero, "0");
}

// Range 0..360 holds all 17 special angles: index 6 is 135, shown as \frac{3\pi}{4}, and index 16
// is 360, shown as 2\pi. The degree answer is compared as text, so "135.0" and " 135" are refused.
TEST(RadiansToDegreesGenerator, ExpectsTheDegreesExactly) {
    RadiansToDegreesGenerator generator([](auto& c) {
        c.range = {0, 360}, c.onlySpecialAngles = true;
    });
    auto problem = generateWith(generator, ScriptedDraws().below(17, 6));
    EXPECT_EQ(problem.degrees, 135);
    EXPECT_EQ(problem.statement().content(), "Convert $\\frac{3\\pi}{4}$ to degrees." + reference);
    expectTyped(problem, "135");
    EXPECT_FALSE(mathInput(problem)->isCorrect("135.0"));
    EXPECT_FALSE(mathInput(problem)->isCorrect(" 135"));
    auto full = generateWith(generator, ScriptedDraws().below(17, 16));
    EXPECT_EQ(full.statement().content(), "Convert $2\\pi$ to degrees." + reference);
    expectTyped(full, "360");
}

// The first draw indexes the special angles, where 9 gives 210. The second picks the display: 0
// for degrees, 1 for radians, here \frac{7\pi}{6}. At 360 the sine is written "0".
TEST(SinCosTgGenerator, ShowsTheAngleInDegreesOrRadians) {
    SinCosTgGenerator sine([](auto& c) { c.range = {0, 360}; });
    auto degrees = generateWith(sine, ScriptedDraws().below(17, 9).below(2, 0));
    EXPECT_EQ(degrees.statement().content(), "What is $\\sin(210^{\\circ})$?" + reference);
    expectTyped(degrees, "-\\frac{1}{2}");

    SinCosTgGenerator cosine([](auto& c) { c.range = {0, 360}, c.trigFunc = TrigFunc::cos; });
    auto radians = generateWith(cosine, ScriptedDraws().below(17, 9).below(2, 1));
    EXPECT_EQ(radians.statement().content(), "What is $\\cos(\\frac{7\\pi}{6})$?" + reference);
    expectTyped(radians, "-\\frac{\\sqrt{3}}{2}");

    auto full = generateWith(sine, ScriptedDraws().below(17, 16).below(2, 0));
    EXPECT_EQ(full.statement().content(), "What is $\\sin(360^{\\circ})$?" + reference);
    expectTyped(full, "0");
}

// SinCosTg dies even without onlySpecialAngles when no table angle lies in range; 1..29 falls
// between 0 and 30. The conversion dies with the flag set for 91..119, which falls between 90 and
// 120. The message names both bounds.
TEST(TrigonometryGeneratorsDeathTest, ARangeWithoutSpecialAnglesIsFatal) {
    SinCosTgGenerator generator([](auto& c) { c.range = {1, 29}; });
    EXPECT_DEATH(generator.generate(), "No special angle between 1 and 29");
    DegreesToRadiansGenerator degrees([](auto& c) {
        c.range = {91, 119}, c.onlySpecialAngles = true;
    });
    EXPECT_DEATH(degrees.generate(), "No special angle between 91 and 119");
}

// Seeded like the number-theory fixture. value() parses a LaTeX answer, evaluates it in float and
// flags any parse error.
class TrigonometryProperties : public testing::Test {
protected:
    GeneratorRandomScope scope{std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(20240613))};

    static float value(const std::string& latex) {
        Numerics::Expression expression(Numerics::fromLatex, latex);
        float v = expression.evaluate();
        EXPECT_FALSE(expression.error()) << latex;
        return v;
    }
};

// Covers both modes and three ranges, with 100 draws each. The degree count is recovered from the
// radians answer by rounding: \frac{7\pi}{180} is about 0.12217, which rounds back to 7, and the
// text for 8 degrees must then be refused. Degree problems must show their angle's radians text
// between dollar signs.
TEST_F(TrigonometryProperties, ConversionsAcceptTheirAnswersOnly) {
    for (bool special : {false, true}) {
        for (auto range : {ClosedRange{0, 90}, ClosedRange{0, 180}, ClosedRange{0, 360}}) {
            auto configure = [&](auto& c) { c.range = range, c.onlySpecialAngles = special; };
            DegreesToRadiansGenerator toRadians(configure);
            RadiansToDegreesGenerator toDegrees(configure);
            for (int i = 0; i < 100; ++i) {
                auto r = toRadians.generateProblem();
                const auto* input = mathInput(r);
                ASSERT_NE(input, nullptr);
                const float radians = value(input->answer);
                EXPECT_TRUE(input->isCorrect(input->answer));
                // The answer is the angle's value, and the next whole degree is refused.
                const float degrees = std::round(radians * 180.0f / 3.1415927f);
                EXPECT_TRUE(range.contains(static_cast<std::int64_t>(degrees)));
                EXPECT_NEAR(radians, degrees * 3.1415927f / 180.0f, 1e-5f);
                EXPECT_FALSE(input->isCorrect(radiansText(static_cast<std::int64_t>(degrees) + 1)));

                auto d = toDegrees.generateProblem();
                ASSERT_TRUE(range.contains(d.degrees));
                if (special) {
                    EXPECT_NE(std::find(SpecialAngles::angles.begin(), SpecialAngles::angles.end(),
                                        d.degrees),
                              SpecialAngles::angles.end());
                }
                expectTyped(d, std::to_string(d.degrees));
                EXPECT_NE(d.statement().content().find("$" + radiansText(d.degrees) + "$"),
                          std::string::npos);
            }
        }
    }
}

// Covers sine and cosine over three ranges, with 200 draws each. The angle is found back in the
// statement, and its value is compared with double-precision sin or cos to within 1e-5. Both
// display modes must appear.
TEST_F(TrigonometryProperties, SinesAndCosinesHoldTheTrueValue) {
    for (auto trigFunc : {TrigFunc::sin, TrigFunc::cos}) {
        for (auto range : {ClosedRange{0, 90}, ClosedRange{0, 180}, ClosedRange{0, 360}}) {
            SinCosTgGenerator generator([&](auto& c) { c.range = range, c.trigFunc = trigFunc; });
            std::set<bool> inDegrees;
            for (int i = 0; i < 200; ++i) {
                auto p = generator.generateProblem();
                const auto* input = mathInput(p);
                ASSERT_NE(input, nullptr);
                EXPECT_TRUE(input->isCorrect(input->answer));
                EXPECT_NE(input->answer, "-0");
                const std::string& content = p.statement().content();
                inDegrees.insert(content.find("^{\\circ}") != std::string::npos);
                // Find the angle back from the statement and compare with the true value.
                bool found = false;
                for (std::int64_t a : SpecialAngles::angles) {
                    // The parentheses keep one angle's text from matching inside another's; for
                    // example, (0^{\circ}) is not found within (30^{\circ}).
                    std::string shown = "(" + std::to_string(a) + "^{\\circ})";
                    std::string asRadians = "(" + radiansText(a) + ")";
                    if (content.find(shown) == std::string::npos &&
                        content.find(asRadians) == std::string::npos)
                        continue;
                    found = true;
                    EXPECT_TRUE(range.contains(a));
                    double x = static_cast<double>(a) * M_PI / 180.0;
                    double expected = trigFunc == TrigFunc::sin ? std::sin(x) : std::cos(x);
                    EXPECT_NEAR(value(input->answer), expected, 1e-5) << content;
                    // std::to_string writes six decimals, so this offers a value 0.01 off the true
                    // one and expects it to be refused.
                    EXPECT_FALSE(input->isCorrect(std::to_string(expected + 0.01)));
                    break;
                }
                EXPECT_TRUE(found) << content;
                // "What is " is 8 characters long, so the function's LaTeX must start right after
                // it.
                EXPECT_EQ(content.find(trigFunc == TrigFunc::sin ? "$\\sin(" : "$\\cos("), 8u)
                    << content;
            }
            EXPECT_EQ(inDegrees.size(), 2u);
        }
    }
}

} // namespace
