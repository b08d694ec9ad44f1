/*
 * Prints every variation of every subject in the shared catalog as one compact JSON object per
 * line. variationJson reads the common fields through asVariation, then adds a kind and, for
 * problems only, the generator description from generatorJson. Ordered JSON keeps keys in
 * insertion order, so all lines share one field order.
 */
#include "tools/Command.h"

#include "MathGenerator/MixProblemGenerator.h"
#include "Velquor/catalog/Catalog.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Cli {

namespace {

// The generator's type name, or the list of them for a mix.
nlohmann::ordered_json generatorJson(const MathGenerator::ProblemGenerator& generator) {
    // A mix is listed as an array of its parts' type names; any other generator as its own name.
    if (const auto* mix = dynamic_cast<const MathGenerator::MixProblemGenerator*>(&generator)) {
        auto names = nlohmann::ordered_json::array();
        for (const auto& part : mix->generators())
            names.push_back(part->typeName());
        return names;
    }
    return generator.typeName();
}

nlohmann::ordered_json variationJson(const Common::AnyVariation& any) {
    const Common::Variation& variation = Common::asVariation(any);
    nlohmann::ordered_json line = {{"subject", variation.subject()},
                                   {"chapter", variation.chapter()},
                                   {"title", variation.title()},
                                   {"key", variation.key()}};
    if (const auto* problem = std::get_if<Common::ProblemVariation>(&any)) {
        line["kind"] = "problem";
        line["generator"] = generatorJson(*problem->generator());
    } else {
        line["kind"] = "video";
        // Videos keep the generator key with null, so every line has the same fields.
        line["generator"] = nullptr;
    }
    return line;
}

} // namespace

int runCatalog(std::span<const std::string_view> args) {
    if (!args.empty())
        return usageError("catalog takes no arguments");
    for (const auto& subject : Velquor::sharedCatalog()->subjects()) {
        for (const Common::AnyVariation& variation : subject->variations())
            std::cout << variationJson(variation).dump() << "\n";
    }
    return exitOk;
}

} // namespace Cli
