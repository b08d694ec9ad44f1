/*
 * Turns a sheet request into numbered problems, and reads each problem's statement for its answer
 * widgets to build the PaperAnswer records that the key prints. generateProblems checks every key
 * before it draws anything, then draws problems in turn from the keys inside one seeded random
 * scope. answersOf walks the statement's blocks, going into block quotes, and fills one record for
 * each widget whose options it knows. The item texts in those records come from plainOf, which
 * flattens a document to one trimmed line. answerLine, workingLines and problemText then read the
 * records and the problem's fields to give the key line, the working space and a text for
 * comparing sheets.
 */
#include "Worksheet/SheetProblems.h"

#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"
#include "ZudoVire/WidgetOptions.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace Worksheet {

// Only ProblemVariation alternatives give a key; any other alternative in a subject is skipped.
std::vector<std::string> problemKeys(const Common::AllSubjectVariations& catalog) {
    std::vector<std::string> keys;
    for (const auto& subject : catalog.subjects())
        for (const auto& variation : subject->variations())
            if (const auto* problems = std::get_if<Common::ProblemVariation>(&variation))
                keys.push_back(problems->key());
    return keys;
}

std::vector<SheetProblem> generateProblems(const SheetRequest& request,
                                           const Common::AllSubjectVariations& catalog) {
    if (request.keys.empty())
        throw WorksheetError("a worksheet needs at least one variation");
    std::vector<const Common::ProblemVariation*> variations;
    // Every key is resolved before the seeded scope opens, so a bad key throws before any problem
    // is generated.
    for (const std::string& key : request.keys) {
        const Common::AnyVariation* variation = catalog.variation(key);
        if (!variation)
            throw WorksheetError("no variation has the key '" + key + "'");
        const auto* problems = std::get_if<Common::ProblemVariation>(variation);
        if (!problems)
            throw WorksheetError("'" + key + "' is a video lesson, not a problem variation");
        variations.push_back(problems);
    }
    // Every generate() call below runs while this scope is alive, and the problems draw one after
    // another, so the same seed, keys and count give the same problems.
    MathGenerator::GeneratorRandomScope seeded(std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(request.seed)));
    std::vector<SheetProblem> problems;
    // A negative count reserves nothing and skips the loop, which gives an empty sheet.
    problems.reserve(std::size_t(std::max(0, request.count)));
    for (int i = 0; i < request.count; ++i) {
        // Keys are used in turn: with keys {A, B} and a count of 5, problems 1 to 5 come from A,
        // B, A, B, A.
        const auto* variation = variations[std::size_t(i) % variations.size()];
        problems.push_back({i + 1, variation->key(), variation->generator()->generate()});
    }
    return problems;
}

namespace {

// Gives nullptr when the node has no options or holds another alternative, so collect can try each
// kind in turn.
template <class T> const T* optionsAs(const ZudoVire::WidgetNode& node) {
    return node.options ? std::get_if<T>(&node.options->value) : nullptr;
}

// Compares with the documents' operator==, and gives list.size() when d is not in the list.
std::size_t indexById(const std::vector<ZudoVire::ZudoVire>& list, const ZudoVire::ZudoVire& d) {
    const auto found = std::find(list.begin(), list.end(), d);
    return std::size_t(found - list.begin());
}

// Declared ahead because show needs it before the plain-text helpers are defined.
std::string plainOf(const ZudoVire::ZudoVire& document);

void show(const std::vector<ZudoVire::ZudoVire>& items, PaperAnswer& answer) {
    for (const auto& item : items)
        answer.shown.push_back(plainOf(item));
}

// The fraction a manipulative asks for, and whether the learner changes it at all.
std::optional<std::pair<Rerodi::Fraction, bool>> fractionAnswerOf(const ZudoVire::WidgetNode& node) {
    if (const auto* choco = optionsAs<ZudoVire::FractionChocoWidgetOptions>(node))
        return std::pair{choco->answerFraction, choco->isInteractive};
    if (const auto* pizza = optionsAs<ZudoVire::FractionPizzaWidgetOptions>(node))
        return std::pair{pizza->answerFraction, pizza->isInteractive};
    if (const auto* line = optionsAs<ZudoVire::FractionNumLineWidgetOptions>(node))
        return std::pair{line->answerFraction, line->isInteractive};
    return std::nullopt;
}

// "\frac{3}{4}", "1\frac{1}{4}", "2".
std::string fractionLatex(const Rerodi::Fraction& f) {
    // The whole part is written when it is nonzero or when there is no fraction part, so a zero
    // fraction prints "0" and not an empty string.
    std::string out;
    if (f.whole != 0 || f.numerator == 0)
        out += std::to_string(f.whole);
    if (f.numerator != 0)
        out += "\\frac{" + std::to_string(f.numerator) + "}{" + std::to_string(f.denominator) + "}";
    return out;
}

// The option kinds are tried in a fixed order, and a widget that matches none of them adds no
// record.
void collect(const std::vector<ZudoVire::BlockNodePtr>& blocks, std::vector<PaperAnswer>& out) {
    using ZudoVire::NodeKind;
    for (const auto& block : blocks) {
        if (block->kind() == NodeKind::blockquote) {
            collect(static_cast<const ZudoVire::Blockquote&>(*block).content, out);
            continue;
        }
        if (block->kind() != NodeKind::widget)
            continue;
        const auto& node = static_cast<const ZudoVire::WidgetNode&>(*block);
        PaperAnswer answer;
        if (const auto* math = optionsAs<ZudoVire::MathInputWidgetOptions>(node)) {
            answer.kind = PaperAnswer::Kind::math;
            answer.text = math->answer;
        } else if (const auto* typed = optionsAs<ZudoVire::KeyboardInputWidgetOptions>(node)) {
            answer.kind = PaperAnswer::Kind::text;
            answer.text = typed->answer;
        } else if (const auto* choices = optionsAs<ZudoVire::ChoicesWidgetOptions>(node)) {
            answer.kind = PaperAnswer::Kind::choice;
            // When no answer index is found, this stores one past the last choice, so with 3
            // choices the key would print the letter D.
            answer.choice = choices->answerIndex().value_or(choices->choices.size());
            answer.items = {choices->answer};
            show(choices->choices, answer);
        } else if (const auto* orderer = optionsAs<ZudoVire::OrdererWidgetOptions>(node)) {
            answer.kind = PaperAnswer::Kind::order;
            answer.items = orderer->answer;
            show(orderer->items, answer);
        } else if (const auto* matcher = optionsAs<ZudoVire::MatcherWidgetOptions>(node)) {
            answer.kind = PaperAnswer::Kind::match;
            // Each expected right item becomes its index in the right list. An item that is not in
            // the list gives right.size().
            for (const auto& right : matcher->answer)
                answer.matches.push_back(indexById(matcher->right, right));
            // shown holds the left items first and then the right items, in one list.
            show(matcher->left, answer);
            show(matcher->right, answer);
        } else if (const auto fraction = fractionAnswerOf(node)) {
            // A picture the learner shades or marks: its answer is the fraction to show.
            if (!fraction->second)
                continue;
            answer.kind = PaperAnswer::Kind::math;
            answer.text = fractionLatex(fraction->first);
        } else {
            continue;
        }
        out.push_back(std::move(answer));
    }
}

void appendPlain(const std::vector<ZudoVire::InlineNodePtr>& nodes, std::string& out);

// Inline math adds its LaTeX source without delimiters. Styled runs add their inner text, and any
// other inline kind adds nothing.
void appendPlainInline(const ZudoVire::InlineNode& node, std::string& out) {
    using ZudoVire::NodeKind;
    switch (node.kind()) {
    case NodeKind::text:
        out += static_cast<const ZudoVire::Text&>(node).content;
        break;
    case NodeKind::inlineMath:
        out += static_cast<const ZudoVire::InlineMath&>(node).content;
        break;
    case NodeKind::strong:
        appendPlain(static_cast<const ZudoVire::Strong&>(node).content, out);
        break;
    case NodeKind::emphasis:
        appendPlain(static_cast<const ZudoVire::Emphasis&>(node).content, out);
        break;
    case NodeKind::strikethrough:
        appendPlain(static_cast<const ZudoVire::Strikethrough&>(node).content, out);
        break;
    default:
        break;
    }
}

void appendPlain(const std::vector<ZudoVire::InlineNodePtr>& nodes, std::string& out) {
    for (const auto& node : nodes)
        appendPlainInline(*node, out);
}

// A block that added text is followed by one space, so a paragraph "3" and a block math "x" give
// "3 x ". plainOf trims the trailing space.
void appendPlainBlocks(const std::vector<ZudoVire::BlockNodePtr>& blocks, std::string& out) {
    using ZudoVire::NodeKind;
    for (const auto& block : blocks) {
        const std::size_t before = out.size();
        switch (block->kind()) {
        case NodeKind::paragraph:
            appendPlain(static_cast<const ZudoVire::Paragraph&>(*block).content, out);
            break;
        case NodeKind::heading:
            appendPlain(static_cast<const ZudoVire::Heading&>(*block).content, out);
            break;
        case NodeKind::blockMath:
            out += static_cast<const ZudoVire::BlockMath&>(*block).content;
            break;
        case NodeKind::blockquote:
            appendPlainBlocks(static_cast<const ZudoVire::Blockquote&>(*block).content, out);
            break;
        default:
            break;
        }
        // A block that added nothing adds no space, so empty or unknown blocks never double the
        // gaps.
        if (out.size() != before)
            out += ' ';
    }
}

std::string trimmed(const std::string& text) {
    // Only spaces, newlines and tabs are trimmed; text made only of these becomes empty.
    const auto first = text.find_first_not_of(" \n\t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \n\t");
    return text.substr(first, last - first + 1);
}

std::string plainOf(const ZudoVire::ZudoVire& document) {
    std::string text;
    appendPlainBlocks(document.root(), text);
    return trimmed(text);
}

} // namespace

std::vector<PaperAnswer> answersOf(const ZudoVire::ZudoVire& statement) {
    std::vector<PaperAnswer> answers;
    collect(statement.root(), answers);
    return answers;
}

// Letters count in base 26 with no zero digit. Index 0 gives A, and 25 gives Z. Index 26 becomes
// 27, then 26 after the decrement, which gives A with 1 left over, then another A: "AA". Index 27
// gives "AB".
std::string letter(std::size_t index) {
    std::string text;
    ++index;
    while (index > 0) {
        --index;
        text.insert(text.begin(), char('A' + index % 26));
        index /= 26;
    }
    return text;
}

std::string plainText(const ZudoVire::ZudoVire& document) {
    return plainOf(document);
}

std::string answerLine(const std::vector<PaperAnswer>& answers) {
    std::string line;
    // The parts for the widgets are joined with "; " in reading order.
    for (const PaperAnswer& answer : answers) {
        std::string part;
        switch (answer.kind) {
        case PaperAnswer::Kind::math:
        case PaperAnswer::Kind::text:
            part = answer.text;
            break;
        case PaperAnswer::Kind::choice:
            part = letter(answer.choice);
            break;
        case PaperAnswer::Kind::order: {
            // Copies of a pool's one item (so many objects) are written as their count.
            if (answer.shown.size() == 1) {
                // With a pool of one shown item "apple" and four expected items, this writes "4 ×
                // apple".
                part = std::to_string(answer.items.size()) + " × " + answer.shown.front();
            } else {
                for (const auto& item : answer.items)
                    part += (part.empty() ? "" : ", ") + plainText(item);
                // An empty expected order is written as "-" so the part is never blank.
                if (answer.items.empty())
                    part = "-";
            }
            break;
        }
        case PaperAnswer::Kind::match:
            // Left items are numbered from 1 and right items are lettered from A: matches {1, 0}
            // give "1-B 2-A".
            for (std::size_t i = 0; i < answer.matches.size(); ++i)
                part += (i ? " " : "") + std::to_string(i + 1) + "-" + letter(answer.matches[i]);
            break;
        }
        line += (line.empty() ? "" : "; ") + part;
    }
    return line;
}

namespace {

// A problem type missing from the table gets 0 lines.
int linesOfType(std::string_view problemType) {
    static const std::map<std::string_view, int, std::less<>> lines = {
        {"AdditionProblem", 3},          {"SubtractionProblem", 3},
        {"MultiplyProblem", 5},          {"DivisionProblem", 6},
        {"FractionAddProblem", 4},       {"FractionSubtractProblem", 4},
        {"FractionMultiplyProblem", 3},  {"FractionDivideProblem", 3},
        {"FractionSimplifyProblem", 3},  {"FractionCompareProblem", 2},
        {"DecimalAddProblem", 3},        {"DecimalSubtractProblem", 3},
        {"DecimalRoundingProblem", 1},   {"DecimalFromFractionProblem", 3},
        {"DecimalToFractionProblem", 2}, {"DecimalCompareProblem", 1},
        {"GCDProblem", 3},               {"LCMProblem", 3},
        {"PrimeFactorizationProblem", 4}, {"RelativePrimeProblem", 2},
        {"DivisibilityProblem", 2},      {"PrimalityProblem", 2},
        {"DegreesToRadiansProblem", 2},  {"RadiansToDegreesProblem", 2},
        {"SinCosTgProblem", 2},
    };
    const auto found = lines.find(problemType);
    return found == lines.end() ? 0 : found->second;
}

// Gives the first field with that name that holds an int64. A missing or non-integer field gives
// 0.
std::int64_t fieldNumber(const MathGenerator::Problem& problem, std::string_view name) {
    for (const auto& field : problem.fields())
        if (field.name == name)
            if (const auto* value = std::get_if<std::int64_t>(&field.value))
                return *value;
    return 0;
}

} // namespace

int workingLines(const MathGenerator::Problem& problem) {
    const std::string_view type = problem.typeName();
    const int lines = linesOfType(type);
    // Facts a learner knows by heart need only the answer box.
    if (type == "AdditionProblem" || type == "SubtractionProblem" || type == "MultiplyProblem" ||
        type == "DivisionProblem") {
        // A missing "a" or "b" field reads as 0, which makes the fact look small and gives the
        // short answer.
        const std::int64_t a = std::abs(fieldNumber(problem, "a"));
        const std::int64_t b = std::abs(fieldNumber(problem, "b"));
        const bool multiply = type == "MultiplyProblem" || type == "DivisionProblem";
        // Sums count as facts below 10 and products or quotients below 13. A product with one
        // factor under 13 and the other up to 100 also counts: 12 × 45 gives 1 line, while 144 ÷
        // 12 keeps the table's 6.
        if (std::max(a, b) < (multiply ? 13 : 10) ||
            (multiply && std::min(a, b) < 13 && std::max(a, b) <= 100 && type == "MultiplyProblem"))
            return multiply ? 1 : 0;
    }
    return lines;
}

// Builds "number key", then the statement source, then each shown item in brackets, then "= " and
// the answer line, each on its own line.
std::string problemText(const SheetProblem& problem) {
    const auto answers = answersOf(problem.problem->statement());
    std::string text = std::to_string(problem.number) + " " + problem.key + "\n" +
                       problem.problem->statement().content() + "\n";
    for (const PaperAnswer& answer : answers)
        for (const std::string& item : answer.shown)
            text += "[" + item + "]";
    return text + "\n= " + answerLine(answers) + "\n";
}

} // namespace Worksheet
