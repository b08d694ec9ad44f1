#include "ZudoVire/Rules.h"

#include "ZudoVire/Parser.h"
#include "common/base/Text.h"

#include <algorithm>

namespace ZudoVire {

namespace {

std::shared_ptr<const Regex> compile(std::string_view pattern) {
    return std::make_shared<const Regex>(pattern);
}

// Deletes the quote marker (spaces, ">", one optional space) at the start of every line.
std::string stripQuoteMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t lineEnd = text.find('\n', i);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::size_t j = i;
        while (j < lineEnd && text[j] == ' ') ++j;
        if (j < lineEnd && text[j] == '>') {
            ++j;
            if (j < lineEnd && text[j] == ' ') ++j;
            i = j;
        }
        out.append(text.substr(i, lineEnd - i));
        if (lineEnd == text.size()) break;
        out += '\n';
        i = lineEnd + 1;
    }
    return out;
}

constexpr std::size_t noMatch = static_cast<std::size_t>(-1);
constexpr std::size_t usePattern = static_cast<std::size_t>(-2);

bool isAsciiSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiWord(unsigned char c) { return isAsciiAlnum(c) || c == '_'; }

// The end of the text run at the start of `s`, for ASCII text; `usePattern` as soon as a
// character outside ASCII could change the answer.
std::size_t scanTextRun(std::string_view s) {
    const std::size_t n = s.size();
    if (n == 0) return noMatch;
    if (static_cast<unsigned char>(s[0]) >= 0x80) return usePattern;
    std::size_t wordEnd = 0, spaceEnd = 0;
    bool wordStops = false, spaceStops = false;
    for (std::size_t p = 1;; ++p) {
        if (p == n) return p;
        const auto c = static_cast<unsigned char>(s[p]);
        if (c >= 0x80) return usePattern;
        if (!isAsciiAlnum(c) && !isAsciiSpace(c)) return p; // punctuation, symbols, controls
        if (c == '\n' && p + 1 < n && s[p + 1] == '\n') return p;
        if (c == ' ') {
            if (p >= spaceEnd) { // " {2,}\n" holds for every blank of one run or for none
                std::size_t q = p;
                while (q < n && s[q] == ' ') ++q;
                spaceEnd = q;
                spaceStops = q - p >= 2 && q < n && s[q] == '\n';
            }
            if (spaceStops) return p;
        }
        if (isAsciiWord(c)) {
            if (p >= wordEnd) { // "\w+:\S" likewise holds for a whole word run or not at all
                std::size_t q = p;
                while (q < n && isAsciiWord(static_cast<unsigned char>(s[q]))) ++q;
                if (q < n && static_cast<unsigned char>(s[q]) >= 0x80) return usePattern;
                if (q + 1 < n && s[q] == ':' && static_cast<unsigned char>(s[q + 1]) >= 0x80)
                    return usePattern;
                wordEnd = q;
                wordStops = q + 1 < n && s[q] == ':' && !isAsciiSpace(static_cast<unsigned char>(s[q + 1]));
            }
            if (wordStops) return p;
        }
    }
}

template <typename Ptr> bool compareRules(const Ptr& a, const Ptr& b, SortDirection direction) {
    const auto& first = direction == SortDirection::ascending ? a : b;
    const auto& second = direction == SortDirection::ascending ? b : a;
    if (first->order() != second->order()) return first->order() < second->order();
    return first->hasQuality() && !second->hasQuality();
}

} // namespace

std::shared_ptr<const HeadingRule> HeadingRule::makeDefault() {
    return std::make_shared<const HeadingRule>(0, compile(R"re(^ *(#{1,6})([^\n]+?)#* *(?:\n *)+\n)re"));
}
BlockNodePtr HeadingRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Heading>(static_cast<int>(c[1].size()),
                                           parser.parseInline(Common::trimWhitespace(c[2])));
}

std::shared_ptr<const BlockquoteRule> BlockquoteRule::makeDefault() {
    return std::make_shared<const BlockquoteRule>(1, compile(R"re(^( *>[^\n]+(\n[^\n]+)*\n*)+\n{2,})re"));
}
BlockNodePtr BlockquoteRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Blockquote>(parser.parseBlocks(stripQuoteMarkers(c[0])));
}

std::shared_ptr<const BlockMathRule> BlockMathRule::makeDefault() {
    return std::make_shared<const BlockMathRule>(2, compile(R"re(^\s*\$\$([^\$]*)\$\$ *(?:\n *)+\n)re"));
}
BlockNodePtr BlockMathRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const BlockMath>(std::string(c[1]));
}

std::shared_ptr<const WidgetRule> WidgetRule::makeDefault() {
    return std::make_shared<const WidgetRule>(
        3, compile(R"re(^\s*\[\[\x{2727} ?(([a-z-]+)-([0-9]+)) ?\]\] *(?:\n *)+\n)re"));
}
BlockNodePtr WidgetRule::makeNode(const Captures& c, const Parser& parser) const {
    std::string_view id = c[1];
    std::any options;
    for (const auto& entry : parser.widgets()) {
        if (entry.id == id) {
            options = entry.options;
            break;
        }
    }
    return std::make_shared<const WidgetNode>(std::string(id), std::string(c[2]), std::move(options));
}

std::shared_ptr<const ParagraphRule> ParagraphRule::makeDefault() {
    return std::make_shared<const ParagraphRule>(4, compile(R"re(^((?:[^\n]|\n(?! *\n))+)(?:\n *)+\n)re"));
}
std::optional<Captures> ParagraphRule::match(std::string_view s, ParsingState state) const {
    if (state.isInline) return std::nullopt;
    const std::size_t n = s.size();
    auto blankLineFollows = [&](std::size_t newline) {
        std::size_t q = newline + 1;
        while (q < n && s[q] == ' ') ++q;
        return q < n && s[q] == '\n';
    };
    // The content ends at the first newline that starts a blank line.
    std::size_t end = 0;
    for (;;) {
        std::size_t newline = s.find('\n', end);
        if (newline == std::string_view::npos) return std::nullopt;
        if (blankLineFollows(newline)) {
            end = newline;
            break;
        }
        end = newline + 1;
    }
    if (end == 0) return std::nullopt;
    // The match swallows the blank lines, up to the last newline among them.
    std::size_t lastNewline = end;
    for (std::size_t q = end; q < n && (s[q] == '\n' || s[q] == ' '); ++q)
        if (s[q] == '\n') lastNewline = q;
    return Captures::fromRanges(s, {{0, lastNewline + 1}, {0, end}});
}

BlockNodePtr ParagraphRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Paragraph>(parser.parseInline(c[1]));
}

std::shared_ptr<const InlineMathRule> InlineMathRule::makeDefault() {
    return std::make_shared<const InlineMathRule>(0, compile(R"re(^\$([^\$]*)\$)re"));
}
InlineNodePtr InlineMathRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const InlineMath>(std::string(c[1]));
}

std::shared_ptr<const EscapeRule> EscapeRule::makeDefault() {
    return std::make_shared<const EscapeRule>(1, compile(R"re(^\\([^0-9A-Za-z\s]))re"));
}
InlineNodePtr EscapeRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const Text>(std::string(c[1]));
}

std::shared_ptr<const StrongRule> StrongRule::makeDefault() {
    return std::make_shared<const StrongRule>(2, compile(R"re(^\*\*((?:\\[\s\S]|[^\\])+?)\*\*(?!\*))re"));
}
double StrongRule::quality(const Captures& c) const {
    return static_cast<double>(Common::graphemeCount(c[0])) + 0.1;
}
InlineNodePtr StrongRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Strong>(parser.parseInline(c[1]));
}

std::shared_ptr<const EmphasisRule> EmphasisRule::makeDefault() {
    return std::make_shared<const EmphasisRule>(
        2, compile(R"re(^\b_((?:__|\\[\s\S]|[^\\_])+?)_\b|^\*(?=\S)((?:\*\*|\\[\s\S]|\s+(?:\\[\s\S]|[^\s\*\\]|\*\*)|[^\s\*\\])+?)\*(?!\*))re"));
}
double EmphasisRule::quality(const Captures& c) const {
    return static_cast<double>(Common::graphemeCount(c[0])) + 0.2;
}
InlineNodePtr EmphasisRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Emphasis>(parser.parseInline(!c[1].empty() ? c[1] : c[2]));
}

std::shared_ptr<const StrikethroughRule> StrikethroughRule::makeDefault() {
    return std::make_shared<const StrikethroughRule>(
        3, compile(R"re(^~~(?=\S)((?:\\[\s\S]|~(?!~)|[^\s~\\]|\s(?!~~))+?)~~)re"));
}
InlineNodePtr StrikethroughRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Strikethrough>(parser.parseInline(c[1]));
}

// A run stops in front of ASCII punctuation and characters above U+FFFF.
std::shared_ptr<const TextRule> TextRule::makeDefault() {
    return std::make_shared<const TextRule>(
        4, compile(R"re(^[\s\S]+?(?=[^0-9A-Za-z\s\x{00c0}-\x{ffff}]|\n\n| {2,}\n|\w+:\S|$))re"));
}
std::optional<Captures> TextRule::match(std::string_view rest, ParsingState state) const {
    if (!state.isInline) return std::nullopt;
    std::optional<Captures> captures;
    std::size_t end = scanTextRun(rest);
    if (end == usePattern)
        captures = InlinePatternRule::match(rest, state);
    else if (end != noMatch)
        captures = Captures::fromRanges(rest, {{0, end}});
    if (captures) captures->extendMatchTo(Common::graphemeBoundaryAtOrAfter(rest, (*captures)[0].size()));
    return captures;
}
InlineNodePtr TextRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const Text>(std::string(c[0]));
}

bool BlockRuleComparator::operator()(const BlockRulePtr& a, const BlockRulePtr& b) const {
    return compareRules(a, b, direction);
}

bool InlineRuleComparator::operator()(const InlineRulePtr& a, const InlineRulePtr& b) const {
    return compareRules(a, b, direction);
}

const std::vector<BlockRulePtr>& defaultBlockRules() {
    static const std::vector<BlockRulePtr> rules = [] {
        std::vector<BlockRulePtr> list{HeadingRule::makeDefault(), BlockquoteRule::makeDefault(),
                                       BlockMathRule::makeDefault(), WidgetRule::makeDefault(),
                                       ParagraphRule::makeDefault()};
        std::stable_sort(list.begin(), list.end(), BlockRuleComparator{});
        return list;
    }();
    return rules;
}

const std::vector<InlineRulePtr>& defaultInlineRules() {
    static const std::vector<InlineRulePtr> rules = [] {
        std::vector<InlineRulePtr> list{InlineMathRule::makeDefault(), EscapeRule::makeDefault(),
                                        StrongRule::makeDefault(), EmphasisRule::makeDefault(),
                                        StrikethroughRule::makeDefault(), TextRule::makeDefault()};
        std::stable_sort(list.begin(), list.end(), InlineRuleComparator{});
        return list;
    }();
    return rules;
}

} // namespace ZudoVire
