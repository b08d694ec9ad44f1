#pragma once

// Helpers for the early-math tests: scripted draws in the terms the generators draw in, and
// plain views of the widgets they bind.

#include "GeneratorTestSupport.h"

#include "MathGenerator/Explanation.h"
#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/ZudoVire.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EarlyMathTest {

// Draws written the way the generators make them; every one is a single bounded draw.
class Draws {
public:
    // Random.uniform(lo, hi) returning value.
    Draws& uniform(std::int64_t lo, std::int64_t hi, std::int64_t value) {
        draws_.below(hi - lo + 1, value - lo);
        return *this;
    }
    // Random.element of a collection of `size` returning the element at `index`.
    Draws& element(std::int64_t size, std::int64_t index) {
        draws_.below(size, index);
        return *this;
    }
    // Random.unitDouble returning 0 (below any positive probability) or 1 (never below one).
    Draws& unit(bool zero) {
        constexpr std::int64_t twoTo53 = std::int64_t{1} << 53;
        draws_.below(twoTo53 + 1, zero ? 0 : twoTo53);
        return *this;
    }
    // A shuffle of n items that leaves them where they are.
    Draws& keepOrder(std::int64_t n) {
        for (std::int64_t j = 0; j + 1 < n; ++j)
            draws_.below(n - j, 0);
        return *this;
    }
    // A shuffle of n = offsets.size() + 1 items swapping j with j + offsets[j].
    Draws& shuffle(std::vector<std::int64_t> offsets) {
        auto n = static_cast<std::int64_t>(offsets.size()) + 1;
        for (std::int64_t j = 0; j + 1 < n; ++j)
            draws_.below(n - j, offsets[static_cast<std::size_t>(j)]);
        return *this;
    }

    std::shared_ptr<Numerics::ScriptedWordSource> source() const { return draws_.source(); }

private:
    MathGeneratorTest::ScriptedDraws draws_;
};

// Makes the generators draw exactly the scripted words while it lives; `exhausted()` tells
// whether they took them all.
class Script {
public:
    explicit Script(const Draws& draws)
        : source_(draws.source()), scope_(std::make_shared<const Numerics::Random>(source_)) {}
    bool exhausted() const { return source_->remaining() == 0; }

private:
    std::shared_ptr<Numerics::ScriptedWordSource> source_;
    MathGenerator::GeneratorRandomScope scope_;
};

inline std::vector<std::string> contents(const std::vector<ZudoVire::ZudoVire>& documents) {
    std::vector<std::string> out;
    for (const auto& document : documents)
        out.push_back(document.content());
    return out;
}

// A frame as text, top row first: "." empty, "o" orange, "b" blue, "f" faded orange.
inline std::vector<std::string> rows(const ZudoVire::NumberFrameWidgetOptions& frame) {
    std::vector<std::string> out;
    for (const auto& row : frame.grid) {
        std::string line;
        for (const auto& cell : row) {
            switch (cell.kind()) {
            case ZudoVire::GridItem::Kind::none:
                line += '.';
                break;
            case ZudoVire::GridItem::Kind::orange:
                line += 'o';
                break;
            case ZudoVire::GridItem::Kind::blue:
                line += 'b';
                break;
            case ZudoVire::GridItem::Kind::fadedOrange:
                line += 'f';
                break;
            }
        }
        out.push_back(line);
    }
    return out;
}

inline const ZudoVire::ChoicesWidgetOptions* choices(const ZudoVire::ZudoVire& statement) {
    return MathGeneratorTest::widgetOptions<ZudoVire::ChoicesWidgetOptions>(statement, "choices-0");
}

inline const ZudoVire::NumberFrameWidgetOptions* frame(const ZudoVire::ZudoVire& document) {
    return MathGeneratorTest::widgetOptions<ZudoVire::NumberFrameWidgetOptions>(document,
                                                                                "number-frame-0");
}

// A step as one text: its kind and alignment, its text, and for attributed strings the runs.
inline std::string describe(const MathGenerator::ExplanationStep& step) {
    using namespace MathGenerator;
    if (const auto* math = step.asMathText())
        return "mathText " + std::string(name(math->alignment)) + "\n" + math->text;
    if (const auto* attributed = step.asAttributedStr())
        return "attributedStr\n" + attributed->string.text() + "--\n" +
               MathGeneratorTest::describeRuns(attributed->string);
    return "image";
}

inline std::vector<std::string> describe(const std::vector<MathGenerator::ExplanationStep>& steps) {
    std::vector<std::string> out;
    for (const auto& step : steps)
        out.push_back(describe(step));
    return out;
}

} // namespace EarlyMathTest
