/*
 * Builds early subtraction problems. generateProblem draws the number taken away c and the
 * difference d from the range, keeps redrawing until their sum m falls in sumRange, and writes "m
 * - c = ?". When a picture is drawn, it also writes the same sum as runs of that picture. The
 * answer d is chosen from four numbers in a choices widget. objects_ is split from the
 * constraint's objects text in each constructor; the base class is built before members, so
 * constraint() is already set by then. With no picture drawn, the problem has no explanation.
 */
#include "MathGenerator/EarlySubtractionGenerator.h"

#include "Numerics/IntegerMath.h"

namespace MathGenerator {

using Numerics::checkedAdd;

EarlySubtractionGenerator::EarlySubtractionGenerator() : objects_(constraint().objects) {}

EarlySubtractionGenerator::EarlySubtractionGenerator(
    const std::function<void(Constraint&)>& configure)
    : ConstrainedGenerator(configure), objects_(constraint().objects) {}

std::vector<ExplanationStep> subtractionWithObjectsExplanationSteps(std::int64_t m, std::int64_t c,
                                                                    std::string_view object) {
    std::vector<ExplanationStep> steps;
    steps.push_back(
        ExplanationStep::mathText("\n" + std::to_string(m) + " - " + std::to_string(c) + " = " +
                                      std::to_string(Numerics::checkedSubtract(m, c)) + "\n",
                                  TextAlignment::center));
    std::string lines;
    // Writes one line for each of the m objects. The first c lines show the object again, meaning
    // it is taken away; the rest count up from 1. For example, m=5 and c=2 gives two object lines
    // followed by counts 1, 2 and 3, so the last count is the difference.
    for (std::int64_t i = 1; i <= m; ++i) {
        lines += " ";
        lines += object;
        lines += " - ";
        if (i <= c)
            lines += object;
        else
            lines += std::to_string(i - c);
        lines += "\n";
    }
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString(lines, EarlyMath::countingLineAttributes())));
    return steps;
}

EarlySubtractionProblem EarlySubtractionGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& k = constraint();

    std::int64_t c = 0;
    std::int64_t d = 0;
    std::int64_t m = 0;
    // The two numbers are drawn independently and uniformly from range, and their sum is
    // overflow-checked. For example, with range 0..10 and sumRange 0..5, c=4 and d=3 give m=7,
    // which is rejected; c=2 and d=3 give m=5, which is kept. The loop repeats until a pair fits.
    do {
        c = random.uniform(k.range);
        d = random.uniform(k.range);
        m = checkedAdd(c, d);
    } while (!k.sumRange.contains(m));
    std::optional<std::string> object = objects_.draw(random);
    // The four choice values come from the same range as d, and d itself is handed to the draw.
    // choicesWidget marks the first value equal to d as the answer.
    auto numbers = random.distinct(4, k.range.lowerBound, k.range.upperBound, {d}, true);

    std::string text = "\n " + std::to_string(m) + " - " + std::to_string(c) + " = ?";
    // The pictures are added only when a picture was drawn, so an empty objects text leaves just
    // the numeric line.
    if (object) {
        text +=
            "\n\n[" + EarlyMath::run(*object, m) + "] - [" + EarlyMath::run(*object, c) + "] = ?";
    }
    text += "\n\n[[✧ choices-0 ]]";
    ZudoVire::ZudoVire statement(
        std::move(text),
        {EarlyMath::choicesWidget(EarlyMath::numberDocuments("#### ", numbers), numbers, d)});

    // The explanation stays null when there is no picture, because its counting lines are drawn
    // with the object.
    std::shared_ptr<const SubtractionWithObjectsExplanation> explanation;
    if (object) {
        explanation = std::make_shared<const SubtractionWithObjectsExplanation>(
            subtractionWithObjectsExplanationSteps(m, c, *object));
    }
    return EarlySubtractionProblem(std::move(statement), std::move(explanation));
}

} // namespace MathGenerator
