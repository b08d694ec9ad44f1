/*
 * Shared helpers for the number-theory generators: relation signs and labels, text attributes,
 * prime-factorisation text, localized statements with a single answer widget, and pair drawing.
 * drawPair keeps drawing a common factor until that factor has a multiple inside the range. It
 * then scales two independent uniform quotients by that factor.
 */
#include "MathGenerator/NumberTheoryCommon.h"

#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/Localized.h"
#include "Numerics/IntegerMath.h"
#include "Numerics/Primes.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <utility>

namespace MathGenerator::NumberTheory {

std::string_view divisionSign(bool divisible) {
    return divisible ? divides : notDivides;
}

std::string pairText(std::int64_t d, std::string_view n, std::string_view sign) {
    std::string text = std::to_string(d);
    text += ' ';
    text += sign;
    text += ' ';
    text += n;
    return text;
}

// This overload formats n and delegates to the string form.
std::string pairText(std::int64_t d, std::int64_t n, std::string_view sign) {
    return pairText(d, std::to_string(n), sign);
}

TextAttributes questionLine(double size) {
    return TextAttributes{Font::system(size, FontWeight::regular, true), std::nullopt,
                          TextAlignment::center};
}

TextAttributes plain(double size, FontWeight weight) {
    return TextAttributes{Font::system(size, weight), std::nullopt, std::nullopt};
}

TextAttributes monospaced(double size, FontWeight weight) {
    return TextAttributes{Font::monospaced(size, weight), std::nullopt, std::nullopt};
}

TextAttributes arrow() {
    return monospaced(28.0, FontWeight::bold);
}

std::string factorizationText(std::int64_t n) {
    std::string text;
    for (const auto& factor : Numerics::Primes::primeFactors(n)) {
        // The separator goes only between factors, so a prime yields its own text alone and 1,
        // which has no factors, yields an empty string.
        if (!text.empty())
            text += "\\times";
        text += factor.latex();
    }
    return text;
}

std::int64_t smallestPrimeFactor(std::int64_t n) {
    auto factors = Numerics::Primes::primeFactors(n);
    // When primeFactors returns nothing, as for 1, n itself is returned.
    return factors.empty() ? n : factors.front().prime;
}

ZudoVire::ZudoVire mathInputStatement(std::string_view key,
                                      std::initializer_list<Common::FormatArgument> arguments,
                                      std::string answer,
                                      std::function<bool(const std::string&)> isCorrect) {
    std::string text = localized("NumberTheory", key, arguments);
    text.append(GeneratorUtils::mathInputReference);
    return ZudoVire::ZudoVire(std::move(text),
                              {GeneratorUtils::mathInput(std::move(answer), std::move(isCorrect))});
}

ZudoVire::ZudoVire choicesStatement(std::string_view key,
                                    std::initializer_list<Common::FormatArgument> arguments,
                                    std::initializer_list<std::string_view> labelKeys,
                                    std::size_t answerIndex) {
    std::vector<ZudoVire::ZudoVire> choices;
    choices.reserve(labelKeys.size());
    for (std::string_view label : labelKeys)
        choices.emplace_back(localized("NumberTheory", label));
    std::string text = localized("NumberTheory", key, arguments);
    text.append(GeneratorUtils::choicesReference);
    ZudoVire::ChoicesWidgetOptions options(std::move(choices),
                                           static_cast<std::ptrdiff_t>(answerIndex),
                                           ZudoVire::CheckMode::automatic, true);
    return ZudoVire::ZudoVire(
        std::move(text),
        {ZudoVire::WidgetOptions(std::string(GeneratorUtils::choicesId), std::move(options))});
}

NumberPair drawPair(const Numerics::Random& random, Numerics::ClosedRange range,
                    const std::function<std::int64_t()>& drawCommonFactor) {
    using Numerics::checkedAdd;
    using Numerics::checkedDivide;
    using Numerics::checkedMultiply;
    for (;;) {
        std::int64_t k = drawCommonFactor();
        // For positive bounds and k, qlo is lower divided by k rounded up and qhi is upper divided
        // by k rounded down, so k·qlo and k·qhi are the first and last multiples of k in range.
        // For range 1...10 and k = 3, qlo = 1 and qhi = 3, so a and b are among 3, 6 and 9.
        std::int64_t qlo =
            checkedDivide(checkedAdd(range.lowerBound, Numerics::checkedSubtract(k, 1)), k);
        std::int64_t qhi = checkedDivide(range.upperBound, k);
        // No multiple of k fits: for k = 4 and range 5...7, qlo = 2 and qhi = 1. A new factor is
        // drawn, so the loop ends only once drawCommonFactor yields a k that fits.
        if (qhi < qlo)
            continue;
        // x and y are drawn independently, so a may equal b, and the pair's GCD can exceed k, for
        // example with x = 2 and y = 4.
        std::int64_t x = random.uniform(qlo, qhi);
        std::int64_t y = random.uniform(qlo, qhi);
        return {checkedMultiply(k, x), checkedMultiply(k, y)};
    }
}

} // namespace MathGenerator::NumberTheory
