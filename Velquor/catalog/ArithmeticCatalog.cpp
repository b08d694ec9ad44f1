/*
 * Fills the arithmetic subject with addition, subtraction, multiplication, times-table and
 * division variations, in the order they are added. Local helpers build each generator through
 * CatalogSupport::make by setting a few constraint fields. Every call to fillArithmetic builds new
 * generators.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/CatalogSupport.h"

#include "MathGenerator/AdditionGenerator.h"
#include "MathGenerator/DivisionGenerator.h"
#include "MathGenerator/MultiplyGenerator.h"
#include "MathGenerator/SubtractionGenerator.h"

#include <string>

namespace Velquor {

using namespace MathGenerator;
using namespace CatalogSupport;

namespace {

// Only the range is set; every other AdditionConstraint field keeps its default.
GeneratorPtr addition(Numerics::ClosedRange range) {
    return make<AdditionGenerator>([=](AdditionConstraint& c) { c.range = range; });
}

// answerPositive is passed through as given; the table pairs true with the "positive answer"
// titles and false with the rest.
GeneratorPtr subtraction(std::int64_t min, std::int64_t max, bool answerPositive) {
    return make<SubtractionGenerator>([=](SubtractionConstraint& c) {
        c.min = min;
        c.max = max;
        c.answerPositive = answerPositive;
    });
}

// Each operand gets its own range, though every variation below passes the same range for both.
GeneratorPtr multiply(Numerics::ClosedRange lhs, Numerics::ClosedRange rhs) {
    return make<MultiplyGenerator>([=](MultiplyConstraint& c) {
        c.lhsRange = lhs;
        c.rhsRange = rhs;
    });
}

// Divisor and result ranges are set apart, e.g. division(10, 99, 1, 30) asks for divisors 10 to 99
// and results 1 to 30.
GeneratorPtr division(std::int64_t minDivisor, std::int64_t maxDivisor, std::int64_t minResult,
                      std::int64_t maxResult) {
    return make<DivisionGenerator>([=](DivisionConstraint& c) {
        c.minDivisor = minDivisor;
        c.maxDivisor = maxDivisor;
        c.minResult = minResult;
        c.maxResult = maxResult;
    });
}

} // namespace

void fillArithmetic(Common::ArithmeticVariations& s) {
    s.addProblem("Addition", "single digit positive numbers", addition({0, 9}));
    s.addProblem("Addition", "two digit positive numbers", addition({10, 99}));
    s.addProblem("Addition", "three digit positive numbers", addition({100, 999}));
    s.addProblem("Addition", "positive numbers", addition({0, 9999}));

    s.addProblem("Subtraction", "single digit numbers, positive answer", subtraction(0, 9, true));
    s.addProblem("Subtraction", "two digit numbers, positive answer", subtraction(10, 99, true));
    s.addProblem("Subtraction", "three digit numbers, positive answer",
                 subtraction(100, 999, true));
    s.addProblem("Subtraction", "single digit numbers", subtraction(0, 9, false));
    s.addProblem("Subtraction", "two digit numbers", subtraction(10, 99, false));
    // "mixed" is the widest subtraction, with operands from 0 to 9999 and no positive-answer
    // requirement.
    s.addProblem("Subtraction", "mixed", subtraction(0, 9999, false));

    s.addProblem("Multiplication", "single digit numbers", multiply({0, 9}, {0, 9}));
    s.addProblem("Multiplication", "two digit numbers", multiply({10, 99}, {10, 99}));
    s.addProblem("Multiplication", "three digit numbers", multiply({100, 999}, {100, 999}));

    // Adds nine variations, "multiply by 2" to "multiply by 10". Capturing n by value gives each
    // generator its own fixed right-hand range {n, n}, with the left operand from 0 to 10.
    for (std::int64_t n = 2; n <= 10; ++n) {
        s.addProblem("Multiplication Times Table", "multiply by " + std::to_string(n),
                     make<MultiplyGenerator>([n](MultiplyConstraint& c) {
                         c.lhsRange = {0, 10};
                         c.rhsRange = {n, n};
                         c.swapOrder = true;
                         c.isTimesTable = true;
                     }));
    }

    s.addProblem("Division", "single digit numbers", division(1, 9, 1, 9));
    s.addProblem("Division", "two digit numbers", division(10, 99, 1, 30));
}

} // namespace Velquor
