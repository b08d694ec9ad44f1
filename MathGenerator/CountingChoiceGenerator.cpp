/*
 * Generates counting problems in which the child picks one of several numbers or pictures, and the
 * explanation that counts the objects. generateProblem draws an object name, a number and a list
 * of choice numbers from the constraint, then lays out the statement and choices by where the
 * pictures go. The explanation shows the whole group and then each object numbered, in columns of
 * ten read down.
 */
#include "MathGenerator/CountingChoiceGenerator.h"

#include <algorithm>

namespace MathGenerator {

std::string_view name(CountingChoiceProblem::ObjectLocation location) {
    switch (location) {
    case CountingChoiceProblem::ObjectLocation::statement:
        return "statement";
    case CountingChoiceProblem::ObjectLocation::choices:
        return "choices";
    }
    // Fallback for a value outside the two cases.
    return "statement";
}

// objectLocation is written as an EnumCase holding its case name; the other three fields pass as
// their own values.
std::vector<ProblemField> CountingChoiceProblem::fields() const {
    return {{"number", number},
            {"object", object},
            {"choices", choices},
            {"objectLocation", EnumCase{std::string(name(objectLocation))}}};
}

// objects_ is read from constraint(); in the configuring constructor the base runs configure
// first, so objects_ sees the configured object list.
CountingChoiceGenerator::CountingChoiceGenerator() : objects_(constraint().objects) {}

CountingChoiceGenerator::CountingChoiceGenerator(const std::function<void(Constraint&)>& configure)
    : ConstrainedGenerator(configure), objects_(constraint().objects) {}

std::vector<ExplanationStep> countingChoiceExplanationSteps(std::int64_t n,
                                                            std::string_view object) {
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText(
        "\n" + EarlyMath::countedObjects(n, object) + "\n", TextAlignment::center));

    // Row r lists the objects r + 1, r + 11, r + 21, ...: columns of ten, read down.
    std::string lines;
    // Rows stop at ten, or at n if fewer: for n = 23, row 0 lists objects 1, 11, 21 and row 3
    // lists 4, 14, because k = 23 is past the end. An n of zero or below gives no rows and empty
    // text.
    for (std::int64_t r = 0; r < std::min<std::int64_t>(n, 10); ++r) {
        for (std::int64_t k = r; k < n; k += 10) {
            // Five spaces before every column but the first keep the columns apart.
            if (k != r)
                lines += "     ";
            lines += " ";
            lines += object;
            lines += " - " + std::to_string(k + 1);
        }
        lines += "\n";
    }
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString(lines, EarlyMath::countingLineAttributes())));
    return steps;
}

CountingChoiceProblem CountingChoiceGenerator::generateProblem() const {
    using Location = CountingChoiceProblem::ObjectLocation;
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::string object = objects_.drawRequired(random, typeName());
    std::int64_t n = random.uniform(c.range);
    // A negative choices count becomes zero before the cast to size_t, so it cannot wrap to a huge
    // count.
    auto numbers = random.distinct(static_cast<std::size_t>(std::max<std::int64_t>(c.choices, 0)),
                                   c.range.lowerBound, c.range.upperBound, {n}, true);
    // Shuffled so the order the draw returns does not decide where each choice sits.
    random.shuffle(numbers);
    // One location per problem, drawn from the constraint's list.
    Location location = random.element(c.objectLocations);

    std::string text;
    std::vector<ZudoVire::ZudoVire> choices;
    // Pictures in the statement: the block of n objects is shown and each choice is a number
    // document.
    if (location == Location::statement) {
        text = "Count objects\n\n" + EarlyMath::block(object, n, "  ", "\n") + "\n\n[[✧choices-0]]";
        choices = EarlyMath::numberDocuments("###", numbers);
    } else {
        // Pictures in the choices: the statement names n in bold and each choice is a plain
        // document holding a block of that many objects.
        text = "\nChoose **" + std::to_string(n) + "**\n\n[[✧choices-0]]";
        choices.reserve(numbers.size());
        for (std::int64_t number : numbers)
            choices.push_back(
                EarlyMath::plainDocument(EarlyMath::block(object, number, "\n", "\n")));
    }
    // The choices widget gets the documents together with the numbers they stand for and n.
    ZudoVire::ZudoVire statement(std::move(text),
                                 {EarlyMath::choicesWidget(std::move(choices), numbers, n)});
    auto explanation = std::make_shared<const CountingChoiceExplanation>(
        countingChoiceExplanationSteps(n, object));
    return CountingChoiceProblem(n, std::move(object), std::move(numbers), location,
                                 std::move(statement), std::move(explanation));
}

} // namespace MathGenerator
