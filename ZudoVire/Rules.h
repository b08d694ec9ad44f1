#pragma once

#include "ZudoVire/Node.h"
#include "ZudoVire/Regex.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ZudoVire {

class Parser;

struct ParsingState {
    bool isInline = false;
};

// A parser rule: a pattern tried as a prefix match at the current position, and the node it
// builds from a match.
class Rule {
public:
    virtual ~Rule() = default;
    // Lower tries first.
    virtual double order() const = 0;
    // Scoring of a match, for rules that compete with rules of the same order.
    virtual bool hasQuality() const { return false; }
    virtual double quality(const Captures&) const { return -1; }
    virtual std::optional<Captures> match(std::string_view rest, ParsingState state) const = 0;
    // The same, writing a match into `out` (left unspecified when there is none): the rule
    // loop's form, free of copies.
    virtual bool matchInto(std::string_view rest, ParsingState state, Captures& out) const {
        auto captures = match(rest, state);
        if (captures)
            out = *captures;
        return captures.has_value();
    }

    // False when no match can begin with the byte `b`: the rule loop skips such a rule
    // without asking it. Every byte may begin a match unless the rule narrows the set.
    bool mayStartWith(unsigned char b) const { return (firstBytes_[b >> 6] >> (b & 63)) & 1; }

protected:
    // Narrows the bytes a match may begin with to `bytes`, and every byte above ASCII when
    // `aboveAscii`.
    void restrictFirstBytes(std::string_view bytes, bool aboveAscii) {
        firstBytes_ = {0, 0, aboveAscii ? ~0ull : 0, aboveAscii ? ~0ull : 0};
        for (char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            firstBytes_[b >> 6] |= 1ull << (b & 63);
        }
    }

private:
    std::array<std::uint64_t, 4> firstBytes_{~0ull, ~0ull, ~0ull, ~0ull};
};

class BlockRule : public Rule {
public:
    virtual BlockNodePtr makeNode(const Captures& captures, const Parser& parser) const = 0;
};

class InlineRule : public Rule {
public:
    virtual InlineNodePtr makeNode(const Captures& captures, const Parser& parser) const = 0;
};

using BlockRulePtr = std::shared_ptr<const BlockRule>;
using InlineRulePtr = std::shared_ptr<const InlineRule>;

// Shared by the concrete rules: order, compiled pattern and the state the rule matches in.
template <typename Base, bool Inline> class PatternRule : public Base {
public:
    PatternRule(double order, std::shared_ptr<const Regex> regex)
        : order_(order), regex_(std::move(regex)) {}
    double order() const override { return order_; }
    const Regex& regex() const { return *regex_; }
    std::optional<Captures> match(std::string_view rest, ParsingState state) const override {
        Captures captures;
        if (!this->matchInto(rest, state, captures))
            return std::nullopt;
        return captures;
    }
    bool matchInto(std::string_view rest, ParsingState state, Captures& out) const override {
        return patternMatch(rest, state, out);
    }
    // The match by the pattern itself, whatever the rule's own scan.
    bool patternMatch(std::string_view rest, ParsingState state, Captures& out) const {
        return state.isInline == Inline && regex_->match(rest, out);
    }

protected:
    // For the default rules: the pattern is the rule's own, so the rule may scan directly
    // instead of running it, and narrow its first bytes.
    void useStandardPattern() { standard_ = true; }
    bool standard() const { return standard_; }

private:
    double order_;
    std::shared_ptr<const Regex> regex_;
    bool standard_ = false;
};

using BlockPatternRule = PatternRule<BlockRule, false>;
using InlinePatternRule = PatternRule<InlineRule, true>;

// With their default patterns most rules scan their text directly, with exactly the pattern's
// result, and hand the rare cases a direct scan cannot decide (characters outside ASCII that may
// be white space or word characters) to the pattern. `patternMatch` stays the reference;
// a rule made with another pattern always runs it.
#define ZUDOVIRE_RULE(Name, Base, NodeType)                                                        \
    class Name final : public Base {                                                               \
    public:                                                                                        \
        using Base::Base;                                                                          \
        static std::shared_ptr<const Name> makeDefault();                                          \
        bool matchInto(std::string_view rest, ParsingState state, Captures& out) const override;   \
        NodeType makeNode(const Captures& captures, const Parser& parser) const override;          \
    }

ZUDOVIRE_RULE(HeadingRule, BlockPatternRule, BlockNodePtr);
ZUDOVIRE_RULE(BlockquoteRule, BlockPatternRule, BlockNodePtr);
ZUDOVIRE_RULE(BlockMathRule, BlockPatternRule, BlockNodePtr);
ZUDOVIRE_RULE(WidgetRule, BlockPatternRule, BlockNodePtr);
ZUDOVIRE_RULE(InlineMathRule, InlinePatternRule, InlineNodePtr);
ZUDOVIRE_RULE(EscapeRule, InlinePatternRule, InlineNodePtr);

#undef ZUDOVIRE_RULE

// Strikethrough is rare: its pattern alone decides.
class StrikethroughRule final : public InlinePatternRule {
public:
    using InlinePatternRule::InlinePatternRule;
    static std::shared_ptr<const StrikethroughRule> makeDefault();
    InlineNodePtr makeNode(const Captures& captures, const Parser& parser) const override;
};

// Strong and emphasis compete at the same order: the longer match wins, emphasis on a tie.
class StrongRule final : public InlinePatternRule {
public:
    using InlinePatternRule::InlinePatternRule;
    static std::shared_ptr<const StrongRule> makeDefault();
    bool hasQuality() const override { return true; }
    double quality(const Captures& captures) const override;
    bool matchInto(std::string_view rest, ParsingState state, Captures& out) const override;
    InlineNodePtr makeNode(const Captures& captures, const Parser& parser) const override;
};

// The pattern decides, after a direct check of the first characters turns away the texts
// it cannot match (strong text among them).
class EmphasisRule final : public InlinePatternRule {
public:
    using InlinePatternRule::InlinePatternRule;
    static std::shared_ptr<const EmphasisRule> makeDefault();
    bool hasQuality() const override { return true; }
    double quality(const Captures& captures) const override;
    bool matchInto(std::string_view rest, ParsingState state, Captures& out) const override;
    InlineNodePtr makeNode(const Captures& captures, const Parser& parser) const override;
};

// Text up to the first blank line. Matching scans the text directly (it only looks at newlines
// and spaces), with exactly the pattern's result.
class ParagraphRule final : public BlockPatternRule {
public:
    using BlockPatternRule::BlockPatternRule;
    static std::shared_ptr<const ParagraphRule> makeDefault();
    bool matchInto(std::string_view rest, ParsingState state, Captures& out) const override;
    BlockNodePtr makeNode(const Captures& captures, const Parser& parser) const override;
};

// Plain text up to the next character that may start another construct. A run never ends
// inside a user-perceived character (an emoji with a modifier or joiner stays whole).
class TextRule final : public InlinePatternRule {
public:
    using InlinePatternRule::InlinePatternRule;
    static std::shared_ptr<const TextRule> makeDefault();
    bool matchInto(std::string_view rest, ParsingState state, Captures& out) const override;
    InlineNodePtr makeNode(const Captures& captures, const Parser& parser) const override;
};

enum class SortDirection { ascending, descending };

// Sorts by order; at equal order a rule with a quality comes first.
struct BlockRuleComparator {
    SortDirection direction = SortDirection::ascending;
    bool operator()(const BlockRulePtr& a, const BlockRulePtr& b) const;
};

struct InlineRuleComparator {
    SortDirection direction = SortDirection::ascending;
    bool operator()(const InlineRulePtr& a, const InlineRulePtr& b) const;
};

// The default rule lists, built once per process and shared read-only.
const std::vector<BlockRulePtr>& defaultBlockRules();
const std::vector<InlineRulePtr>& defaultInlineRules();

} // namespace ZudoVire
