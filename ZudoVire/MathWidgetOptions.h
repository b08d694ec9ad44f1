#pragma once

#include "ZudoVire/GridItem.h"
#include "fraction-kit/Fraction.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Option records of the manipulative widgets. They live beside the markup so that problem
// generators can build them without the views.

namespace ZudoVire {

// lowerBound...upperBound, both included. Crossed bounds are a programming error.
struct ClosedRange {
    ClosedRange(double lowerBound, double upperBound);

    double lowerBound;
    double upperBound;

    bool contains(double value) const { return lowerBound <= value && value <= upperBound; }
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

// Fields shared by the chocolate-bar and pizza widgets.
struct FractionShapeWidgetOptions {
    // Without `answerFraction` the expected fraction is the one shown initially.
    FractionShapeWidgetOptions(Rerodi::Fraction fraction,
                               std::optional<Rerodi::Fraction> answerFraction, bool isInteractive,
                               bool showDivisions, int maxDivisions,
                               std::optional<std::uint64_t> numeratorRngSeed = std::nullopt);

    Rerodi::Fraction fraction; // shown initially
    Rerodi::Fraction answerFraction;
    bool isInteractive; // whether the learner can change the fraction
    bool showDivisions;
    int maxDivisions;
    std::optional<std::uint64_t> numeratorRngSeed; // seed of the widget's own random source
};

struct FractionChocoWidgetOptions : FractionShapeWidgetOptions {
    using FractionShapeWidgetOptions::FractionShapeWidgetOptions;
};

struct FractionPizzaWidgetOptions : FractionShapeWidgetOptions {
    using FractionShapeWidgetOptions::FractionShapeWidgetOptions;
};

struct FractionNumLineWidgetOptions {
    // Without `answerFraction` the expected fraction is the one shown; without `showPoint` the
    // point shows exactly when the widget is interactive.
    FractionNumLineWidgetOptions(Rerodi::Fraction fraction,
                                 std::optional<Rerodi::Fraction> answerFraction, ClosedRange range,
                                 std::optional<std::string> fractionText, bool isInteractive,
                                 std::optional<bool> showPoint, bool showDivisions,
                                 int maxDivisions, bool flashPoint);

    Rerodi::Fraction fraction;
    Rerodi::Fraction answerFraction;
    ClosedRange range; // the stretch the number line shows
    std::optional<std::string> fractionText;
    bool isInteractive;
    bool showPoint;
    bool showDivisions;
    int maxDivisions;
    bool flashPoint;
};

// A typed math expression.
struct MathInputWidgetOptions {
    std::string answer{}; // text of the correct answer
    std::function<bool(const std::string&)> isCorrect{};
    std::optional<double> width = std::nullopt; // of the input field, in points
};

// A grid of counters; a display, not an answer.
struct NumberFrameWidgetOptions {
    NumberFrameWidgetOptions(bool showNumbers, Grid grid)
        : showNumbers(showNumbers), grid(std::move(grid)) {}
    // `rows` rows of `columns` copies of `item`.
    NumberFrameWidgetOptions(bool showNumbers, std::size_t rows, std::size_t columns, GridItem item)
        : showNumbers(showNumbers), grid(rectangularGrid(rows, columns, item)) {}

    bool showNumbers;
    Grid grid; // rows of cells
};

} // namespace ZudoVire
