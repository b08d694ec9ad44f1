/*
 * Registers the trigonometry problem sets: three difficulty steps, up to 90, 180 and 360, for
 * radian-to-degree and degree-to-radian conversion of special angles and for sines and cosines.
 * Each title is built from the same maximum that becomes the range's upper bound. Each loop
 * finishes before the next chapter begins, which fixes the listing order.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/CatalogSupport.h"

#include "MathGenerator/DegreesToRadiansGenerator.h"
#include "MathGenerator/RadiansToDegreesGenerator.h"
#include "MathGenerator/SinCosTgGenerator.h"

#include <optional>
#include <string>

namespace Velquor {

using namespace MathGenerator;
using namespace CatalogSupport;

namespace {

template <class G> GeneratorPtr specialAngles(std::int64_t max) {
    return make<G>([=](typename G::Constraint& c) {
        c.range = {0, max};
        c.onlySpecialAngles = true;
    });
}

// Sines keep the generator's default function.
GeneratorPtr sinCos(std::int64_t max, std::optional<TrigFunc> function) {
    return make<SinCosTgGenerator>([=](SinCosTgConstraint& c) {
        c.range = {0, max};
        // sinCos(max, {}) passes an empty optional, so only an explicit function such as
        // TrigFunc::cos overwrites the constraint.
        if (function)
            c.trigFunc = *function;
    });
}

} // namespace

void fillTrigonometry(Common::TrigonometryVariations& s) {
    for (std::int64_t max : {90, 180, 360}) {
        s.addProblem("Radians to degrees", "up to " + std::to_string(max) + ", special angles",
                     specialAngles<RadiansToDegreesGenerator>(max));
    }
    for (std::int64_t max : {90, 180, 360}) {
        s.addProblem("Degrees to radians", "up to " + std::to_string(max) + ", special angles",
                     specialAngles<DegreesToRadiansGenerator>(max));
    }
    for (std::int64_t max : {90, 180, 360})
        s.addProblem("Sines of special angles", "up to " + std::to_string(max), sinCos(max, {}));
    for (std::int64_t max : {90, 180, 360}) {
        s.addProblem("Cosines of special angles", "up to " + std::to_string(max),
                     sinCos(max, TrigFunc::cos));
    }
}

} // namespace Velquor
