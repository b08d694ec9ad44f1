/*
 * Registers the number theory problem sets and lesson videos into a NumberTheoryVariations
 * collection, in the order a learner meets them. Small helpers build each generator with make and
 * a configure lambda that sets only the named constraint fields, so every other field keeps the
 * generator's default. fillNumberTheory is the one entry point. It adds the divisibility chapter,
 * with videos placed among its exercises, then the even-odd, primality and three paired-number
 * chapters, and ends with prime factorization. The order of the addProblem and addVideo calls is
 * the order of the listing, so moving a call reorders what learners see.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/CatalogSupport.h"

#include "MathGenerator/DivisibilityGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/GCDGenerator.h"
#include "MathGenerator/LCMGenerator.h"
#include "MathGenerator/PrimalityGenerator.h"
#include "MathGenerator/PrimeFactorizationGenerator.h"
#include "MathGenerator/RelativePrimeGenerator.h"

#include <string>

namespace Velquor {

using namespace MathGenerator;
using namespace CatalogSupport;

namespace {

// Upper bound for the open-ended divisibility sets; the set for 10 also uses its negative as the
// lower bound.
constexpr std::int64_t hundredMillion = 100000000;

GeneratorPtr divisibility(Numerics::ClosedRange dividends, Numerics::ClosedRange divisors) {
    // The lambda captures both ranges by value, so the configure step still has them after this
    // function returns.
    return make<DivisibilityGenerator>([=](DivisibilityConstraint& c) {
        c.dividendRange = dividends;
        c.divisorRange = divisors;
    });
}

// The GCD, LCM and relative-prime generators share the shape of their constraint.
template <class G>
GeneratorPtr pairOfNumbers(Numerics::ClosedRange range, Numerics::ClosedRange common) {
    return make<G>([=](typename G::Constraint& c) {
        c.range = range;
        c.commonRange = common;
    });
}

// Adds the four difficulty steps of one paired-number chapter, widening the number range and the
// common range together, e.g. 1..30 with common 1..7. It is instantiated for GCD, LCM and relative
// primes, so the three chapters share identical titles.
template <class G>
void fillPairChapter(Common::NumberTheoryVariations& s, const std::string& chapter) {
    s.addProblem(chapter, "up to 10", pairOfNumbers<G>({1, 10}, {1, 3}));
    s.addProblem(chapter, "up to 30", pairOfNumbers<G>({1, 30}, {1, 7}));
    s.addProblem(chapter, "up to 60", pairOfNumbers<G>({1, 60}, {1, 15}));
    s.addProblem(chapter, "up to 200", pairOfNumbers<G>({1, 200}, {1, 30}));
}

// Builds a generator whose constraint differs from the defaults only in its range.
template <class G> GeneratorPtr withRange(Numerics::ClosedRange range) {
    return make<G>([=](typename G::Constraint& c) { c.range = range; });
}

void fillDivisibility(Common::NumberTheoryVariations& s) {
    // Each video is added just before the exercises it introduces, and the rule for 3 has a second
    // video, so this chapter holds ten videos and thirteen problem sets.
    const std::string chapter = "Divisibility";
    addVideo(s, chapter, "divisibility rule for 2");
    s.addProblem(chapter, "by 2, up to 10", divisibility({0, 10}, {2, 2}));
    s.addProblem(chapter, "by 2", divisibility({0, hundredMillion}, {2, 2}));
    addVideo(s, chapter, "divisibility rule for 3");
    addVideo(s, chapter, "divisibility by 3 proof");
    s.addProblem(chapter, "by 3, up to 100", divisibility({0, 100}, {3, 3}));
    s.addProblem(chapter, "by 3", divisibility({0, hundredMillion}, {3, 3}));
    addVideo(s, chapter, "divisibility rule for 4");
    s.addProblem(chapter, "by 4, up to 100", divisibility({0, 100}, {4, 4}));
    s.addProblem(chapter, "by 4", divisibility({0, hundredMillion}, {4, 4}));
    addVideo(s, chapter, "divisibility rule for 5");
    s.addProblem(chapter, "by 5", divisibility({0, hundredMillion}, {5, 5}));
    addVideo(s, chapter, "divisibility rule for 6");
    s.addProblem(chapter, "by 6", divisibility({0, hundredMillion}, {6, 6}));
    addVideo(s, chapter, "divisibility rule for 8");
    s.addProblem(chapter, "by 8", divisibility({0, hundredMillion}, {8, 8}));
    addVideo(s, chapter, "divisibility rule for 9");
    s.addProblem(chapter, "by 9", divisibility({0, hundredMillion}, {9, 9}));
    addVideo(s, chapter, "divisibility rule for 10");
    // Only the set for 10 also draws negative dividends, from -100000000 to 100000000.
    s.addProblem(chapter, "by 10", divisibility({-hundredMillion, hundredMillion}, {10, 10}));
    addVideo(s, chapter, "divisibility rule for 11");
    s.addProblem(chapter, "by 11", divisibility({0, hundredMillion}, {11, 11}));
    // The last set varies the divisor as well, from 1 to 11, over dividends from 0 to 10000.
    s.addProblem(chapter, "up to 11", divisibility({0, 10000}, {1, 11}));
}

} // namespace

void fillNumberTheory(Common::NumberTheoryVariations& s) {
    fillDivisibility(s);

    // Without a configure callback the range is the generator's own default.
    s.addProblem("Even or Odd", "positive numbers", make<EvenOddGenerator>());
    s.addProblem("Even or Odd", "positive and negative numbers",
                 withRange<EvenOddGenerator>({-9999, 9999}));

    s.addProblem("Primality", "up to 100", withRange<PrimalityGenerator>({1, 100}));
    s.addProblem("Primality", "up to 1000", withRange<PrimalityGenerator>({1, 1000}));

    fillPairChapter<GCDGenerator>(s, "Greatest Common Divisor");
    fillPairChapter<LCMGenerator>(s, "Least Common Multiple");
    fillPairChapter<RelativePrimeGenerator>(s, "Relative Prime");

    // Five sets whose titles are built from their maximum, e.g. 250 gives "up to 250" with range 2
    // to 250; the lower bound is 2 for every one.
    for (std::int64_t max : {20, 50, 100, 250, 1000}) {
        s.addProblem("Prime Factorization", "up to " + std::to_string(max),
                     withRange<PrimeFactorizationGenerator>({2, max}));
    }
}

} // namespace Velquor
