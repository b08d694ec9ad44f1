/*
 * Fills the early-math subject in seven chapters: counting, addition with objects, plain addition,
 * the addition table, number bonds, subtraction with objects and plain subtraction. fillEarlyMath
 * sets the order of the chapters, and each chapter function appends its variations in order. Local
 * helpers build the generators that recur with only their ranges changed, and one-off settings are
 * written inline. Each "mix" variation combines several generators through CatalogSupport::mix.
 * The plain addition and subtraction chapters use the same generators as the picture chapters,
 * with the objects string cleared.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/CatalogSupport.h"

#include "MathGenerator/AdditionNumFrameGenerator.h"
#include "MathGenerator/CountingChoiceGenerator.h"
#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EarlySubtractionGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/NewCountingGenerator.h"
#include "MathGenerator/OrderNumbersGenerator.h"
#include "MathGenerator/SubtractionNumFrameGenerator.h"

#include <string>

namespace Velquor {

using namespace MathGenerator;
using namespace CatalogSupport;

namespace {

using Frames = CountingNumFrameProblem::NumFrameLocation;
using Objects = CountingChoiceProblem::ObjectLocation;
using Unknown = EarlyAdditionProblem::Unknown;

// Counting rises from up to 5 to up to 20. Each of the three "mix" entries combines frames,
// objects and ordering, and all but the last also add matching.
void fillCounting(Common::EarlyMathVariations& s) {
    const std::string chapter = "Counting";
    s.addProblem(chapter, "five frame, up to 5",
                 make<CountingNumFrameGenerator>([](CountingNumFrameConstraint& c) {
                     // Starting at 1 leaves out 0; the "includes 0" variations below start their
                     // ranges at 0.
                     c.range = {1, 5};
                     // Two choices here, against four in every later counting variation that sets
                     // choices.
                     c.choices = 2;
                     c.numFrames = 5;
                     c.numFrameLocations = {Frames::statement};
                 }));
    s.addProblem(chapter, "choices, up to 5",
                 make<CountingChoiceGenerator>([](CountingChoiceConstraint& c) {
                     c.range = {1, 5};
                     c.choices = 2;
                 }));
    s.addProblem(chapter, "counting, up to 5",
                 make<NewCountingGenerator>([](NewCountingConstraint& c) {
                     c.min = 1;
                     c.max = 5;
                 }));
    s.addProblem(chapter, "sorting, consecutive, up to 5",
                 make<OrderNumbersGenerator>([](OrderNumbersConstraint& c) {
                     c.range = {1, 5};
                     c.countRange = {2, 4};
                     // The only ordering variation with consecutive set to true; every mix sets it
                     // to false.
                     c.consecutive = true;
                 }));
    s.addProblem(chapter, "matching, up to 5, includes 0",
                 make<MatchNumbersGenerator>([](MatchNumbersConstraint& c) {
                     c.range = {0, 5};
                     c.countRange = {2, 4};
                 }));
    s.addProblem(chapter, "mix, up to 5, includes 0",
                 mix({make<CountingNumFrameGenerator>([](CountingNumFrameConstraint& c) {
                          // Every member of this mix uses {0, 5}, so 0 can come up whichever
                          // generator is drawn.
                          c.range = {0, 5};
                          c.choices = 4;
                          c.numFrames = 5;
                          c.numFrameLocations = {Frames::choices, Frames::statement};
                      }),
                      make<CountingChoiceGenerator>([](CountingChoiceConstraint& c) {
                          c.range = {0, 5};
                          c.choices = 4;
                          c.objectLocations = {Objects::choices, Objects::statement};
                      }),
                      make<OrderNumbersGenerator>([](OrderNumbersConstraint& c) {
                          c.range = {0, 5};
                          c.countRange = {2, 4};
                          c.consecutive = false;
                      }),
                      make<MatchNumbersGenerator>([](MatchNumbersConstraint& c) {
                          c.range = {0, 5};
                          c.countRange = {2, 4};
                      })}));
    // numFrames follows the top of the range: 5 for up to 5, 10 for up to 10, 20 for up to 20.
    s.addProblem(chapter, "ten frame, up to 10",
                 make<CountingNumFrameGenerator>([](CountingNumFrameConstraint& c) {
                     c.range = {0, 10};
                     c.choices = 4;
                     c.numFrames = 10;
                     c.numFrameLocations = {Frames::choices, Frames::statement};
                 }));
    s.addProblem(chapter, "mix, up to 10",
                 mix({make<CountingNumFrameGenerator>([](CountingNumFrameConstraint& c) {
                          c.range = {0, 10};
                          c.choices = 4;
                          c.numFrames = 10;
                          c.numFrameLocations = {Frames::choices, Frames::statement};
                      }),
                      make<CountingChoiceGenerator>([](CountingChoiceConstraint& c) {
                          c.range = {0, 10};
                          c.choices = 4;
                          c.objectLocations = {Objects::statement};
                      }),
                      make<OrderNumbersGenerator>([](OrderNumbersConstraint& c) {
                          c.range = {0, 10};
                          c.countRange = {2, 4};
                          c.consecutive = false;
                      }),
                      make<MatchNumbersGenerator>([](MatchNumbersConstraint& c) {
                          c.range = {0, 10};
                          // countRange {3, 3} fixes the count at three, and leftSorted is cleared
                          // here while the up-to-5 matching keeps its default.
                          c.countRange = {3, 3};
                          c.consecutive = false;
                          c.leftSorted = false;
                      })}));
    s.addProblem(chapter, "mix, up to 20",
                 mix({make<CountingNumFrameGenerator>([](CountingNumFrameConstraint& c) {
                          c.range = {0, 20};
                          c.choices = 4;
                          c.numFrames = 20;
                          c.numFrameLocations = {Frames::statement};
                      }),
                      make<CountingChoiceGenerator>([](CountingChoiceConstraint& c) {
                          c.range = {0, 20};
                          c.choices = 4;
                          c.objectLocations = {Objects::choices, Objects::statement};
                      }),
                      make<OrderNumbersGenerator>([](OrderNumbersConstraint& c) {
                          c.range = {0, 20};
                          // The up-to-20 ordering allows up to five numbers, one more than the
                          // smaller ranges.
                          c.countRange = {2, 5};
                          c.consecutive = false;
                      })}));
}

// Sets the three ranges and leaves objects untouched, so the default pictures stay; plainAddition
// differs only by clearing them.
GeneratorPtr earlyAddition(Numerics::ClosedRange lhs, Numerics::ClosedRange rhs,
                           Numerics::ClosedRange sum) {
    return make<EarlyAdditionGenerator>([=](EarlyAdditionConstraint& c) {
        c.lhsRange = lhs;
        c.rhsRange = rhs;
        c.sumRange = sum;
    });
}

// The frame count is a separate argument so it can match the range, e.g. 10 frames for sums up to
// 10 and 20 for sums up to 20.
GeneratorPtr additionNumFrame(Numerics::ClosedRange lhs, Numerics::ClosedRange rhs,
                              Numerics::ClosedRange sum, std::int64_t numFrames) {
    return make<AdditionNumFrameGenerator>([=](AdditionNumFrameConstraint& c) {
        c.lhsRange = lhs;
        c.rhsRange = rhs;
        c.sumRange = sum;
        c.numFrames = numFrames;
    });
}

// Single-addend variations pin rhsRange to one number and shift the sum range by it: adding 3 to
// 0..5 gives sumRange {3, 8}, adding 4 gives {4, 9}, adding 5 gives {5, 10}.
void fillAdditionWithObjects(Common::EarlyMathVariations& s) {
    const std::string chapter = "Addition with objects";
    s.addProblem(chapter, "objects, adding 1 within 5",
                 make<EarlyAdditionGenerator>([](EarlyAdditionConstraint& c) {
                     c.lhsRange = {1, 5};
                     c.rhsRange = {1, 1};
                     c.sumRange = {1, 5};
                     // Only the inline variations set addendSwapProbability; the helper-built ones
                     // in this chapter keep the default.
                     c.addendSwapProbability = 0.5;
                 }));
    s.addProblem(chapter, "five frame, adding 2 within 5",
                 make<AdditionNumFrameGenerator>([](AdditionNumFrameConstraint& c) {
                     c.lhsRange = {0, 5};
                     c.rhsRange = {2, 2};
                     // With lhs 0 to 5 and rhs fixed at 2, the addends alone reach 7; sumRange
                     // asks for at most 5.
                     c.sumRange = {1, 5};
                     c.numFrames = 5;
                     c.addendSwapProbability = 0.5;
                 }));
    s.addProblem(chapter, "five frame, adding within 5",
                 additionNumFrame({0, 5}, {0, 5}, {0, 5}, 5));
    s.addProblem(chapter, "objects, adding 3 with up to 5",
                 make<EarlyAdditionGenerator>([](EarlyAdditionConstraint& c) {
                     c.lhsRange = {0, 5};
                     c.rhsRange = {3, 3};
                     c.sumRange = {3, 8};
                     c.addendSwapProbability = 0.5;
                 }));
    s.addProblem(chapter, "ten frame, adding 4 with up to 5",
                 make<AdditionNumFrameGenerator>([](AdditionNumFrameConstraint& c) {
                     c.lhsRange = {0, 5};
                     c.rhsRange = {4, 4};
                     c.sumRange = {4, 9};
                     c.numFrames = 10;
                     c.addendSwapProbability = 0.5;
                 }));
    s.addProblem(chapter, "objects, adding 5 with up to 5",
                 make<EarlyAdditionGenerator>([](EarlyAdditionConstraint& c) {
                     c.lhsRange = {0, 5};
                     c.rhsRange = {5, 5};
                     c.sumRange = {5, 10};
                     c.addendSwapProbability = 0.5;
                 }));
    // Both addends go up to 5, so sums can reach 10, and the frame version uses 10 frames to hold
    // them.
    s.addProblem(chapter, "mix, adding up to 5",
                 mix({earlyAddition({0, 5}, {0, 5}, {0, 10}),
                      additionNumFrame({0, 5}, {0, 5}, {0, 10}, 10)}));
    s.addProblem(chapter, "mix, adding within 10",
                 mix({earlyAddition({0, 10}, {0, 10}, {0, 10}),
                      additionNumFrame({0, 10}, {0, 10}, {0, 10}, 10)}));
    // For sums up to 20 the frame generator uses 20 frames, and it is listed before the objects
    // generator.
    s.addProblem(chapter, "mix, adding within 20",
                 mix({additionNumFrame({0, 20}, {0, 20}, {0, 20}, 20),
                      earlyAddition({0, 20}, {0, 20}, {0, 20})}));
}

// An addition of numbers alone, without pictures.
GeneratorPtr plainAddition(Numerics::ClosedRange lhs, Numerics::ClosedRange rhs,
                           Numerics::ClosedRange sum) {
    return make<EarlyAdditionGenerator>([=](EarlyAdditionConstraint& c) {
        c.lhsRange = lhs;
        c.rhsRange = rhs;
        c.sumRange = sum;
        // Clearing objects is the only difference from earlyAddition.
        c.objects = "";
    });
}

// "within" titles cap the sum at the addend limit, while "up to" titles allow double it: addends
// in {0, 5} with sums to 5 against sums to 10.
void fillAddition(Common::EarlyMathVariations& s) {
    const std::string chapter = "Addition";
    s.addProblem(chapter, "adds within 5", plainAddition({0, 5}, {0, 5}, {0, 5}));
    s.addProblem(chapter, "up to 5", plainAddition({0, 5}, {0, 5}, {0, 10}));
    s.addProblem(chapter, "adds within 10", plainAddition({0, 10}, {0, 10}, {0, 10}));
    s.addProblem(chapter, "up to 10", plainAddition({0, 10}, {0, 10}, {0, 20}));
    s.addProblem(chapter, "adds within 20", plainAddition({0, 20}, {0, 20}, {0, 20}));
}

void fillAdditionTable(Common::EarlyMathVariations& s) {
    // Adds ten variations, "add by 1" to "add by 10", each pinning rhs to n with lhs from 0 to 10.
    // The largest sum is 10 + 10 = 20, so sumRange {0, 20} covers every pair.
    for (std::int64_t n = 1; n <= 10; ++n) {
        s.addProblem("Addition Table", "add by " + std::to_string(n),
                     make<EarlyAdditionGenerator>([n](EarlyAdditionConstraint& c) {
                         c.lhsRange = {0, 10};
                         c.rhsRange = {n, n};
                         c.sumRange = {0, 20};
                         c.objects = "";
                         c.isAdditionTable = true;
                         c.addendSwapProbability = 0.5;
                     }));
    }
}

// a + b = sum with a or b missing.
GeneratorPtr bond(Numerics::ClosedRange addends, std::int64_t sum, bool withObjects) {
    // Both addends share one range and the sum is pinned to a single value, e.g. bond({0, 10}, 10,
    // true) asks for addends from 0 to 10 that make exactly 10.
    return make<EarlyAdditionGenerator>([=](EarlyAdditionConstraint& c) {
        c.lhsRange = addends;
        c.rhsRange = addends;
        c.sumRange = {sum, sum};
        c.unknowns = {Unknown::a, Unknown::b};
        // withObjects true keeps the default objects; false clears them, as plainAddition does.
        if (!withObjects)
            c.objects = "";
    });
}

void fillNumberBonds(Common::EarlyMathVariations& s) {
    const std::string chapter = "Number bonds";
    // "without 0" differs from the next variation only by the addend range starting at 1.
    s.addProblem(chapter, "bonds to 5, with objects, without 0", bond({1, 5}, 5, true));
    s.addProblem(chapter, "bonds to 5, with objects", bond({0, 5}, 5, true));
    s.addProblem(chapter, "bonds to 5", bond({0, 5}, 5, false));
    s.addProblem(chapter, "bonds to 10, with objects", bond({0, 10}, 10, true));
    s.addProblem(chapter, "bonds to 10", bond({0, 10}, 10, false));
    s.addProblem(chapter, "bonds to 20", bond({0, 20}, 20, false));
}

GeneratorPtr subtractionNumFrame(Numerics::ClosedRange lhs, Numerics::ClosedRange rhs,
                                 Numerics::ClosedRange sum, std::int64_t numFrames) {
    // The ranges go to the constraint as given. In the table the first range is pinned to the
    // amount subtracted, e.g. {2, 2} for "subtracting 2".
    return make<SubtractionNumFrameGenerator>([=](SubtractionNumFrameConstraint& c) {
        c.lhsRange = lhs;
        c.rhsRange = rhs;
        c.sumRange = sum;
        c.numFrames = numFrames;
    });
}

GeneratorPtr earlySubtraction(Numerics::ClosedRange range, Numerics::ClosedRange sum,
                              bool withObjects) {
    // withObjects false clears the objects, the same switch that bond uses.
    return make<EarlySubtractionGenerator>([=](EarlySubtractionConstraint& c) {
        c.range = range;
        c.sumRange = sum;
        if (!withObjects)
            c.objects = "";
    });
}

void fillSubtractionWithObjects(Common::EarlyMathVariations& s) {
    const std::string chapter = "Subtraction with objects";
    s.addProblem(chapter, "five frame, subtracting 1 within 5",
                 subtractionNumFrame({1, 1}, {1, 5}, {1, 5}, 5));
    s.addProblem(chapter, "five frame, subtracting 2 within 5",
                 subtractionNumFrame({2, 2}, {0, 5}, {0, 5}, 5));
    s.addProblem(chapter, "objects, subtracting within 5", earlySubtraction({0, 5}, {0, 5}, true));
    s.addProblem(chapter, "ten frame, subtracting 3 within 10",
                 subtractionNumFrame({3, 3}, {0, 10}, {0, 10}, 10));
    // The mix pairs a picture subtraction with a ten-frame one over the same 0 to 10 ranges.
    s.addProblem(chapter, "mix, within 10",
                 mix({earlySubtraction({0, 10}, {0, 10}, true),
                      subtractionNumFrame({0, 10}, {0, 10}, {0, 10}, 10)}));
}

void fillSubtraction(Common::EarlyMathVariations& s) {
    const std::string chapter = "Subtraction";
    // "within 5" starts both ranges at 1; "within 5, includes 0" differs only by starting at 0.
    s.addProblem(chapter, "within 5", earlySubtraction({1, 5}, {1, 5}, false));
    s.addProblem(chapter, "within 5, includes 0", earlySubtraction({0, 5}, {0, 5}, false));
    s.addProblem(chapter, "within 10", earlySubtraction({0, 10}, {0, 10}, false));
    s.addProblem(chapter, "within 20", earlySubtraction({0, 20}, {0, 20}, false));
}

} // namespace

void fillEarlyMath(Common::EarlyMathVariations& subject) {
    // The call order sets the chapter order; moving a call moves its chapter.
    fillCounting(subject);
    fillAdditionWithObjects(subject);
    fillAddition(subject);
    fillAdditionTable(subject);
    fillNumberBonds(subject);
    fillSubtractionWithObjects(subject);
    fillSubtraction(subject);
}

} // namespace Velquor
