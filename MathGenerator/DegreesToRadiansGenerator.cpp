/*
 * Draws a degree value d, either as a special angle within the range or as any element of it, and
 * asks for d in radians.
 */
#include "MathGenerator/DegreesToRadiansGenerator.h"

#include "MathGenerator/TrigonometryAngles.h"

#include <string>

namespace MathGenerator {

DegreesToRadiansProblem DegreesToRadiansGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    // onlySpecialAngles switches the draw to the shared SpecialAngles pick within c.range.
    std::int64_t d = c.onlySpecialAngles ? SpecialAngles::shared()->pick(random, c.range)
                                         : random.element(c.range);
    std::string answer = radiansText(d);
    auto check = Trigonometry::valueCheck(answer);
    return DegreesToRadiansProblem(Trigonometry::statement(
        "DegreesToRadiansStatement", {std::to_string(d)}, std::move(answer), std::move(check)));
}

} // namespace MathGenerator
