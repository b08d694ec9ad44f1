/*
 * Delegates each request to one of several generators, picked at random per call.
 */
#include "MathGenerator/MixProblemGenerator.h"

#include "foundation/Fatal.h"

namespace MathGenerator {

MixProblemGenerator::MixProblemGenerator(
    std::vector<std::shared_ptr<const ProblemGenerator>> generators)
    : generators_(std::move(generators)) {
    // Caught when the catalogue is built rather than at the first problem.
    if (generators_.empty())
        Common::fatal("MixProblemGenerator needs at least one generator");
    // Null entries are rejected here because generate() calls through the chosen entry without
    // checking it.
    for (const auto& generator : generators_) {
        if (!generator)
            Common::fatal("MixProblemGenerator was given a null generator");
    }
}

std::shared_ptr<const Problem> MixProblemGenerator::generate() const {
    // With three generators, below(3) draws the index 0, 1 or 2.
    auto index = generatorRandom().below(static_cast<std::int64_t>(generators_.size()));
    return generators_[static_cast<std::size_t>(index)]->generate();
}

} // namespace MathGenerator
