/*
 * Generates a counting exercise in which the learner places one object picture into an orderer row
 * a drawn number of times. The answer is that same document repeated n times, and the statement
 * gives n in bold.
 */
#include "MathGenerator/NewCountingGenerator.h"

#include "ZudoVire/CoreWidgetOptions.h"

namespace MathGenerator {

// objects_ reads constraint(), which the base class has already set by the time members are
// initialised.
NewCountingGenerator::NewCountingGenerator() : objects_(constraint().objects) {}

NewCountingGenerator::NewCountingGenerator(const std::function<void(Constraint&)>& configure)
    : ConstrainedGenerator(configure), objects_(constraint().objects) {}

NewCountingProblem NewCountingGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::string object = objects_.drawRequired(random, typeName());
    std::int64_t n = random.uniform(c.min, c.max);

    ZudoVire::ZudoVire item = EarlyMath::plainDocument("#" + object);
    ZudoVire::OrdererWidgetOptions orderer;
    orderer.items = {item};
    // The answer repeats the very item, so the orderer's identity comparison matches it.
    if (n > 0)
        orderer.answer.assign(static_cast<std::size_t>(n), item);
    orderer.frameConstraints = ZudoVire::FrameConstraints{.maxWidth = 56.0};
    orderer.vertical = false;

    std::string text =
        "Put **" + std::to_string(n) + "** objects\n\n[[✧orderer-0]]\n\n[[✧check-0]]";
    return NewCountingProblem(ZudoVire::ZudoVire(
        std::move(text),
        {ZudoVire::WidgetOptions("orderer-0", std::move(orderer)), EarlyMath::checkWidget()}));
}

} // namespace MathGenerator
