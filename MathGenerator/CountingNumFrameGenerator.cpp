/*
 * Builds a counting exercise around a number frame of orange counters, in one of two layouts. In
 * the statement layout the statement shows a frame holding n counters and the choices are numbers.
 * In the choices layout the statement names n and every choice is a frame of its own.
 * generateProblem draws n from the constraint's range, then distinct choice numbers from the same
 * range, shuffles them and picks the layout. The problem keeps n, the choices and the layout, and
 * fields() reports the layout by its name. The explanation redraws the frame of n with the flag
 * set to true.
 */
#include "MathGenerator/CountingNumFrameGenerator.h"

#include "MathGenerator/EarlyMathCommon.h"

#include <algorithm>

namespace MathGenerator {

using ZudoVire::GridItem;

// Gives the text reported for a location in fields(); a value outside the two cases falls through
// to "statement".
std::string_view name(CountingNumFrameProblem::NumFrameLocation location) {
    switch (location) {
    case CountingNumFrameProblem::NumFrameLocation::statement:
        return "statement";
    case CountingNumFrameProblem::NumFrameLocation::choices:
        return "choices";
    }
    return "statement";
}

std::vector<ProblemField> CountingNumFrameProblem::fields() const {
    return {{"number", number},
            {"choices", choices},
            {"numFrameLocation", EnumCase{std::string(name(numFrameLocation))}}};
}

ZudoVireExplanation countingNumFrameExplanation(std::int64_t n, std::int64_t numFrames) {
    return ZudoVireExplanation(ZudoVire::ZudoVire(
        "[[✧number-frame-0]]", {EarlyMath::numberFrameWidget(EarlyMath::numberFrame(
                                   numFrames, true, {{GridItem::orange(), n}}))}));
}

CountingNumFrameProblem CountingNumFrameGenerator::generateProblem() const {
    using Location = CountingNumFrameProblem::NumFrameLocation;
    // Every draw below comes from this one generator in a fixed order: n, the choice numbers, the
    // shuffle, then the location.
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::int64_t n = random.uniform(c.range);
    // A negative choice count is clamped to 0 before the size_t cast; n and the range bounds go to
    // the distinct draw together.
    auto numbers = random.distinct(static_cast<std::size_t>(std::max<std::int64_t>(c.choices, 0)),
                                   c.range.lowerBound, c.range.upperBound, {n}, true);
    // Shuffling means the order the draw returns does not fix where n sits among the choices.
    random.shuffle(numbers);
    Location location = random.element(c.numFrameLocations);

    // Both layouts draw their frames here, with c.numFrames cells and the flag false; the
    // explanation uses the same frame with the flag true.
    auto frameOf = [&](std::int64_t counters) {
        return EarlyMath::numberFrameWidget(
            EarlyMath::numberFrame(c.numFrames, false, {{GridItem::orange(), counters}}));
    };
    std::vector<ZudoVire::WidgetOptions> widgets;
    std::string text;
    if (location == Location::statement) {
        // The placeholders refer to widgets by index, so the frame must be pushed before the
        // choices widget.
        text = "Count circles\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]";
        widgets.push_back(frameOf(n));
        widgets.push_back(
            EarlyMath::choicesWidget(EarlyMath::numberDocuments("###", numbers), numbers, n));
    } else {
        // Each choice below is its own document, so each one refers to its own number-frame-0.
        text = "\nChoose **" + std::to_string(n) + "**\n\n[[✧choices-0]]";
        std::vector<ZudoVire::ZudoVire> choices;
        choices.reserve(numbers.size());
        for (std::int64_t number : numbers)
            choices.emplace_back("[[✧ number-frame-0 ]]",
                                 std::vector<ZudoVire::WidgetOptions>{frameOf(number)});
        // The choices widget is given the same numbers and n as in the statement layout; only the
        // documents shown differ.
        widgets.push_back(EarlyMath::choicesWidget(std::move(choices), numbers, n));
    }
    ZudoVire::ZudoVire statement(std::move(text), std::move(widgets));
    auto explanation =
        std::make_shared<const ZudoVireExplanation>(countingNumFrameExplanation(n, c.numFrames));
    return CountingNumFrameProblem(n, std::move(numbers), location, std::move(statement),
                                   std::move(explanation));
}

} // namespace MathGenerator
