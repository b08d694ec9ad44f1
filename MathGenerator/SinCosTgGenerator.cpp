/*
 * Picks a special angle of the range, writes it in degrees or radians on a fair coin, and expects
 * the sine or cosine text from the shared angle table, judged by value.
 */
#include "MathGenerator/SinCosTgGenerator.h"

#include <string>

namespace MathGenerator {

SinCosTgProblem SinCosTgGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    const auto& angles = *SpecialAngles::shared();
    std::int64_t a = angles.pick(random, c.range);
    std::string angle = random.below(2) == 0 ? std::to_string(a) + "^{\\circ}" : radiansText(a);
    // Any trigFunc other than sin takes the cosine text.
    std::string answer = c.trigFunc == TrigFunc::sin ? angles.sinText(a) : angles.cosText(a);
    auto check = Trigonometry::valueCheck(answer);
    return SinCosTgProblem(Trigonometry::statement("SinCosTgStatement",
                                                   {std::string(name(c.trigFunc)), angle},
                                                   std::move(answer), std::move(check)));
}

} // namespace MathGenerator
