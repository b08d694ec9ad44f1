/*
 * Draws a whole-degree angle, either a special angle of the range or any value in it, shows it in
 * radians and expects the degrees typed as their exact decimal text.
 */
#include "MathGenerator/RadiansToDegreesGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/TrigonometryAngles.h"

#include <string>

namespace MathGenerator {

RadiansToDegreesProblem RadiansToDegreesGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    std::int64_t d = c.onlySpecialAngles ? SpecialAngles::shared()->pick(random, c.range)
                                         : random.element(c.range);
    // The expected text is to_string(d), so an angle of 90 is answered "90".
    std::string answer = std::to_string(d);
    auto check = AnswerTests::exactText(answer);
    return RadiansToDegreesProblem(d, Trigonometry::statement("RadiansToDegreesStatement",
                                                              {radiansText(d)}, std::move(answer),
                                                              std::move(check)));
}

} // namespace MathGenerator
