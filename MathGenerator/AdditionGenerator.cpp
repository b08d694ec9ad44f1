/*
 * Builds addition problems and their worked explanations. generateProblem draws two operands,
 * keeps the pair only when their sum fits the constraint, and passes the statement and the
 * explanation steps to AdditionProblem. The explanation starts with the equation. It adds an apple
 * picture for two one-digit operands, and otherwise the place-value working and then the column
 * sum, both written as monospaced text.
 */
#include "MathGenerator/AdditionGenerator.h"

#include "MathGenerator/ArithmeticCommon.h"
#include "MathGenerator/GeneratorUtils.h"
#include "Numerics/IntegerMath.h"

#include <array>
#include <string>

namespace MathGenerator {

using namespace GeneratorUtils;
using Numerics::checkedAdd;

namespace {

// Digits written for a column layout; 0 has none, so an all-zero sum takes no columns.
int columnDigits(std::int64_t n) {
    return n == 0 ? 0 : digitCount(n);
}

} // namespace

AttributedString additionPlaceValueBlock(std::int64_t a, std::int64_t b) {
    std::string text = std::to_string(a) + "+" + std::to_string(b);
    std::vector<std::int64_t> items;
    // When isSimple holds for both operands, they are grouped as they are and no decomposition
    // line is written.
    if (isSimple(a) && isSimple(b)) {
        items = {a, b};
    } else {
        items = placeValueParts(a);
        auto partsOfB = placeValueParts(b);
        items.insert(items.end(), partsOfB.begin(), partsOfB.end());
        text += "\n= " + join(items, "+");
    }

    // Thousands and above, hundreds, tens, units: the order the groups are written in.
    std::array<std::vector<std::int64_t>, 4> groups;
    // Each item goes to the group of its highest place. For items 300, 40, 5, 20, 7 this gives
    // (300) + (40+20) + (5+7), then 300+60+12, then 372; zero and negative items go to the units.
    for (std::int64_t item : items) {
        std::size_t group = item >= 1000 ? 0 : item >= 100 ? 1 : item >= 10 ? 2 : 3;
        groups[group].push_back(item);
    }
    bool first = true;
    std::vector<std::int64_t> sums;
    for (const auto& group : groups) {
        if (group.empty())
            continue;
        // The first non-empty group starts a new "=" line, and later groups are joined to it with
        // "+".
        text += first ? "\n=" : "+";
        first = false;
        text += " (" + join(group, "+") + ") ";
        std::int64_t sum = 0;
        for (std::int64_t item : group)
            sum = checkedAdd(sum, item);
        // A group summing to 0 is left out of the sums line.
        if (sum != 0)
            sums.push_back(sum);
    }
    text += "\n= " + join(sums, "+");
    text += "\n= " + std::to_string(checkedAdd(a, b)) + " \n";
    return AttributedString(text, Arithmetic::monospaced(FontWeight::light));
}

AttributedString additionColumnBlock(std::int64_t a, std::int64_t b) {
    std::int64_t s = checkedAdd(a, b);
    // The extra 2 leaves room for the "+ " before b, and the rule is two wider still.
    auto w = static_cast<std::size_t>(columnDigits(s) + 2);

    std::string carries;
    int carry = 0;
    std::int64_t x = a;
    std::int64_t y = b;
    // Carries are computed from the units up, and each is prepended so the string reads left to
    // right. The top column never carries out, because s has exactly that many digits. For 58 + 67
    // = 125 the string is " 11"; it is padded one narrower than the number rows, so each 1 sits
    // over the column it is carried into.
    for (int column = 0; column < columnDigits(s); ++column) {
        int sum = static_cast<int>(x % 10 + y % 10) + carry;
        carry = sum >= 10 ? 1 : 0;
        carries.insert(carries.begin(), carry ? '1' : ' ');
        x /= 10;
        y /= 10;
    }

    AttributedString block;
    block.append(padLeft(carries, w - 1) + "\n", Arithmetic::monospaced(FontWeight::ultraLight));
    std::string lines = padLeft(std::to_string(a), w) + "\n";
    lines += "+ " + padLeft(std::to_string(b), w - 2) + "\n";
    lines += std::string(w + 2, '-') + "\n";
    lines += padLeft(std::to_string(s), w) + "\n";
    block.append(lines, Arithmetic::monospaced());
    return block;
}

std::vector<ExplanationStep> additionExplanationSteps(std::int64_t a, std::int64_t b) {
    using Arithmetic::greenApple;
    using Arithmetic::redApple;
    std::int64_t s = checkedAdd(a, b);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText(
        "\n$" + std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(s) + "$\n",
        TextAlignment::center));
    if (a < 0 || b < 0)
        return steps; // the written methods work on digits of whole numbers
    // Only non-negative one-digit operands reach this point; the result row puts b's red apples
    // before a's green ones.
    if (a <= 9 && b <= 9) {
        std::string picture = "$[ $" + repeated(greenApple, a) + "$ ]$\n$ +$\n";
        picture += "$[ $" + repeated(redApple, b) + "$ ]$\n$ =$\n";
        picture += "$[ $" + repeated(redApple, b) + repeated(greenApple, a) + "$ ]$\n";
        steps.push_back(ExplanationStep::mathText(std::move(picture), TextAlignment::left));
        return steps;
    }
    steps.push_back(ExplanationStep::attributedStr(additionPlaceValueBlock(a, b)));
    steps.push_back(ExplanationStep::attributedStr(additionColumnBlock(a, b)));
    return steps;
}

AdditionProblem AdditionGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    std::int64_t a = 0;
    std::int64_t b = 0;
    do {
        a = random.spread(c.range);
        b = random.spread(c.range);
    } while (!c.sumRange.contains(checkedAdd(a, b)));
    // The loop condition already computed this sum through checkedAdd, so the plain + repeats a
    // value that was checked.
    std::int64_t sum = a + b;
    return AdditionProblem(
        a, b, Arithmetic::statement("AdditionStatement", a, b, sum),
        std::make_shared<const AdditionExplanation>(additionExplanationSteps(a, b)));
}

} // namespace MathGenerator
