/*
 * Generates a matching exercise that pairs numbers with rows of that many pictured objects. Each
 * problem draws an object and a number set, then builds a fixed left column and a reordered right
 * column from the same values. The matcher's answers are the right-column documents themselves.
 * The object list is parsed once, at construction, from the constraint and is reused for every
 * problem.
 */
#include "MathGenerator/MatchNumbersGenerator.h"

#include "ZudoVire/CoreWidgetOptions.h"

#include <algorithm>

namespace MathGenerator {

// objects_ reads constraint(); the base class is constructed before members, so the constraint is
// already set when this runs.
MatchNumbersGenerator::MatchNumbersGenerator() : objects_(constraint().objects) {}

MatchNumbersGenerator::MatchNumbersGenerator(const std::function<void(Constraint&)>& configure)
    : ConstrainedGenerator(configure), objects_(constraint().objects) {}

MatchNumbersProblem MatchNumbersGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::string object = objects_.drawRequired(random, typeName());
    auto right = EarlyMath::numberSet(random, c.range, c.countRange, c.consecutive);
    // left is a copy of right, so every left value is found in right by the search further down.
    auto left = right;
    if (c.leftSorted)
        std::sort(left.begin(), left.end());
    else
        random.shuffle(left);
    // Rows that start out matched would already be the answer.
    if (left == right)
        std::reverse(right.begin(), right.end());
    bool objectsOnLeft = random.element({false, true});

    auto numbers = [](const std::vector<std::int64_t>& values) {
        return EarlyMath::numberDocuments("##", values);
    };
    auto pictures = [&](const std::vector<std::int64_t>& values) {
        std::vector<ZudoVire::ZudoVire> documents;
        documents.reserve(values.size());
        for (std::int64_t value : values)
            documents.push_back(
                EarlyMath::plainDocument(value > 0 ? EarlyMath::run(object, value) : " "));
        return documents;
    };

    ZudoVire::MatcherWidgetOptions matcher;
    matcher.left = objectsOnLeft ? pictures(left) : numbers(left);
    matcher.right = objectsOnLeft ? numbers(right) : pictures(right);
    // Each answer is the right item itself, so the matcher's identity comparison holds.
    for (std::int64_t value : left) {
        // at is the index of the first right item equal to value. Because left holds the same
        // values as right, the search always finds one.
        auto at = std::find(right.begin(), right.end(), value) - right.begin();
        matcher.answer.push_back(matcher.right[static_cast<std::size_t>(at)]);
    }
    std::int64_t largest = right.empty() ? 0 : *std::max_element(right.begin(), right.end());
    // Columns whose largest value is 10 or more get the taller frame; with the default range
    // 1...10, a draw that includes 10 selects 96 points.
    double height = largest < 10 ? 64.0 : 96.0;
    matcher.frameConstraints =
        ZudoVire::FrameConstraints{.minHeight = height, .maxHeight = height, .maxWidth = 104.0};
    matcher.vertical = true;

    ZudoVire::ZudoVire statement(
        "Match numbers and objects\n\n[[✧matcher-0]]\n\n[[✧check-0]]",
        {ZudoVire::WidgetOptions("matcher-0", std::move(matcher)), EarlyMath::checkWidget()});
    return MatchNumbersProblem(std::move(statement), std::move(left), std::move(right));
}

} // namespace MathGenerator
