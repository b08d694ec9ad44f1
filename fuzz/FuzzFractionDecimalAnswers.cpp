// Learner text against the answer checks of generated fraction and decimal problems. The first
// byte picks the generator, the second seeds its draws, the rest is the typed answer. Every
// check returns for any bytes, and each problem accepts its own revealed answer. Problems are
// kept per (generator, seed), so the runs go to the checks rather than to making problems.
#include "MathGenerator/DecimalAddGenerator.h"
#include "MathGenerator/DecimalFromFractionGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/DecimalSubtractGenerator.h"
#include "MathGenerator/DecimalToFractionGenerator.h"
#include "MathGenerator/FractionAddGenerator.h"
#include "MathGenerator/FractionDivideGenerator.h"
#include "MathGenerator/FractionMultiplyGenerator.h"
#include "MathGenerator/FractionPictureReadGenerator.h"
#include "MathGenerator/FractionSimplifyGenerator.h"
#include "MathGenerator/FractionSubtractGenerator.h"
#include "ZudoVire/WidgetKinds.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;

const std::vector<std::shared_ptr<const ProblemGenerator>>& generators() {
    static const auto* all = new std::vector<std::shared_ptr<const ProblemGenerator>>{
        std::make_shared<FractionAddGenerator>(),
        std::make_shared<FractionSubtractGenerator>([](auto& c) {
            c.range = {1, 12};
        }),
        std::make_shared<FractionMultiplyGenerator>(),
        std::make_shared<FractionDivideGenerator>(),
        std::make_shared<FractionSimplifyGenerator>(),
        std::make_shared<FractionPictureReadGenerator>(),
        std::make_shared<FractionPictureReadGenerator>([](auto& c) {
            c.acceptEquivalent = false;
        }),
        std::make_shared<DecimalAddGenerator>(),
        std::make_shared<DecimalSubtractGenerator>(),
        std::make_shared<DecimalRoundingGenerator>(),
        std::make_shared<DecimalFromFractionGenerator>(),
        std::make_shared<DecimalToFractionGenerator>(),
    };
    return *all;
}

const ZudoVire::MathInputWidgetOptions* mathInput(const Problem& problem) {
    for (const auto* widget : problem.statement().widgetNodes()) {
        if (const auto* options = ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(*widget))
            return options;
    }
    return nullptr;
}

// The problem of a generator and seed, made and checked against its own answer once.
const ZudoVire::MathInputWidgetOptions& problemInput(std::size_t generator, std::uint8_t seed) {
    static auto* problems =
        new std::map<std::pair<std::size_t, std::uint8_t>, std::shared_ptr<const Problem>>();
    auto& problem = (*problems)[{generator, seed}];
    if (!problem) {
        GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(
            std::make_shared<Numerics::SeededWordSource>(seed)));
        problem = generators()[generator]->generate();
        const auto* input = mathInput(*problem);
        if (!input || !input->isCorrect(input->answer))
            __builtin_trap();
    }
    return *mathInput(*problem);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto& input = problemInput(data[0] % generators().size(), data[1]);
    std::string typed(reinterpret_cast<const char*>(data + 2), size - 2);
    (void)input.isCorrect(typed);
    return 0;
}
