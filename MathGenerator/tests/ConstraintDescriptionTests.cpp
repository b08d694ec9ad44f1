/*
 * Checks the one-line text describing a generator's constraint. It covers the defaults of nine
 * early-math generators, how special values are written, the format of lists and mixes, and the
 * fallback line for a generator type the description does not know.
 */
#include "MathGenerator/ConstraintDescription.h"

#include "MathGenerator/AdditionNumFrameGenerator.h"
#include "MathGenerator/CountingChoiceGenerator.h"
#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EarlySubtractionGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/MixProblemGenerator.h"
#include "MathGenerator/NewCountingGenerator.h"
#include "MathGenerator/OrderNumbersGenerator.h"
#include "MathGenerator/SinCosTgGenerator.h"
#include "MathGenerator/SubtractionNumFrameGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;

// The nine early-math generators made with the plain constructor keep the documented defaults
// (two of them have a plain constructor of their own, to split their pictures once).
TEST(ConstraintDescription, EarlyMathPlainConstructorsKeepTheDefaults) {
    const std::string objects = "\"🍎🚌🚂🍌🍏🚗⚽\"";
    // Each pair holds the described text first and the expected text second, compared in the loop
    // below.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {describeGenerator(CountingChoiceGenerator()),
         "CountingChoiceGenerator: range 0…10, choices 4, objects " + objects +
             ", objectLocations [choices]"},
        {describeGenerator(CountingNumFrameGenerator()),
         "CountingNumFrameGenerator: range 0…10, choices 4, numFrames 10, "
         "numFrameLocations [choices, statement]"},
        {describeGenerator(NewCountingGenerator()),
         "NewCountingGenerator: min 0, max 10, objects " + objects},
        {describeGenerator(OrderNumbersGenerator()),
         "OrderNumbersGenerator: range 1…10, countRange 3…5, consecutive false"},
        {describeGenerator(MatchNumbersGenerator()),
         "MatchNumbersGenerator: range 1…10, countRange 3…5, objects " + objects +
             ", consecutive false, leftSorted false"},
        {describeGenerator(EarlyAdditionGenerator()),
         "EarlyAdditionGenerator: lhsRange 0…10, rhsRange 0…10, sumRange 0…max/2, objects " +
             objects + ", unknowns [sum], isAdditionTable false, addendSwapProbability 0.0"},
        {describeGenerator(EarlySubtractionGenerator()),
         "EarlySubtractionGenerator: range 0…10, sumRange 0…max/2, objects " + objects},
        {describeGenerator(AdditionNumFrameGenerator()),
         "AdditionNumFrameGenerator: lhsRange 0…10, rhsRange 0…10, sumRange 0…max/2, "
         "numFrames 10, addendSwapProbability 0.0"},
        {describeGenerator(SubtractionNumFrameGenerator()),
         "SubtractionNumFrameGenerator: lhsRange 0…10, rhsRange 0…10, sumRange 0…max/2, "
         "numFrames 10"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

// How values are written: minus signs, the max/2 bound, probabilities with a point, empty
// texts, lists of cases and mixes.
TEST(ConstraintDescription, WritesValuesAsTheCurriculumTablesDo) {
    // Negative bounds use the "−" sign rather than an ASCII hyphen. Only the exact default upper
    // bound is written "max/2". One less than it (set below) is written in full.
    EXPECT_EQ(describe(DecimalRoundingConstraint{{-3, -1}, {-20, 4611686018427387903}, 0}),
              "precisionRange −3…−1, range −20…max/2, maxDecimals 0");
    EarlyAdditionConstraint bonds;
    bonds.sumRange = {5, 4611686018427387902};
    // An empty objects text is still written in quotes, as "".
    bonds.objects = "";
    bonds.unknowns = {EarlyAdditionProblem::Unknown::a, EarlyAdditionProblem::Unknown::b};
    bonds.addendSwapProbability = 0.5;
    EXPECT_EQ(describe(bonds), "lhsRange 0…10, rhsRange 0…10, sumRange 5…4611686018427387902, "
                               "objects \"\", unknowns [a, b], isAdditionTable false, "
                               "addendSwapProbability 0.5");
    CountingChoiceConstraint none;
    none.objectLocations.clear();
    // The text from the last comma on shows that a cleared list is written "[]".
    EXPECT_EQ(describe(none).substr(describe(none).rfind(',')), ", objectLocations []");

    // A mix names each member followed by its constraint in parentheses, with members separated by
    // "; ". Only the cos change shows up against the SinCosTg default range.
    const MixProblemGenerator mix({std::make_shared<const EvenOddGenerator>(),
                                   std::make_shared<const SinCosTgGenerator>(
                                       [](SinCosTgConstraint& c) { c.trigFunc = TrigFunc::cos; })});
    EXPECT_EQ(describeGenerator(mix), "mix of: EvenOddGenerator (range 0…9999); "
                                      "SinCosTgGenerator (range 0…359, trigFunc cos)");
}

// Has no constraint at all, and generate never runs; only typeName reaches the description.
struct UnknownGenerator final : ProblemGenerator {
    std::shared_ptr<const Problem> generate() const override { return nullptr; }
    std::string_view typeName() const override { return "UnknownGenerator"; }
};

// A generator the description does not know gives a line no table can hold by accident.
TEST(ConstraintDescription, UnknownGeneratorSaysSo) {
    EXPECT_EQ(describeGenerator(UnknownGenerator()), "UnknownGenerator: no description");
}

} // namespace
