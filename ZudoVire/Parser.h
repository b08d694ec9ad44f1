#pragma once

#include "ZudoVire/Node.h"
#include "ZudoVire/Rules.h"
#include "ZudoVire/WidgetOptions.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ZudoVire {

// Runs the rule loop over block and inline content. A parser is cheap to make: the default
// rule lists are shared, and the widget list is borrowed for the duration of the parse.
class Parser {
public:
    // Sorts both rule lists.
    Parser(std::vector<BlockRulePtr> blockRules, std::vector<InlineRulePtr> inlineRules,
           std::span<const WidgetOptions> widgets);
    // The default rules, already sorted.
    explicit Parser(std::span<const WidgetOptions> widgets);

    const std::vector<BlockRulePtr>& blockRules() const { return *blockRules_; }
    const std::vector<InlineRulePtr>& inlineRules() const { return *inlineRules_; }
    std::span<const WidgetOptions> widgets() const { return widgets_; }

    // Both throw ParseError when no rule matches (message "No matching rule for content: ...").
    std::vector<BlockNodePtr> parseBlocks(std::string_view text) const;
    std::vector<InlineNodePtr> parseInline(std::string_view text) const;

    // Nesting deeper than this is refused rather than risking the stack.
    static constexpr int maxDepth = 256;

private:
    std::shared_ptr<const std::vector<BlockRulePtr>> blockRules_;
    std::shared_ptr<const std::vector<InlineRulePtr>> inlineRules_;
    std::span<const WidgetOptions> widgets_;
    mutable int depth_ = 0;
};

} // namespace ZudoVire
