#include "ZudoVire/Rules.h"

#include "ZudoVire/Parser.h"
#include "foundation/Text.h"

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
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        std::size_t j = i;
        while (j < lineEnd && text[j] == ' ')
            ++j;
        if (j < lineEnd && text[j] == '>') {
            ++j;
            if (j < lineEnd && text[j] == ' ')
                ++j;
            i = j;
        }
        out.append(text.substr(i, lineEnd - i));
        if (lineEnd == text.size())
            break;
        out += '\n';
        i = lineEnd + 1;
    }
    return out;
}

constexpr std::size_t noMatch = static_cast<std::size_t>(-1);
constexpr std::size_t usePattern = static_cast<std::size_t>(-2);

// The patterns' `\s` on ASCII.
constexpr bool isAsciiSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool isAsciiWord(unsigned char c) {
    return isAsciiAlnum(c) || c == '_';
}

// The code point at `i` of valid UTF-8 and its length in bytes (never past the end).
std::size_t decodeAt(std::string_view s, std::size_t i, char32_t& cp) {
    const Common::Utf8CodePoint decoded = Common::decodeUtf8(s, i);
    cp = decoded.value;
    return decoded.length;
}
std::size_t lengthAt(std::string_view s, std::size_t i) {
    return Common::decodeUtf8(s, i).length;
}

// False for every code point above ASCII that is not white space to the patterns (the space
// separators, U+0085, U+180E, U+2028, U+2029); true leaves the decision to the pattern.
bool mayBeUnicodeSpace(char32_t cp) {
    return cp == 0x85 || cp == 0xA0 || (cp >= 0x1680 && cp <= 0x3000);
}

// The end of `\s*` at the start of `s`, or `usePattern` when a character above ASCII may be
// white space.
std::size_t leadingSpaceEnd(std::string_view s) {
    for (std::size_t p = 0; p < s.size(); ++p) {
        const auto c = static_cast<unsigned char>(s[p]);
        if (c < 0x80) {
            if (!isAsciiSpace(c))
                return p;
            continue;
        }
        char32_t cp;
        decodeAt(s, p, cp);
        return mayBeUnicodeSpace(cp) ? usePattern : p;
    }
    return s.size();
}

// The end of ` *(?:\n *)+\n` at `p`: the greedy match ends after the last newline of the
// spaces and newlines there, and needs two newlines.
std::size_t blankLinesEnd(std::string_view s, std::size_t p) {
    std::size_t newlines = 0, last = 0;
    for (; p < s.size() && (s[p] == ' ' || s[p] == '\n'); ++p) {
        if (s[p] == '\n') {
            ++newlines;
            last = p;
        }
    }
    return newlines >= 2 ? last + 1 : noMatch;
}

// Whether a text run stops in front of a character above ASCII: ASCII never reaches here;
// U+0080 to U+00BF stop unless white space (U+0085, U+00A0), and so does all above U+FFFF.
bool stopsTextRun(char32_t cp) {
    return (cp < 0xC0 && cp != 0x85 && cp != 0xA0) || cp > 0xFFFF;
}

// Where "\w+:\S" first holds at a position in [from, stop), given that `stop` is the first
// character the run stops in front of; `stop` when nowhere, `usePattern` when a character
// above ASCII would have to be classed as a word character or white space.
std::size_t wordColonStop(std::string_view s, std::size_t from, std::size_t stop) {
    const std::size_t n = s.size();
    // The colon must be reached from `stop` through word characters: ASCII ones, or ones
    // above ASCII that only the pattern can class.
    std::size_t colon = stop;
    bool unsure = false;
    while (colon < n && s[colon] != ':') {
        const auto c = static_cast<unsigned char>(s[colon]);
        if (c < 0x80 && !isAsciiWord(c))
            return stop;
        if (c >= 0x80) {
            unsure = true;
            // A long row of such characters (emoji) goes to the pattern rather than being
            // rescanned for every run.
            if (colon - stop > 64)
                return usePattern;
        }
        ++colon;
    }
    if (colon + 1 >= n)
        return stop;
    const auto after = static_cast<unsigned char>(s[colon + 1]);
    if (after < 0x80) {
        if (isAsciiSpace(after))
            return stop;
    } else {
        char32_t cp;
        decodeAt(s, colon + 1, cp);
        if (mayBeUnicodeSpace(cp))
            unsure = true;
    }
    if (unsure)
        return usePattern;
    // The word run before the stop; the first position it can hold at is `from`.
    std::size_t p = stop;
    while (p > from) {
        const auto c = static_cast<unsigned char>(s[p - 1]);
        if (c >= 0x80)
            return usePattern;
        if (!isAsciiWord(c))
            break;
        --p;
    }
    return p;
}

// How a byte bears on a text run.
enum TextByte : std::uint8_t { continuesRun, stopsRun, newlineByte, blankByte, aboveAscii };
constexpr std::array<std::uint8_t, 256> textBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        table[b] = c >= 0x80                            ? aboveAscii
                   : c == '\n'                          ? newlineByte
                   : c == ' '                           ? blankByte
                   : isAsciiAlnum(c) || isAsciiSpace(c) ? continuesRun
                                                        : stopsRun;
    }
    return table;
}();

// The end of the text run at the start of `s` (before grapheme rounding); `usePattern` when a
// character above ASCII would need Unicode word or space classes to decide.
std::size_t scanTextRun(std::string_view s) {
    const std::size_t n = s.size();
    if (n == 0)
        return noMatch;
    const std::size_t first = lengthAt(s, 0); // `[\s\S]+?` takes at least one character
    std::size_t spaceEnd = 0;
    std::size_t p = first;
    while (p < n) {
        switch (textBytes[static_cast<unsigned char>(s[p])]) {
        case continuesRun:
            do
                ++p;
            while (p < n && textBytes[static_cast<unsigned char>(s[p])] == continuesRun);
            break;
        case stopsRun:
            return wordColonStop(s, first, p);
        case newlineByte:
            if (p + 1 < n && s[p + 1] == '\n')
                return p;
            ++p;
            break;
        case blankByte:
            if (p + 1 < n && s[p + 1] != ' ') { // a single blank never ends a run
                ++p;
                break;
            }
            if (p >= spaceEnd) { // " {2,}\n", checked at the first blank of a run
                std::size_t q = p;
                while (q < n && s[q] == ' ')
                    ++q;
                spaceEnd = q;
                if (q - p >= 2 && q < n && s[q] == '\n')
                    return p;
            }
            ++p;
            break;
        default: {
            char32_t cp;
            const std::size_t len = decodeAt(s, p, cp);
            if (stopsTextRun(cp))
                return wordColonStop(s, first, p);
            p += len;
        }
        }
    }
    return n;
}

template <typename Ptr> bool compareRules(const Ptr& a, const Ptr& b, SortDirection direction) {
    const auto& first = direction == SortDirection::ascending ? a : b;
    const auto& second = direction == SortDirection::ascending ? b : a;
    if (first->order() != second->order())
        return first->order() < second->order();
    return first->hasQuality() && !second->hasQuality();
}

} // namespace

std::shared_ptr<const HeadingRule> HeadingRule::makeDefault() {
    auto rule =
        std::make_shared<HeadingRule>(0, compile(R"re(^ *(#{1,6})([^\n]+?)#* *(?:\n *)+\n)re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes(" #", false);
    return rule;
}
// The `#` run (at most six, fewer when the line holds only `#`), then the shortest content
// after which the line ends in `#`s and spaces.
bool HeadingRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (state.isInline)
        return false;
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ')
        ++a;
    std::size_t hashes = 0;
    while (a + hashes < s.size() && s[a + hashes] == '#')
        ++hashes;
    if (hashes == 0)
        return false;
    const std::size_t newline = s.find('\n', a);
    if (newline == std::string_view::npos)
        return false;
    const std::size_t end = blankLinesEnd(s, newline);
    if (end == noMatch)
        return false;
    std::size_t level = std::min<std::size_t>(hashes, 6);
    if (a + level == newline)
        --level; // the content needs one character
    if (level == 0)
        return false;
    const std::size_t contentStart = a + level;
    std::size_t tail = newline;
    while (tail > contentStart && s[tail - 1] == ' ')
        --tail;
    while (tail > contentStart && s[tail - 1] == '#')
        --tail;
    const std::size_t contentEnd = std::max(contentStart + lengthAt(s, contentStart), tail);
    out.assign(s, {{0, end}, {a, contentStart}, {contentStart, contentEnd}});
    return true;
}
BlockNodePtr HeadingRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Heading>(static_cast<int>(c[1].size()),
                                           parser.parseInline(Common::trimWhitespace(c[2])));
}

std::shared_ptr<const BlockquoteRule> BlockquoteRule::makeDefault() {
    auto rule =
        std::make_shared<BlockquoteRule>(1, compile(R"re(^( *>[^\n]+(\n[^\n]+)*\n*)+\n{2,})re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes(" >", false);
    return rule;
}
bool BlockquoteRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (state.isInline)
        return false;
    std::size_t p = 0;
    while (p < s.size() && s[p] == ' ')
        ++p;
    if (p == s.size() || s[p] != '>')
        return false;
    return patternMatch(s, state, out);
}
BlockNodePtr BlockquoteRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Blockquote>(parser.parseBlocks(stripQuoteMarkers(c[0])));
}

std::shared_ptr<const BlockMathRule> BlockMathRule::makeDefault() {
    auto rule =
        std::make_shared<BlockMathRule>(2, compile(R"re(^\s*\$\$([^\$]*)\$\$ *(?:\n *)+\n)re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("\t\n\v\f\r $", true);
    return rule;
}
bool BlockMathRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (state.isInline)
        return false;
    const std::size_t p = leadingSpaceEnd(s);
    if (p == usePattern)
        return patternMatch(s, state, out);
    if (!s.substr(p).starts_with("$$"))
        return false;
    // `[^\$]*` runs to the first `$`, and `$$` must follow right there.
    const std::size_t close = s.find('$', p + 2);
    if (close == std::string_view::npos || !s.substr(close).starts_with("$$"))
        return false;
    const std::size_t end = blankLinesEnd(s, close + 2);
    if (end == noMatch)
        return false;
    out.assign(s, {{0, end}, {p + 2, close}});
    return true;
}
BlockNodePtr BlockMathRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const BlockMath>(std::string(c[1]));
}

std::shared_ptr<const WidgetRule> WidgetRule::makeDefault() {
    auto rule = std::make_shared<WidgetRule>(
        3, compile(R"re(^\s*\[\[\x{2727} ?(([a-z-]+)-([0-9]+)) ?\]\] *(?:\n *)+\n)re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("\t\n\v\f\r [", true);
    return rule;
}
// The name and index: `[a-z-]+` takes the whole run of letters and hyphens, so its last
// character must be the hyphen before the digits.
bool WidgetRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (state.isInline)
        return false;
    std::size_t p = leadingSpaceEnd(s);
    if (p == usePattern)
        return patternMatch(s, state, out);
    if (!s.substr(p).starts_with("[[\u2727"))
        return false;
    p += 5;
    const std::size_t n = s.size();
    if (p < n && s[p] == ' ')
        ++p;
    const std::size_t idStart = p;
    while (p < n && ((s[p] >= 'a' && s[p] <= 'z') || s[p] == '-'))
        ++p;
    if (p - idStart < 2 || s[p - 1] != '-')
        return false;
    const std::size_t nameEnd = p - 1;
    const std::size_t digitsStart = p;
    while (p < n && s[p] >= '0' && s[p] <= '9')
        ++p;
    if (p == digitsStart)
        return false;
    const std::size_t idEnd = p;
    if (p < n && s[p] == ' ')
        ++p;
    if (!s.substr(p).starts_with("]]"))
        return false;
    const std::size_t end = blankLinesEnd(s, p + 2);
    if (end == noMatch)
        return false;
    out.assign(s, {{0, end}, {idStart, idEnd}, {idStart, nameEnd}, {digitsStart, idEnd}});
    return true;
}
BlockNodePtr WidgetRule::makeNode(const Captures& c, const Parser& parser) const {
    std::string_view id = c[1];
    std::shared_ptr<const OptionValue> options;
    for (const auto& entry : parser.widgets()) {
        if (entry.id == id) {
            options = entry.options;
            break;
        }
    }
    return std::make_shared<const WidgetNode>(std::string(id), std::string(c[2]),
                                              std::move(options));
}

std::shared_ptr<const ParagraphRule> ParagraphRule::makeDefault() {
    auto rule =
        std::make_shared<ParagraphRule>(4, compile(R"re(^((?:[^\n]|\n(?! *\n))+)(?:\n *)+\n)re"));
    rule->useStandardPattern();
    return rule;
}
bool ParagraphRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (state.isInline)
        return false;
    const std::size_t n = s.size();
    auto blankLineFollows = [&](std::size_t newline) {
        std::size_t q = newline + 1;
        while (q < n && s[q] == ' ')
            ++q;
        return q < n && s[q] == '\n';
    };
    // The content ends at the first newline that starts a blank line.
    std::size_t end = 0;
    for (;;) {
        std::size_t newline = s.find('\n', end);
        if (newline == std::string_view::npos)
            return false;
        if (blankLineFollows(newline)) {
            end = newline;
            break;
        }
        end = newline + 1;
    }
    if (end == 0)
        return false;
    // The match swallows the blank lines, up to the last newline among them.
    std::size_t lastNewline = end;
    for (std::size_t q = end; q < n && (s[q] == '\n' || s[q] == ' '); ++q)
        if (s[q] == '\n')
            lastNewline = q;
    out.assign(s, {{0, lastNewline + 1}, {0, end}});
    return true;
}

BlockNodePtr ParagraphRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Paragraph>(parser.parseInline(c[1]));
}

std::shared_ptr<const InlineMathRule> InlineMathRule::makeDefault() {
    auto rule = std::make_shared<InlineMathRule>(0, compile(R"re(^\$([^\$]*)\$)re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("$", false);
    return rule;
}
bool InlineMathRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (!state.isInline || s.empty() || s[0] != '$')
        return false;
    const std::size_t close = s.find('$', 1);
    if (close == std::string_view::npos)
        return false;
    out.assign(s, {{0, close + 1}, {1, close}});
    return true;
}
InlineNodePtr InlineMathRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const InlineMath>(std::string(c[1]));
}

std::shared_ptr<const EscapeRule> EscapeRule::makeDefault() {
    auto rule = std::make_shared<EscapeRule>(1, compile(R"re(^\\([^0-9A-Za-z\s]))re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("\\", false);
    return rule;
}
bool EscapeRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (!state.isInline || s.size() < 2 || s[0] != '\\')
        return false;
    const auto c = static_cast<unsigned char>(s[1]);
    if (c < 0x80) {
        if (isAsciiAlnum(c) || isAsciiSpace(c))
            return false;
        out.assign(s, {{0, 2}, {1, 2}});
        return true;
    }
    char32_t cp;
    const std::size_t len = decodeAt(s, 1, cp);
    if (mayBeUnicodeSpace(cp)) {
        if (!patternMatch(s, state, out))
            return false;
    } else {
        out.assign(s, {{0, 1 + len}, {1, 1 + len}});
    }
    // The escaped character is a whole user-perceived one: an emoji keeps its modifiers.
    const std::size_t end = Common::graphemeBoundaryAtOrAfter(s, out[0].size());
    out.extendGroupTo(0, end);
    out.extendGroupTo(1, end);
    return true;
}
InlineNodePtr EscapeRule::makeNode(const Captures& c, const Parser&) const {
    return std::make_shared<const Text>(std::string(c[1]));
}

std::shared_ptr<const StrongRule> StrongRule::makeDefault() {
    auto rule =
        std::make_shared<StrongRule>(2, compile(R"re(^\*\*((?:\\[\s\S]|[^\\])+?)\*\*(?!\*))re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("*", false);
    return rule;
}
// Items are a backslash with the character after it, or any other character; the match ends
// after the first item that is followed by exactly two asterisks.
bool StrongRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (!state.isInline || !s.starts_with("**"))
        return false;
    const std::size_t n = s.size();
    std::size_t p = 2;
    for (;;) {
        if (p >= n)
            return false;
        if (s[p] == '\\') {
            if (p + 1 >= n)
                return false;
            p += 1 + lengthAt(s, p + 1);
        } else {
            p += lengthAt(s, p);
        }
        if (p + 1 < n && s[p] == '*' && s[p + 1] == '*' && (p + 2 == n || s[p + 2] != '*')) {
            out.assign(s, {{0, p + 2}, {2, p}});
            return true;
        }
    }
}
double StrongRule::quality(const Captures& c) const {
    return static_cast<double>(Common::graphemeCount(c[0])) + 0.1;
}
InlineNodePtr StrongRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Strong>(parser.parseInline(c[1]));
}

std::shared_ptr<const EmphasisRule> EmphasisRule::makeDefault() {
    auto rule = std::make_shared<EmphasisRule>(
        2,
        compile(
            R"re(^\b_((?:__|\\[\s\S]|[^\\_])+?)_\b|^\*(?=\S)((?:\*\*|\\[\s\S]|\s+(?:\\[\s\S]|[^\s\*\\]|\*\*)|[^\s\*\\])+?)\*(?!\*))re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("*_", false);
    return rule;
}
// Items are taken one at a time, each decided by its first character, and after each the
// closing mark is tried: the pattern's lazy repetition, without backtracking to do.
bool EmphasisRule::matchInto(std::string_view s, ParsingState state, Captures& out) const {
    if (!standard())
        return patternMatch(s, state, out);
    if (!state.isInline || s.size() < 3)
        return false;
    const std::size_t n = s.size();
    // `\\[\s\S]`: a backslash and the character after it.
    auto escape = [&](std::size_t& p) {
        if (p + 1 >= n)
            return false;
        p += 1 + lengthAt(s, p + 1);
        return true;
    };
    // `\*\*` (or `__`): the pair, where a single mark is no item.
    auto pair = [&](std::size_t& p, char mark) {
        if (p + 1 >= n || s[p + 1] != mark)
            return false;
        p += 2;
        return true;
    };
    if (s[0] == '_') {
        for (std::size_t p = 1;;) {
            if (p >= n)
                return false;
            if (s[p] == '\\'  ? !escape(p)
                : s[p] == '_' ? !pair(p, '_')
                              : (p += lengthAt(s, p), false))
                return false;
            // `_\b`: the underscore is a word character, so the next one must not be.
            if (p < n && s[p] == '_') {
                if (p + 1 < n && static_cast<unsigned char>(s[p + 1]) >= 0x80)
                    return patternMatch(s, state, out);
                if (p + 1 == n || !isAsciiWord(static_cast<unsigned char>(s[p + 1]))) {
                    out.assign(s, {{0, p + 1}, {1, p}, {Captures::npos, Captures::npos}});
                    return true;
                }
            }
        }
    }
    if (s[0] != '*')
        return false;
    // Whether the character at `p` is white space; nullopt when only the pattern can tell.
    auto space = [&](std::size_t p) -> std::optional<bool> {
        const auto c = static_cast<unsigned char>(s[p]);
        if (c < 0x80)
            return isAsciiSpace(c);
        char32_t cp;
        decodeAt(s, p, cp);
        if (mayBeUnicodeSpace(cp))
            return std::nullopt;
        return false;
    };
    auto firstIsSpace = space(1); // `(?=\S)`
    if (!firstIsSpace)
        return patternMatch(s, state, out);
    if (*firstIsSpace)
        return false;
    for (std::size_t p = 1;;) {
        if (p >= n)
            return false;
        auto isSpace = space(p);
        if (!isSpace)
            return patternMatch(s, state, out);
        if (*isSpace) {
            // `\s+` and then an escape, a character other than white space, `*` and `\`, or
            // `**`; giving back white space never helps, as none of those is white space.
            do {
                p += lengthAt(s, p);
                if (p >= n)
                    return false;
                isSpace = space(p);
                if (!isSpace)
                    return patternMatch(s, state, out);
            } while (*isSpace);
        }
        if (s[p] == '\\' ? !escape(p) : s[p] == '*' ? !pair(p, '*') : (p += lengthAt(s, p), false))
            return false;
        if (p < n && s[p] == '*' && (p + 1 == n || s[p + 1] != '*')) {
            out.assign(s, {{0, p + 1}, {Captures::npos, Captures::npos}, {1, p}});
            return true;
        }
    }
}
double EmphasisRule::quality(const Captures& c) const {
    return static_cast<double>(Common::graphemeCount(c[0])) + 0.2;
}
InlineNodePtr EmphasisRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Emphasis>(parser.parseInline(!c[1].empty() ? c[1] : c[2]));
}

std::shared_ptr<const StrikethroughRule> StrikethroughRule::makeDefault() {
    auto rule = std::make_shared<StrikethroughRule>(
        3, compile(R"re(^~~(?=\S)((?:\\[\s\S]|~(?!~)|[^\s~\\]|\s(?!~~))+?)~~)re"));
    rule->useStandardPattern();
    rule->restrictFirstBytes("~", false);
    return rule;
}
InlineNodePtr StrikethroughRule::makeNode(const Captures& c, const Parser& parser) const {
    return std::make_shared<const Strikethrough>(parser.parseInline(c[1]));
}

// A run stops in front of ASCII punctuation and characters above U+FFFF.
std::shared_ptr<const TextRule> TextRule::makeDefault() {
    auto rule = std::make_shared<TextRule>(
        4, compile(R"re(^[\s\S]+?(?=[^0-9A-Za-z\s\x{00c0}-\x{ffff}]|\n\n| {2,}\n|\w+:\S|$))re"));
    rule->useStandardPattern();
    return rule;
}
bool TextRule::matchInto(std::string_view rest, ParsingState state, Captures& out) const {
    if (!state.isInline)
        return false;
    std::size_t end = standard() ? scanTextRun(rest) : usePattern;
    if (end == noMatch)
        return false;
    if (end == usePattern) {
        if (!patternMatch(rest, state, out))
            return false;
        out.extendMatchTo(Common::graphemeBoundaryAtOrAfter(rest, out[0].size()));
        return true;
    }
    // A boundary stands before every ASCII character but the newline of "\r\n".
    if (end < rest.size() && (static_cast<unsigned char>(rest[end]) >= 0x80 ||
                              (rest[end] == '\n' && rest[end - 1] == '\r')))
        end = Common::graphemeBoundaryAtOrAfter(rest, end);
    out.assign(rest, {{0, end}});
    return true;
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
        std::vector<InlineRulePtr> list{
            InlineMathRule::makeDefault(),    EscapeRule::makeDefault(),
            StrongRule::makeDefault(),        EmphasisRule::makeDefault(),
            StrikethroughRule::makeDefault(), TextRule::makeDefault()};
        std::stable_sort(list.begin(), list.end(), InlineRuleComparator{});
        return list;
    }();
    return rules;
}

} // namespace ZudoVire
