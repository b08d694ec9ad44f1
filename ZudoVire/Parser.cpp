#include "ZudoVire/Parser.h"

#include <algorithm>

namespace ZudoVire {

namespace {

// Keeps the nesting depth of one parse, so hostile nesting fails cleanly.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) {
        if (++depth_ > Parser::maxDepth) {
            --depth_;
            throw ParseError("Content nested too deeply");
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

// Nodes of the parses running on this thread, innermost last: a parse collects its nodes
// here and then moves them into a list of exactly their number.
template <typename NodePtr> std::vector<NodePtr>& pendingNodes() {
    thread_local std::vector<NodePtr> nodes;
    return nodes;
}

// Drops what a parse left on the pending list, also when it fails.
template <typename NodePtr> class PendingNodes {
public:
    PendingNodes() : nodes_(pendingNodes<NodePtr>()), start_(nodes_.size()) {}
    ~PendingNodes() { nodes_.resize(start_); }
    PendingNodes(const PendingNodes&) = delete;
    PendingNodes& operator=(const PendingNodes&) = delete;
    void push(NodePtr node) { nodes_.push_back(std::move(node)); }
    std::vector<NodePtr> take() {
        return std::vector<NodePtr>(std::make_move_iterator(nodes_.begin() + start_),
                                    std::make_move_iterator(nodes_.end()));
    }

private:
    std::vector<NodePtr>& nodes_;
    std::size_t start_;
};

// The rule loop: first match in list order, then the following same-order rules with a
// quality compete; a strictly better score wins, a tie keeps the earlier rule.
template <typename NodePtr, typename RulePtr>
std::vector<NodePtr> runRules(std::string_view text, ParsingState state,
                              const std::vector<RulePtr>& rules, const Parser& parser) {
    PendingNodes<NodePtr> nodes;
    Captures best, candidate;
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text[0]);
        std::size_t index = 0;
        while (index < rules.size() &&
               !(rules[index]->mayStartWith(first) && rules[index]->matchInto(text, state, best)))
            ++index;
        if (index == rules.size())
            throw ParseError("No matching rule for content: \"" + std::string(text) + "\"");

        const auto* winner = rules[index].get();
        const double order = winner->order();
        std::optional<double> bestScore; // the winner's, worked out once a candidate matches
        for (std::size_t next = index + 1;
             next < rules.size() && rules[next]->order() == order && rules[next]->hasQuality();
             ++next) {
            if (!rules[next]->mayStartWith(first) ||
                !rules[next]->matchInto(text, state, candidate))
                continue;
            if (!bestScore)
                bestScore = winner->hasQuality() ? winner->quality(best) : -1;
            double score = rules[next]->quality(candidate);
            if (score > *bestScore) {
                bestScore = score;
                best = candidate;
                winner = rules[next].get();
            }
        }
        nodes.push(winner->makeNode(best, parser));
        text.remove_prefix(std::min(best[0].size(), text.size()));
    }
    return nodes.take();
}

std::shared_ptr<const std::vector<BlockRulePtr>> sharedDefaultBlockRules() {
    // Aliases the process-wide list: no copy, no ownership.
    static const std::shared_ptr<const std::vector<BlockRulePtr>> rules(std::shared_ptr<void>(),
                                                                        &defaultBlockRules());
    return rules;
}

std::shared_ptr<const std::vector<InlineRulePtr>> sharedDefaultInlineRules() {
    static const std::shared_ptr<const std::vector<InlineRulePtr>> rules(std::shared_ptr<void>(),
                                                                         &defaultInlineRules());
    return rules;
}

} // namespace

Parser::Parser(std::vector<BlockRulePtr> blockRules, std::vector<InlineRulePtr> inlineRules,
               std::span<const WidgetOptions> widgets)
    : widgets_(widgets) {
    std::stable_sort(blockRules.begin(), blockRules.end(), BlockRuleComparator{});
    std::stable_sort(inlineRules.begin(), inlineRules.end(), InlineRuleComparator{});
    blockRules_ = std::make_shared<const std::vector<BlockRulePtr>>(std::move(blockRules));
    inlineRules_ = std::make_shared<const std::vector<InlineRulePtr>>(std::move(inlineRules));
}

Parser::Parser(std::span<const WidgetOptions> widgets)
    : blockRules_(sharedDefaultBlockRules()), inlineRules_(sharedDefaultInlineRules()),
      widgets_(widgets) {}

std::vector<BlockNodePtr> Parser::parseBlocks(std::string_view text) const {
    DepthGuard guard(depth_);
    return runRules<BlockNodePtr>(text, ParsingState{false}, *blockRules_, *this);
}

std::vector<InlineNodePtr> Parser::parseInline(std::string_view text) const {
    DepthGuard guard(depth_);
    return runRules<InlineNodePtr>(text, ParsingState{true}, *inlineRules_, *this);
}

} // namespace ZudoVire
