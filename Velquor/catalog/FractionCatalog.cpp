/*
 * Fills the fraction subject: a visual introduction, a chapter of picture problems, then simplify,
 * comparison, addition, subtraction, multiplication and division. addVideo puts video lessons
 * ahead of the problems they introduce. Helpers set only the constraint fields a variation
 * changes, and optional arguments left empty keep the generator's default. That way one helper
 * serves variations that differ in whether they override a field.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/CatalogSupport.h"

#include "MathGenerator/FractionAddGenerator.h"
#include "MathGenerator/FractionCompareGenerator.h"
#include "MathGenerator/FractionDivideGenerator.h"
#include "MathGenerator/FractionMultiplyGenerator.h"
#include "MathGenerator/FractionPictureCompareGenerator.h"
#include "MathGenerator/FractionPictureNumberLineGenerator.h"
#include "MathGenerator/FractionPicturePizzaGenerator.h"
#include "MathGenerator/FractionPictureReadGenerator.h"
#include "MathGenerator/FractionPictureShadeGenerator.h"
#include "MathGenerator/FractionSimplifyGenerator.h"
#include "MathGenerator/FractionSubtractGenerator.h"

#include <optional>
#include <string>

namespace Velquor {

using namespace MathGenerator;
using namespace CatalogSupport;

namespace {

using Numerics::FractionType;

GeneratorPtr simplify(std::int64_t max, std::optional<std::int64_t> maxFactor = std::nullopt,
                      std::optional<FractionType> type = std::nullopt) {
    // maxFactor and type are written only when given: simplify(50) changes max alone, while
    // simplify(20, 5) also sets maxFactor to 5.
    return make<FractionSimplifyGenerator>([=](FractionSimplifyConstraint& c) {
        c.max = max;
        if (maxFactor)
            c.maxFactor = *maxFactor;
        if (type)
            c.type = *type;
    });
}

GeneratorPtr compare(Numerics::ClosedRange range, std::optional<FractionType> type,
                     std::optional<FractionsRelation> relation) {
    // type and relation are optional but positional, so a caller passes std::nullopt, or the
    // defaultType name, to skip one.
    return make<FractionCompareGenerator>([=](FractionCompareConstraint& c) {
        c.range = range;
        if (type)
            c.type = *type;
        if (relation)
            c.relation = *relation;
    });
}

template <class G>
GeneratorPtr sumOrDifference(bool commonDenominators, Numerics::ClosedRange range) {
    // Shared by FractionAddGenerator and FractionSubtractGenerator; G's Constraint must have
    // commonDenominators and range.
    return make<G>([=](typename G::Constraint& c) {
        c.commonDenominators = commonDenominators;
        c.range = range;
    });
}

GeneratorPtr numberLine(std::int64_t rangeMax, Numerics::ClosedRange denominators) {
    // rangeMax sets where the line ends and denominators the allowed range: numberLine(2, {2, 6})
    // is the "0 to 2" line with denominators 2 to 6.
    return make<FractionPictureNumberLineGenerator>([=](FractionPictureNumberLineConstraint& c) {
        c.rangeMax = rangeMax;
        c.denominators = denominators;
    });
}

// The chapter of pictures: a chocolate bar, pizzas and a number line that a child taps, drags
// and reads before fractions are written as numbers only.
void addPictures(Common::FractionVariations& s) {
    const std::string chapter = "Pictures";
    // The shade, read, pizza and picture-compare generators keep every default; only the number
    // line is configured.
    s.addProblem(chapter, "shade the fraction", make<FractionPictureShadeGenerator>());
    s.addProblem(chapter, "which fraction is shaded", make<FractionPictureReadGenerator>());
    s.addProblem(chapter, "pizza slices", make<FractionPicturePizzaGenerator>());
    s.addProblem(chapter, "on the number line, 0 to 1", numberLine(1, {2, 8}));
    s.addProblem(chapter, "on the number line, 0 to 2", numberLine(2, {2, 6}));
    s.addProblem(chapter, "compare with pictures", make<FractionPictureCompareGenerator>());
    // The mix uses the 0 to 2 number line, not the 0 to 1 one.
    s.addProblem(chapter, "mix",
                 mix({make<FractionPictureShadeGenerator>(), make<FractionPictureReadGenerator>(),
                      make<FractionPicturePizzaGenerator>(), numberLine(2, {2, 6}),
                      make<FractionPictureCompareGenerator>()}));
}

template <class G> GeneratorPtr withRange(Numerics::ClosedRange range) {
    // Only the range is set. Multiplication ranges start at 2 and division ranges at 1.
    return make<G>([=](typename G::Constraint& c) { c.range = range; });
}

} // namespace

void fillFraction(Common::FractionVariations& s) {
    // The subjects screen opens this chapter as the visual introduction to fractions.
    s.addProblem("Learn Visually", "", make<FractionSimplifyGenerator>());

    // Pictures come right after the visual introduction and before the chapters written in
    // numbers.
    addPictures(s);

    // The video is appended before the problems, so it comes first in its chapter.
    addVideo(s, "Simplify", "simplifying fractions");
    s.addProblem("Simplify", "up to 20", simplify(20, 5));
    s.addProblem("Simplify", "up to 50", simplify(50));
    s.addProblem("Simplify", "up to 50, improper",
                 simplify(50, std::nullopt, FractionType::improper));
    s.addProblem("Simplify", "up to 100", simplify(100));
    s.addProblem("Simplify", "up to 100, improper",
                 simplify(100, std::nullopt, FractionType::improper));
    // maxFactor grows with the larger ranges: 5 at 20, 30 at 500, 100 at 1000. The 50 and 100
    // variations keep the default.
    s.addProblem("Simplify", "up to 500", simplify(500, 30));
    s.addProblem("Simplify", "up to 1000", simplify(1000, 100));

    const auto defaultType = std::nullopt; // the type stays at its default
    const auto improper = FractionType::improper;
    const auto commonDenominator = FractionsRelation::commonDenominator;
    const auto commonNumerator = FractionsRelation::commonNumerator;
    // Comparison has two videos, each followed by its own variations: like fractions with a fixed
    // relation first, then unlike fractions where relation stays at its default.
    addVideo(s, "Comparison", "comparing like fractions");
    s.addProblem("Comparison", "with common denominators, up to 10",
                 compare({1, 10}, defaultType, commonDenominator));
    s.addProblem("Comparison", "with common numerators, up to 10",
                 compare({1, 10}, defaultType, commonNumerator));
    s.addProblem("Comparison", "improper, with common denominators, up to 10",
                 compare({1, 10}, improper, commonDenominator));
    s.addProblem("Comparison", "improper, with common numerators, up to 10",
                 compare({1, 10}, improper, commonNumerator));
    s.addProblem("Comparison", "with common denominators, up to 100",
                 compare({1, 100}, defaultType, commonDenominator));
    s.addProblem("Comparison", "with common numerators, up to 1000",
                 compare({1, 1000}, defaultType, commonNumerator));
    addVideo(s, "Comparison", "comparing unlike fractions");
    s.addProblem("Comparison", "up to 30", compare({1, 30}, defaultType, std::nullopt));
    s.addProblem("Comparison", "improper, up to 50", compare({1, 50}, improper, std::nullopt));
    s.addProblem("Comparison", "up to 100", compare({1, 100}, defaultType, std::nullopt));

    addVideo(s, "Addition", "adding like fractions");
    // Like-fraction variations pass true for commonDenominators. Every addition and subtraction
    // range starts at 2.
    s.addProblem("Addition", "with common denominators, up to 10",
                 sumOrDifference<FractionAddGenerator>(true, {2, 10}));
    s.addProblem("Addition", "with common denominators, up to 100",
                 sumOrDifference<FractionAddGenerator>(true, {2, 100}));
    addVideo(s, "Addition", "adding unlike fractions");
    s.addProblem("Addition", "up to 10", sumOrDifference<FractionAddGenerator>(false, {2, 10}));
    s.addProblem("Addition", "up to 100", sumOrDifference<FractionAddGenerator>(false, {2, 100}));

    addVideo(s, "Subtraction", "subtracting like fractions");
    s.addProblem("Subtraction", "with common denominators, up to 10",
                 sumOrDifference<FractionSubtractGenerator>(true, {2, 10}));
    s.addProblem("Subtraction", "with common denominators, up to 100",
                 sumOrDifference<FractionSubtractGenerator>(true, {2, 100}));
    addVideo(s, "Subtraction", "subtracting unlike fractions");
    s.addProblem("Subtraction", "up to 10",
                 sumOrDifference<FractionSubtractGenerator>(false, {2, 10}));
    s.addProblem("Subtraction", "up to 100",
                 sumOrDifference<FractionSubtractGenerator>(false, {2, 100}));

    // Multiplication and division each get one video followed by an up-to-10 and an up-to-100
    // variation.
    addVideo(s, "Multiplication", "multiplying fractions");
    s.addProblem("Multiplication", "up to 10", withRange<FractionMultiplyGenerator>({2, 10}));
    s.addProblem("Multiplication", "up to 100", withRange<FractionMultiplyGenerator>({2, 100}));

    addVideo(s, "Division", "dividing fractions");
    s.addProblem("Division", "up to 10", withRange<FractionDivideGenerator>({1, 10}));
    s.addProblem("Division", "up to 100", withRange<FractionDivideGenerator>({1, 100}));
}

} // namespace Velquor
