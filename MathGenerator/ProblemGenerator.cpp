/*
 * Keeps a per-thread pointer to the active override source, which generatorRandom returns before
 * the shared one; each scope saves the previous pointer and restores it when it ends.
 */
#include "MathGenerator/ProblemGenerator.h"

namespace MathGenerator {

namespace {
thread_local const Numerics::Random* scopedRandom = nullptr;
}

const Numerics::Random& generatorRandom() {
    if (scopedRandom)
        return *scopedRandom;
    return *Numerics::Random::shared();
}

GeneratorRandomScope::GeneratorRandomScope(std::shared_ptr<const Numerics::Random> random)
    : random_(std::move(random)), previous_(scopedRandom) {
    scopedRandom = random_.get();
}

GeneratorRandomScope::~GeneratorRandomScope() {
    scopedRandom = previous_;
}

} // namespace MathGenerator
