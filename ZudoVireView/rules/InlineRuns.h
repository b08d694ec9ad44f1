#pragma once

#include "ZudoVire/Node.h"
#include "ZudoVireView/rules/Theme.h"

#include <span>
#include <string>
#include <vector>

namespace ZudoVireView {

// One piece of a paragraph's styled text: characters, or a formula set in text style.
struct InlineRun {
    enum class Kind { text, math };
    Kind kind = Kind::text;
    std::string content; // UTF-8 text, or the formula's LaTeX
    TextStyle style;     // the style of the characters (a formula takes its colour)
    // A formula's font and size, em sizes resolved against the style it stands in.
    MathFontType mathFont = MathFontType::xits;
    double mathFontSize = 0;
    friend bool operator==(const InlineRun&, const InlineRun&) = default;
};

// Inline content as one styled text: text with `theme.text` over the style, emphasis, strong and
// strikethrough with their deltas over their children, formulas at the theme's inline math
// size against the style they stand in. Neighbouring text runs of one style are joined.
std::vector<InlineRun> inlineRuns(std::span<const ZudoVire::InlineNodePtr> nodes, const Theme& theme,
                                  const TextStyle& style);

} // namespace ZudoVireView
