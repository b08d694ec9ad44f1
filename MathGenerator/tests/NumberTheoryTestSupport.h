#pragma once

// Helpers for the number-theory and trigonometry tests: expected explanation steps written as
// pieces of text with their fonts, and readable dumps for failure messages.

#include "GeneratorTestSupport.h"

#include "MathGenerator/AttributedString.h"
#include "MathGenerator/Explanation.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace NumberTheoryTest {

using MathGenerator::AttributedString;
using MathGenerator::ExplanationStep;
using MathGenerator::Font;
using MathGenerator::FontWeight;
using MathGenerator::TextAlignment;
using MathGenerator::TextAttributes;

inline TextAttributes font(Font f, std::optional<TextAlignment> alignment = std::nullopt) {
    return TextAttributes{f, std::nullopt, alignment};
}
// Italic question lines, centred.
inline const TextAttributes Q20 =
    font(Font::system(20, FontWeight::regular, true), TextAlignment::center);
inline const TextAttributes Q18 =
    font(Font::system(18, FontWeight::regular, true), TextAlignment::center);
// Rule text and its emphasis.
inline const TextAttributes M20 = font(Font::monospaced(20));
inline const TextAttributes B20 = font(Font::monospaced(20, FontWeight::bold));
inline const TextAttributes M18 = font(Font::monospaced(18));
inline const TextAttributes B18 = font(Font::monospaced(18, FontWeight::bold));
inline const TextAttributes ARROW = font(Font::monospaced(28, FontWeight::bold));
inline TextAttributes plain(double size) {
    return font(Font::system(size));
}

struct Piece {
    std::string text;
    TextAttributes attributes;
};

inline ExplanationStep attributed(std::initializer_list<Piece> pieces) {
    AttributedString string;
    for (const auto& piece : pieces)
        string.append(piece.text, piece.attributes);
    return ExplanationStep::attributedStr(std::move(string));
}
inline ExplanationStep math(std::string text, TextAlignment alignment = TextAlignment::left) {
    return ExplanationStep::mathText(std::move(text), alignment);
}

// A step as one text: its kind, alignment or runs, and its text.
inline std::string describe(const ExplanationStep& step) {
    if (const auto* m = step.asMathText())
        return "mathText " + std::string(name(m->alignment)) + "\n" + m->text;
    if (const auto* a = step.asAttributedStr())
        return "attributedStr\n" + a->string.text() + "--\n" +
               MathGeneratorTest::describeRuns(a->string);
    return "image";
}
inline std::vector<std::string> describe(const std::vector<ExplanationStep>& steps) {
    std::vector<std::string> out;
    for (const auto& step : steps)
        out.push_back(describe(step));
    return out;
}

// The choices bound to "choices-0": their contents and the index of the answer.
struct Choices {
    std::vector<std::string> labels;
    std::optional<std::size_t> answerIndex;
    bool compactVertical = false;
    ZudoVire::CheckMode checkMode = ZudoVire::CheckMode::ignore;
};
inline std::optional<Choices> choices(const MathGenerator::Problem& problem) {
    const auto* options = MathGeneratorTest::widgetOptions<ZudoVire::ChoicesWidgetOptions>(
        problem.statement(), "choices-0");
    if (!options)
        return std::nullopt;
    Choices out;
    for (const auto& choice : options->choices)
        out.labels.push_back(choice.content());
    out.answerIndex = options->answerIndex();
    out.compactVertical = options->compactVertical;
    out.checkMode = options->checkMode;
    return out;
}

// The label of the correct choice, or "" when there is none.
inline std::string answerLabel(const MathGenerator::Problem& problem) {
    auto c = choices(problem);
    if (!c || !c->answerIndex || *c->answerIndex >= c->labels.size())
        return "";
    return c->labels[*c->answerIndex];
}

} // namespace NumberTheoryTest
