/*
 * Generates early addition problems with a, b or the sum hidden, written as numbers and, when a
 * picture is drawn, as rows of pictures, answered by picking from four numbers. Each generator
 * instance parses its picture list once, at construction, from the configured constraint.
 * generateProblem draws the hidden part, the addends, a picture and the choices, then writes the
 * text with a "choices-0" placeholder. Last it picks an explanation: the addition table, counted
 * objects, or the general one for one-digit addends. name and the two step builders are used from
 * outside as well.
 */
#include "MathGenerator/EarlyAdditionGenerator.h"

#include "MathGenerator/AdditionGenerator.h"
#include "Numerics/IntegerMath.h"

#include <algorithm>

namespace MathGenerator {

using Numerics::checkedAdd;
using Numerics::checkedSubtract;
using Numerics::ClosedRange;

namespace {

// One less than the number of values of a non-empty range; exact for every int64 range.
std::uint64_t span(ClosedRange range) {
    // Unsigned subtraction wraps, so even INT64_MIN...INT64_MAX gives 2^64 - 1 without signed
    // overflow; {-5, 5} gives 10.
    return static_cast<std::uint64_t>(range.upperBound) -
           static_cast<std::uint64_t>(range.lowerBound);
}

std::int64_t clamped(std::int64_t value, ClosedRange range) {
    return std::max(range.lowerBound, std::min(value, range.upperBound));
}

} // namespace

std::string_view name(EarlyAdditionProblem::Unknown unknown) {
    switch (unknown) {
    case EarlyAdditionProblem::Unknown::a:
        return "a";
    case EarlyAdditionProblem::Unknown::b:
        return "b";
    case EarlyAdditionProblem::Unknown::sum:
        return "sum";
    }
    // Reached only for a value outside the three enumerators.
    return "sum";
}

// objects_ is initialised after the base, so it reads the constraint as a configure callback left
// it. Both constructors parse the pictures once per generator rather than per problem.
EarlyAdditionGenerator::EarlyAdditionGenerator() : objects_(constraint().objects) {}

EarlyAdditionGenerator::EarlyAdditionGenerator(const std::function<void(Constraint&)>& configure)
    : ConstrainedGenerator(configure), objects_(constraint().objects) {}

std::vector<ExplanationStep> additionTableExplanationSteps(std::int64_t a, std::int64_t b) {
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + std::to_string(a) + " + " +
                                                  std::to_string(b) + " = " +
                                                  std::to_string(checkedAdd(a, b)) + "$\n",
                                              TextAlignment::center));
    const TextAttributes plain{Font::monospaced(20.0), std::nullopt, std::nullopt};
    const TextAttributes marked{Font::monospaced(20.0, FontWeight::bold), NamedColor::systemRed,
                                std::nullopt};
    AttributedString table;
    // Rows always run 0...10; if a lies outside that span, no row is marked.
    for (std::int64_t i = 0; i <= 10; ++i) {
        table.append("  " + std::to_string(i) + " + " + std::to_string(b) + " = " +
                         std::to_string(checkedAdd(i, b)) + "\n",
                     i == a ? marked : plain);
    }
    steps.push_back(ExplanationStep::attributedStr(std::move(table)));
    return steps;
}

std::vector<ExplanationStep> additionWithObjectsExplanationSteps(std::int64_t a, std::int64_t b,
                                                                 std::string_view object) {
    std::int64_t s = checkedAdd(a, b);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText(
        "\n" + EarlyMath::countedObjects(s, object) + "\n", TextAlignment::center));
    std::string lines;
    for (std::int64_t i = 1; i <= s; ++i) {
        lines += " ";
        lines += object;
        lines += " - " + std::to_string(i) + "\n";
        // The "+" line follows object number a. With a = 0 there is none, and a sum of 0 or less
        // writes no lines.
        if (i == a)
            lines += " +\n";
    }
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString(lines, EarlyMath::countingLineAttributes())));
    return steps;
}

EarlyAdditionProblem EarlyAdditionGenerator::generateProblem() const {
    using Unknown = EarlyAdditionProblem::Unknown;
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    Unknown unknown = random.element(c.unknowns);

    // When swapped, the first addend a is drawn from rhsRange and b from lhsRange.
    bool swapped = random.unitDouble() < c.addendSwapProbability;
    const ClosedRange& p = swapped ? c.rhsRange : c.lhsRange;
    const ClosedRange& q = swapped ? c.lhsRange : c.rhsRange;
    std::int64_t x = 0;
    std::int64_t y = 0;
    // Picks the rejection loop that wastes fewer draws. With addends in 0...10 and sumRange
    // 10...10, drawing s = 10 and x makes y = 10 - x always fit, whereas drawing both addends
    // would be rejected ten times in eleven.
    if (span(c.sumRange) < span(p)) {
        // Few sums to reach: draw the sum and the first addend, which settle the second.
        do {
            std::int64_t s = random.uniform(c.sumRange);
            x = random.uniform(p);
            y = checkedSubtract(s, x);
        } while (!q.contains(y));
    } else {
        do {
            x = random.uniform(p);
            y = random.uniform(q);
        } while (!c.sumRange.contains(checkedAdd(x, y)));
    }
    const std::int64_t a = x;
    const std::int64_t b = y;
    const std::int64_t s = a + b;

    // Drawn whatever is hidden. It is empty when the objects string held no pictures, and then no
    // picture row is added.
    std::optional<std::string> object = objects_.draw(random);

    std::int64_t answer = unknown == Unknown::a ? a : unknown == Unknown::b ? b : s;
    ClosedRange choiceRange;
    if (unknown == Unknown::sum) {
        // For a hidden sum the choices span every sum the addend ranges allow, clamped into
        // sumRange; the defaults give 0...20. For a hidden addend they span both addend ranges
        // together.
        choiceRange = {
            clamped(checkedAdd(c.lhsRange.lowerBound, c.rhsRange.lowerBound), c.sumRange),
            clamped(checkedAdd(c.lhsRange.upperBound, c.rhsRange.upperBound), c.sumRange)};
    } else {
        choiceRange = {std::min(c.lhsRange.lowerBound, c.rhsRange.lowerBound),
                       std::max(c.lhsRange.upperBound, c.rhsRange.upperBound)};
    }
    auto numbers =
        random.distinct(4, choiceRange.lowerBound, choiceRange.upperBound, {answer}, true);

    const std::string as = std::to_string(a);
    const std::string bs = std::to_string(b);
    const std::string ss = std::to_string(s);
    std::string text = "\n";
    switch (unknown) {
    case Unknown::sum:
        text += as + " + " + bs + " = ?";
        break;
    case Unknown::a:
        text += "? + " + bs + " = " + ss;
        break;
    case Unknown::b:
        text += as + " + ? = " + ss;
        break;
    }
    if (object) {
        auto picture = [&](std::int64_t n) { return "[" + EarlyMath::run(*object, n) + "]"; };
        text += "\n\n";
        switch (unknown) {
        case Unknown::sum:
            text += picture(a) + " + " + picture(b) + " = ?";
            break;
        case Unknown::a:
            text += "? + " + picture(b) + " = " + picture(s);
            break;
        case Unknown::b:
            text += picture(a) + " + ? = " + picture(s);
            break;
        }
    }
    // The placeholder names the same id, "choices-0", that choicesWidget gives the widget.
    text += "\n\n[[✧ choices-0 ]]";
    ZudoVire::ZudoVire statement(
        std::move(text),
        {EarlyMath::choicesWidget(EarlyMath::numberDocuments("### ", numbers), numbers, answer)});

    std::shared_ptr<const Explanation> explanation;
    // The table wins, objects are counted only when the sum is hidden, and otherwise addends both
    // at most 9 get the general explanation. Any other problem carries no explanation.
    if (c.isAdditionTable) {
        explanation =
            std::make_shared<const AdditionTableExplanation>(additionTableExplanationSteps(a, b));
    } else if (object && unknown == Unknown::sum) {
        explanation = std::make_shared<const AdditionWithObjectsExplanation>(
            additionWithObjectsExplanationSteps(a, b, *object));
    } else if (a <= 9 && b <= 9) {
        explanation = std::make_shared<const AdditionExplanation>(additionExplanationSteps(a, b));
    }
    return EarlyAdditionProblem(std::move(statement), answer, std::move(explanation));
}

} // namespace MathGenerator
