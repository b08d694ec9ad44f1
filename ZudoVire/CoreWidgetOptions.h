#pragma once

#include "ZudoVire/CheckMode.h"
#include "ZudoVire/FrameConstraints.h"
#include "ZudoVire/ZudoVire.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Option records of the widgets every ZudoVire view provides. Items and answers are compared by
// document identity, never by text: an answer must be built from the very values in its list.

namespace ZudoVire {

// Multiple choice: one button per choice, in display order.
struct ChoicesWidgetOptions {
    ChoicesWidgetOptions(std::vector<ZudoVire> choices, ZudoVire answer, CheckMode checkMode,
                         bool compactVertical);
    // The answer is the choice at `answerIndex`; an index outside the list is a programming
    // error and stops the program.
    ChoicesWidgetOptions(std::vector<ZudoVire> choices, std::ptrdiff_t answerIndex,
                         CheckMode checkMode, bool compactVertical);

    std::vector<ZudoVire> choices;
    ZudoVire answer;
    CheckMode checkMode;
    // Each choice keeps its natural height instead of stretching to its grid row.
    bool compactVertical;

    // The position of `answer` among `choices` by identity, if it is one of them.
    std::optional<std::size_t> answerIndex() const;
};

// A typed answer in a text field.
struct KeyboardInputWidgetOptions {
    std::string answer{};                         // shown when the answer is revealed
    std::string exampleAnswer{};                  // placeholder of the empty field
    CheckMode checkMode = CheckMode::automatic;   // whether return checks the statement
    CheckMode checkButton = CheckMode::automatic; // whether the widget shows its own Check button
    // Judges the entered text, which the widget trims of white space at both ends first.
    std::function<bool(const std::string&)> isCorrect{};
};

// Items dragged from a pool into an ordered drop area.
struct OrdererWidgetOptions {
    std::vector<ZudoVire> items{};
    // The expected sequence; an item may occur several times.
    std::vector<ZudoVire> answer{};
    std::optional<FrameConstraints> frameConstraints =
        std::nullopt; // applied to each item's content
    bool vertical = false;
};

// Movable right items arranged beside the fixed left items they belong to.
struct MatcherWidgetOptions {
    std::vector<ZudoVire> left{};
    std::vector<ZudoVire> right{}; // in their starting order
    // For each left item, in order, the right item that belongs to it.
    std::vector<ZudoVire> answer{};
    std::optional<FrameConstraints> frameConstraints =
        std::nullopt; // applied to each item's content
    bool vertical = false;
};

// The Check / Reveal buttons of a whole statement.
struct CheckWidgetOptions {
    bool showTryAgain = false; // after a check or reveal the main button resets all widgets
    bool showReveal = false;   // after a wrong answer a second button reveals the answers
};

} // namespace ZudoVire
