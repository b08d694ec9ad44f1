/*
 * Builds multiple-choice options from a given answer, or from an index into the choices that stops
 * the program through Common::fatal when it falls outside the list. The answer's position is found
 * again by an equality search.
 */
#include "ZudoVire/CoreWidgetOptions.h"

#include "foundation/Fatal.h"

#include <algorithm>

namespace ZudoVire {

namespace {

ZudoVire choiceAt(const std::vector<ZudoVire>& choices, std::ptrdiff_t index) {
    // The negative test comes first, so the cast to size_t cannot turn a negative index into a
    // huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) {
        Common::fatal("Choices answer index " + std::to_string(index) + " is out of bounds for " +
                      std::to_string(choices.size()) + " choices");
    }
    return choices[static_cast<std::size_t>(index)];
}

} // namespace

ChoicesWidgetOptions::ChoicesWidgetOptions(std::vector<ZudoVire> choices, ZudoVire answer,
                                           CheckMode checkMode, bool compactVertical)
    : choices(std::move(choices)), answer(std::move(answer)), checkMode(checkMode),
      compactVertical(compactVertical) {}

ChoicesWidgetOptions::ChoicesWidgetOptions(std::vector<ZudoVire> choices,
                                           std::ptrdiff_t answerIndex, CheckMode checkMode,
                                           bool compactVertical)
    : answer(choiceAt(choices, answerIndex)), checkMode(checkMode),
      compactVertical(compactVertical) {
    // The move happens in the body because members are initialised in declaration order and
    // choices comes first; moving it in the initialiser list would hand choiceAt an empty vector.
    this->choices = std::move(choices);
}

std::optional<std::size_t> ChoicesWidgetOptions::answerIndex() const {
    // The first equal choice wins when there are duplicates; an answer that is not in the list
    // gives nullopt.
    const auto found = std::find(choices.begin(), choices.end(), answer);
    if (found == choices.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - choices.begin());
}

} // namespace ZudoVire
