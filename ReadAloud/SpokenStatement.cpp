/*
 * Turns a ZudoVire document or a MathGenerator explanation into spoken parts, each a sentence
 * tagged with the root block or step it reads. blockParts walks the blocks. It reads inline text
 * with formulas through MathKit's spoken LaTeX, and widgets through widgetText. For choices, tiles
 * and matcher items, widgetText reads the nested documents back through spokenParts and piece.
 * Explanation steps go line by line through linesText and lineText instead. Every phrase comes
 * from the ReadAloud string table, so the code only chooses keys and fills in arguments; sentence
 * and piece tidy the text before closing it.
 */
#include "ReadAloud/SpokenStatement.h"

#include "MathKit/SpokenMath.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVire/WidgetOptions.h"
#include "foundation/StringTables.h"
#include "foundation/Text.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ReadAloud {

namespace {

using namespace ZudoVire;

// All phrase and word keys below are looked up in this table; sentence alone reads its unknown
// word from the SpokenMath table.
constexpr std::string_view table = "ReadAloud";

// A localized phrase with placeholders filled from the arguments, used wherever counts or other
// texts are spliced into the wording.
std::string phrase(std::string_view key, std::initializer_list<Common::FormatArgument> arguments) {
    return Common::localizedString(table, key, arguments);
}

std::string word(std::string_view key) {
    return Common::localizedFormat(table, key);
}

// LaTeX to words in the aloud style; the tests expect, for example, \frac{3}{4} as "3 quarters"
// and ? as "what".
std::string aloud(std::string_view latex) {
    return MathKit::spokenLatex(latex, MathKit::SpokenStyle::aloud);
}

// Pictures (emoji, pictographs and their joiners) are for the eyes: a listener is not told how
// many apples there are to count.
bool isPicture(char32_t c) {
    return c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x20E3;
}

// White space runs become one blank and pictures go; the ends are trimmed.
std::string tidy(std::string_view text) {
    std::string out;
    // Set once a blank has been seen since the last kept character. A blank is written only before
    // the next kept one, so leading and trailing blanks vanish: "  Count  🍎 objects ." becomes
    // "Count objects."
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        // Walks by code points so a multi-byte picture is recognised and dropped whole;
        // point.length is the byte length of the decoded point.
        const auto point = Common::decodeUtf8(text, i);
        const char32_t c = point.value;
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == 0xA0;
        if (space || isPicture(c)) {
            // A picture alone is not a blank: "a🍎b" becomes "ab", while "a 🍎 b" becomes "a b".
            blank = blank || space;
        } else {
            // "Write x ." after a formula reads as "Write x."
            const bool closing = c == '.' || c == ',' || c == '?' || c == '!' || c == ':' || c == ';';
            if (blank && !out.empty() && !closing)
                out += ' ';
            blank = false;
            out.append(text.substr(i, point.length));
        }
        i += point.length;
    }
    return out;
}

bool endsSentence(std::string_view text) {
    // Empty text counts as ended, so nothing is ever appended to it.
    if (text.empty())
        return true;
    const char last = text.back();
    return last == '.' || last == '?' || last == '!' || last == ':';
}

// A block read on its own ends as a sentence: "Count circles" is said "Count circles."; a
// formula whose unknown is "what" is a question.
std::string sentence(std::string text) {
    text = tidy(text);
    if (text.empty() || endsSentence(text))
        return text;
    // Compared byte for byte against the end of the text. "3 plus 4 equals what" ends in the
    // unknown word and becomes a question, while "What is 12 minus 5" does not and gets a full
    // stop.
    const std::string& unknown = Common::localizedFormat("SpokenMath", "unknown");
    if (text.size() >= unknown.size() &&
        text.compare(text.size() - unknown.size(), unknown.size(), unknown) == 0)
        return text + "?";
    return text + ".";
}

// A sentence without its closing full stop, for a piece read inside another sentence.
std::string piece(std::string text) {
    text = tidy(text);
    // Strips any run of full stops and colons but keeps ? and !, so a question stays a question
    // inside a list.
    while (!text.empty() && (text.back() == '.' || text.back() == ':'))
        text.pop_back();
    return text;
}

// "a", "a and b", "a, b and c"; the `two` and `last` keys choose "and" or "or".
std::string list(const std::vector<std::string>& items, std::string_view two,
                 std::string_view last) {
    if (items.empty())
        return {};
    if (items.size() == 1)
        return items.front();
    if (items.size() == 2)
        return phrase(two, {items[0], items[1]});
    // With items a, b, c: head starts as a, listMore joins b, and the last key joins c. With the
    // or keys this gives "5, 3 or 1".
    std::string head = items[0];
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        head = phrase("listMore", {head, items[i]});
    return phrase(last, {head, items.back()});
}

// Declared ahead because inlineNode and inlineText call each other for nested strong and emphasis
// runs.
void inlineText(const std::vector<InlineNodePtr>& nodes, std::string& out);

void inlineNode(const InlineNode& node, std::string& out) {
    switch (node.kind()) {
    case NodeKind::text:
        out += static_cast<const Text&>(node).content;
        return;
    case NodeKind::inlineMath: {
        const std::string spoken = aloud(static_cast<const InlineMath&>(node).content);
        // Blanks around the spoken formula keep it from fusing with neighbouring words. tidy later
        // merges doubled blanks and drops the one before closing punctuation, so "Write $x^2$."
        // reads "Write x squared."
        if (!out.empty() && out.back() != ' ')
            out += ' ';
        out += spoken;
        out += ' ';
        return;
    }
    case NodeKind::strong:
        inlineText(static_cast<const Strong&>(node).content, out);
        return;
    case NodeKind::emphasis:
        inlineText(static_cast<const Emphasis&>(node).content, out);
        return;
    case NodeKind::strikethrough:
        // Struck-out text is not meant to be said.
        return;
    // Any other inline kind adds nothing.
    default:
        return;
    }
}

void inlineText(const std::vector<InlineNodePtr>& nodes, std::string& out) {
    for (const auto& node : nodes)
        inlineNode(*node, out);
}

// The document as one piece: a choice, a tile, a matcher item.
std::string itemText(const ZudoVire::ZudoVire& document) {
    // Joins all parts of the nested document, then drops the trailing full stops so the item fits
    // into a list; a document of pictures only gives an empty string.
    return piece(joined(spokenParts(document)));
}

std::vector<std::string> itemTexts(const std::vector<ZudoVire::ZudoVire>& documents) {
    // Items that say nothing are dropped, so a widget whose items are all pictures gets an empty
    // list and stays silent.
    std::vector<std::string> texts;
    for (const auto& document : documents)
        if (std::string text = itemText(document); !text.empty())
            texts.push_back(std::move(text));
    return texts;
}

std::string choicesText(const ChoicesWidgetOptions& options) {
    // Unlike itemTexts, empty texts are kept here so the count of choices stays right.
    std::vector<std::string> texts;
    for (const auto& choice : options.choices)
        texts.push_back(itemText(choice));
    // Choices a listener cannot tell apart (frames to count, pictures) are only announced.
    const std::set<std::string> distinct(texts.begin(), texts.end());
    // Named only when every choice has its own nonempty text. Two hidden five frames both read "A
    // five frame", so they are announced as "Pick one of the 2 choices".
    const bool named = distinct.size() == texts.size() &&
                       std::none_of(texts.begin(), texts.end(),
                                    [](const std::string& text) { return text.empty(); });
    if (!named)
        return texts.empty() ? std::string()
                             : phrase("choicesUnnamed", {std::int64_t(texts.size())});
    return phrase("choices", {list(texts, "orTwo", "orLast")});
}

std::string numberFrameText(const NumberFrameWidgetOptions& options) {
    // Every grid item is a cell; faded orange counts as orange, and items of other kinds add only
    // to cells.
    std::int64_t cells = 0;
    std::int64_t orange = 0;
    std::int64_t blue = 0;
    for (const auto& row : options.grid)
        for (const GridItem& item : row) {
            ++cells;
            if (item.kind() == GridItem::Kind::orange || item.kind() == GridItem::Kind::fadedOrange)
                ++orange;
            else if (item.kind() == GridItem::Kind::blue)
                ++blue;
        }
    if (!options.showNumbers) {
        // The counters are there to be counted: say what the frame is, not how many it holds.
        if (cells == 5)
            return word("fiveFrame");
        if (cells == 10)
            return word("tenFrame");
        return phrase("frameOfCells", {cells});
    }
    if (orange + blue == 0)
        return word("emptyFrame");
    std::vector<std::string> colours;
    if (orange > 0)
        colours.push_back(orange == 1 ? word("oneOrangeCounter") : phrase("orangeCounters", {orange}));
    if (blue > 0)
        colours.push_back(blue == 1 ? word("oneBlueCounter") : phrase("blueCounters", {blue}));
    // The singular word is used only when the frame holds one counter in all. Three orange and
    // four blue take the plural: "3 orange and 4 blue counters in the frame."
    const std::string counters =
        phrase(orange + blue == 1 ? "oneCounterWord" : "counterWord", {list(colours, "listTwo", "listLast")});
    return phrase("counters", {counters});
}

std::string fractionText(const Rerodi::Fraction& fraction) {
    std::string latex;
    // The whole part is written when nonzero, or when the numerator is zero so that zero still
    // reads "0". Whole 2 with 1 over 3 gives "2\frac{1}{3}"; whole 0 with 3 over 4 gives only
    // "\frac{3}{4}".
    if (fraction.whole != 0 || fraction.numerator == 0)
        latex = std::to_string(fraction.whole);
    if (fraction.numerator != 0)
        latex += "\\frac{" + std::to_string(fraction.numerator) + "}{" +
                 std::to_string(fraction.denominator) + "}";
    return aloud(latex);
}

std::string numberText(double value) {
    // std::to_string prints six decimals: 2 gives "2.000000", trimmed to "2." and then "2"; 0.5
    // gives "0.500000" and then "0.5". Digits beyond the sixth decimal are lost.
    std::string text = std::to_string(value);
    // Whole numbers without their decimals; others to the digits they need.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::string widgetText(const WidgetNode& node) {
    // A widget reference without options says nothing.
    if (!node.options)
        return {};
    // The if-constexpr chain picks the branch for the variant's held alternative at compile time;
    // any alternative not listed falls to the last branch.
    return std::visit(
        [](const auto& record) -> std::string {
            using T = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<T, ChoicesWidgetOptions>) {
                return choicesText(record);
            } else if constexpr (std::is_same_v<T, KeyboardInputWidgetOptions> ||
                                 std::is_same_v<T, MathInputWidgetOptions>) {
                return word("typeAnswer");
            } else if constexpr (std::is_same_v<T, OrdererWidgetOptions>) {
                const auto tiles = itemTexts(record.items);
                return tiles.empty() ? std::string()
                                     : phrase("tiles", {list(tiles, "listTwo", "listLast")});
            } else if constexpr (std::is_same_v<T, MatcherWidgetOptions>) {
                const auto left = itemTexts(record.left);
                const auto right = itemTexts(record.right);
                std::string text;
                if (!left.empty())
                    text = phrase("matcherLeft", {list(left, "listTwo", "listLast")});
                if (!right.empty()) {
                    if (!text.empty())
                        text += ' ';
                    text += phrase("matcherRight", {list(right, "listTwo", "listLast")});
                }
                return text;
            } else if constexpr (std::is_same_v<T, NumberFrameWidgetOptions>) {
                return numberFrameText(record);
            } else if constexpr (std::is_same_v<T, FractionChocoWidgetOptions>) {
                // An interactive bar or pizza asks for the answer instead of naming its fraction.
                return record.isInteractive ? word("chocoAnswer")
                                            : phrase("chocoShows", {fractionText(record.fraction)});
            } else if constexpr (std::is_same_v<T, FractionPizzaWidgetOptions>) {
                return record.isInteractive ? word("pizzaAnswer")
                                            : phrase("pizzaShows", {fractionText(record.fraction)});
            } else if constexpr (std::is_same_v<T, FractionNumLineWidgetOptions>) {
                const std::string from = numberText(record.range.lowerBound);
                const std::string to = numberText(record.range.upperBound);
                // An interactive line names only its range; a non-interactive one names its point
                // only when showPoint is set.
                if (record.isInteractive)
                    return phrase("numberLineAnswer", {from, to});
                if (record.showPoint)
                    return phrase("numberLinePoint", {from, to, fractionText(record.fraction)});
                return phrase("numberLine", {from, to});
            } else {
                // The check buttons say nothing; a value of no widget's kind shows an error
                // line meant for the author, not the learner.
                return {};
            }
        },
        node.options->value);
}

void blockParts(const std::vector<BlockNodePtr>& blocks, std::size_t source,
                std::vector<SpokenPart>& parts, bool top) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const BlockNode& block = *blocks[i];
        // Root blocks are tagged with their own index; blocks inside a blockquote carry the index
        // of the root block that holds them.
        const std::size_t at = top ? i : source;
        std::string text;
        switch (block.kind()) {
        case NodeKind::paragraph:
            inlineText(static_cast<const Paragraph&>(block).content, text);
            break;
        case NodeKind::heading:
            inlineText(static_cast<const Heading&>(block).content, text);
            break;
        case NodeKind::blockMath:
            text = aloud(static_cast<const BlockMath&>(block).content);
            break;
        case NodeKind::blockquote:
            // Each block in the quote becomes its own part; continue skips the sentence step,
            // because the quote has no text of its own.
            blockParts(static_cast<const Blockquote&>(block).content, at, parts, false);
            continue;
        case NodeKind::widget:
            text = widgetText(static_cast<const WidgetNode&>(block));
            break;
        // Other block kinds leave text empty, and an empty sentence adds no part.
        default:
            break;
        }
        if (std::string said = sentence(std::move(text)); !said.empty())
            parts.push_back({std::move(said), at});
    }
}

// A line of a column layout: figures and signs only ("+ 34", "= (10+20) + (1+4)") read as a
// formula; a line with nothing to say (a rule of dashes, empty brackets) is silent; a line of
// words has its lone signs said as words.
std::string lineText(std::string_view line) {
    std::string out;
    // tidy leaves single blanks between tokens, which the split below relies on.
    const std::string tidied = tidy(line);
    // Any byte with its high bit set counts as a letter, so a line holding "×" or "−" takes the
    // word path, where those signs are still read through aloud.
    const bool letters = std::any_of(tidied.begin(), tidied.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80);
    });
    if (!letters) {
        // With no letters and no digits, as in a rule of dashes, the line is silent. Otherwise the
        // whole line goes to aloud, so "+ 34" reads "plus 34".
        if (tidied.find_first_of("0123456789") == std::string::npos)
            return {};
        return tidy(aloud(tidied));
    }
    std::size_t start = 0;
    // The bound includes size so that the token after the last blank is read.
    while (start <= tidied.size()) {
        std::size_t end = tidied.find(' ', start);
        if (end == std::string::npos)
            end = tidied.size();
        const std::string_view token = std::string_view(tidied).substr(start, end - start);
        std::string said(token);
        if (token == "-" && !out.empty()) {
            // A dash between words ("d | n - n is divisible by d") is a pause.
            out += ',';
            said.clear();
        } else if (token == "+" || token == "−" || token == "×" || token == "÷" || token == "=" ||
                   token == "<" || token == ">") {
            said = aloud(token == "−" ? "-" : token);
        } else if (token == "|" || token == "∣") {
            said = word("divides");
        } else if (token == "∤") {
            said = word("notDivides");
        } else if (token == "⇒") {
            said = word("so");
        }
        // Rules drawn with dashes or underscores are lines, not words.
        const bool rule = !token.empty() && token.find_first_not_of("-_=—") == std::string::npos &&
                          token.size() > 1;
        if (!said.empty() && !rule) {
            if (!out.empty())
                out += ' ';
            out += said;
        }
        start = end + 1;
    }
    return out;
}

// Each line of a step is a sentence of its own.
std::string linesText(std::string_view text, bool math) {
    std::string out;
    std::size_t start = 0;
    // The bound includes size so that the last line is read; a trailing newline gives an empty
    // final line, which is silent.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Lines of pictures and signs only ("[ apples ] + [ apple ]") are for the eyes.
        const std::string bare = tidy(line);
        // A line speaks only if tidy leaves some byte outside this set of dollars, brackets,
        // blanks and signs. Pictures are already gone, so "$[ $🍏🍏$ ]$" is silent. The multi-byte
        // signs in the set are matched byte by byte.
        const bool saysSomething =
            std::any_of(bare.begin(), bare.end(), [](char c) {
                return std::string_view("$[](){} +-=×÷<>").find(c) == std::string_view::npos;
            });
        std::string said = !saysSomething ? std::string() :
            sentence(lineText(math ? MathKit::spokenMarkup(line, MathKit::SpokenStyle::aloud) : line));
        if (!said.empty()) {
            if (!out.empty())
                out += ' ';
            out += said;
        }
        start = end + 1;
    }
    return out;
}

} // namespace

std::vector<SpokenPart> spokenParts(const ZudoVire::ZudoVire& document) {
    std::vector<SpokenPart> parts;
    // Starts with top set, so each root block tags its parts with its own index.
    blockParts(document.root(), 0, parts, true);
    return parts;
}

std::string spokenStep(const MathGenerator::ExplanationStep& step) {
    if (const auto* math = step.asMathText())
        return linesText(math->text, true);
    if (const auto* attributed = step.asAttributedStr())
        return linesText(attributed->string.text(), false);
    return {};
}

std::vector<SpokenPart> spokenParts(const MathGenerator::Explanation& explanation) {
    // A document explanation is read as its document, so its sources are root block indices, not
    // step indices.
    if (const auto* document = dynamic_cast<const MathGenerator::ZudoVireExplanation*>(&explanation))
        return spokenParts(document->content());
    std::vector<SpokenPart> parts;
    const auto& steps = explanation.steps();
    // Silent steps such as images add no part, but the others keep their own index: a column at
    // step 2 stays 2 after an image at step 1.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (std::string text = spokenStep(steps[i]); !text.empty())
            parts.push_back({std::move(text), i});
    return parts;
}

std::string joined(const std::vector<SpokenPart>& parts) {
    // Parts from spokenParts are never empty, so joining them with one blank never doubles a
    // blank.
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty())
            out += ' ';
        out += part.text;
    }
    return out;
}

std::string answerWord(bool correct) {
    return word(correct ? "great" : "tryAgain");
}

} // namespace ReadAloud
