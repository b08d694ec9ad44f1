/*
 * Fills the decimal subject with rounding, comparison, addition, subtraction and conversions
 * between fractions and decimals. Helpers wrap each generator with only the constraint fields that
 * differ. The addition and subtraction chapters share one template that adds the same five
 * variations under whatever chapter name and generator type it is given.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/CatalogSupport.h"

#include "MathGenerator/DecimalAddGenerator.h"
#include "MathGenerator/DecimalCompareGenerator.h"
#include "MathGenerator/DecimalFromFractionGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/DecimalSubtractGenerator.h"
#include "MathGenerator/DecimalToFractionGenerator.h"

#include <optional>
#include <string>

namespace Velquor {

using namespace MathGenerator;
using namespace CatalogSupport;

namespace {

// precisionRange is pinned to one value, so each variation rounds to a single place. As the titles
// pair them, negative precision counts decimal places (-1 for tenths) and positive precision
// powers of ten (1 for tens). The range is overwritten only when one is given.
GeneratorPtr rounding(std::int64_t precision, std::int64_t maxDecimals,
                      std::optional<Numerics::ClosedRange> range = std::nullopt) {
    return make<DecimalRoundingGenerator>([=](DecimalRoundingConstraint& c) {
        c.precisionRange = {precision, precision};
        c.maxDecimals = maxDecimals;
        if (range)
            c.range = *range;
    });
}

GeneratorPtr compare(std::int64_t maxDecimals, Numerics::ClosedRange range) {
    return make<DecimalCompareGenerator>([=](DecimalCompareConstraint& c) {
        c.maxDecimals = maxDecimals;
        c.range = range;
    });
}

// G's Constraint must have range and decimalsRange; both DecimalAddGenerator and
// DecimalSubtractGenerator are used here.
template <class G>
GeneratorPtr sumOrDifference(Numerics::ClosedRange range, Numerics::ClosedRange decimals) {
    return make<G>([=](typename G::Constraint& c) {
        c.range = range;
        c.decimalsRange = decimals;
    });
}

// G's Constraint must have range and maxDecimals; it serves both conversion directions.
template <class G> GeneratorPtr conversion(Numerics::ClosedRange range, std::int64_t maxDecimals) {
    return make<G>([=](typename G::Constraint& c) {
        c.range = range;
        c.maxDecimals = maxDecimals;
    });
}

// Each call appends five variations to the given chapter; chapters built from it differ only in G.
template <class G>
void fillSumOrDifference(Common::DecimalVariations& s, const std::string& chapter) {
    // decimalsRange {1, 1} fixes exactly one decimal place, while {0, 3} allows anything from none
    // to three.
    s.addProblem(chapter, "up to 100, one decimal place", sumOrDifference<G>({0, 100}, {1, 1}));
    s.addProblem(chapter, "up to 100, two decimal places", sumOrDifference<G>({0, 100}, {2, 2}));
    s.addProblem(chapter, "up to 100, 3 decimal places", sumOrDifference<G>({0, 100}, {3, 3}));
    s.addProblem(chapter, "up to 100, up to 3 decimal places",
                 sumOrDifference<G>({0, 100}, {0, 3}));
    s.addProblem(chapter, "up to 1000, up to 3 decimal places",
                 sumOrDifference<G>({0, 1000}, {0, 3}));
}

} // namespace

void fillDecimal(Common::DecimalVariations& s) {
    s.addProblem("Rounding", "to integer", rounding(0, 4));
    s.addProblem("Rounding", "to nearest tenth", rounding(-1, 5));
    // Rounding to tens, hundreds and thousands sets an explicit value range and only two decimals,
    // while the decimal-place roundings keep the default range.
    s.addProblem("Rounding", "to nearest ten", rounding(1, 2, Numerics::ClosedRange{0, 10000}));
    s.addProblem("Rounding", "to nearest hundredth", rounding(-2, 5));
    s.addProblem("Rounding", "to nearest hundred", rounding(2, 2, Numerics::ClosedRange{0, 10000}));
    s.addProblem("Rounding", "to nearest thousandth", rounding(-3, 6));
    s.addProblem("Rounding", "to nearest thousand",
                 rounding(3, 2, Numerics::ClosedRange{0, 100000}));

    // The chapter is spelt this way in the keys of stored progress, so it stays.
    s.addProblem("Comparision", "up to 1, two decimal places", compare(2, {0, 0}));
    // The chapter string must match the line above exactly, because the chapter is part of each
    // variation's key.
    s.addProblem("Comparision", "up to 10, three decimal places", compare(3, {0, 10}));

    // Calling addition first puts the Addition chapter before Subtraction.
    fillSumOrDifference<DecimalAddGenerator>(s, "Addition");
    fillSumOrDifference<DecimalSubtractGenerator>(s, "Subtraction");

    s.addProblem("From fraction to decimal", "up to 10, one decimal place",
                 conversion<DecimalFromFractionGenerator>({0, 10}, 1));
    // Decimal to fraction gets a second variation with up to two decimal places; the other
    // direction has only one.
    s.addProblem("From decimal to fraction", "up to 10, one decimal place",
                 conversion<DecimalToFractionGenerator>({0, 10}, 1));
    s.addProblem("From decimal to fraction", "up to 10, up to 2 decimal places",
                 conversion<DecimalToFractionGenerator>({0, 10}, 2));
}

} // namespace Velquor
