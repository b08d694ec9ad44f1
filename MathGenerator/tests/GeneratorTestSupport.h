#pragma once

// Helpers for generator tests: scripted draws that make the random source return chosen
// values, and plain-text dumps of explanations.

#include "MathGenerator/Explanation.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MathGeneratorTest {

// The word that makes Random.bounded(n) return r (0 <= r < n) without a rejection.
inline std::uint64_t wordForBounded(std::uint64_t r, std::uint64_t n) {
    __extension__ typedef unsigned __int128 UInt128;
    // The middle of the words that map to r, so the low half is far from the rejection zone.
    UInt128 word = ((static_cast<UInt128>(2 * r + 1)) << 63) / n;
    return static_cast<std::uint64_t>(word);
}

// Words for a sequence of draws, in the order the generator makes them.
class ScriptedDraws {
public:
    // Random.spread(lo, hi) returning value.
    ScriptedDraws& spread(std::int64_t lo, std::int64_t hi, std::int64_t value) {
        auto buckets = Numerics::Random::decadeBuckets(lo, hi);
        std::vector<double> weights;
        double sum = 0;
        for (const auto& b : buckets) {
            double size = static_cast<double>(b.upperBound - b.lowerBound) + 1;
            weights.push_back(std::log10(std::max(size, 3.0)));
            sum += weights.back();
        }
        double before = 0;
        for (std::size_t i = 0; i < buckets.size(); ++i) {
            if (buckets[i].contains(value)) {
                double x = (before + weights[i] / 2) / sum; // middle of the bucket's share
                auto u = static_cast<std::uint64_t>(x * 0x1p53);
                words_.push_back(wordForBounded(u, (std::uint64_t{1} << 53) + 1));
                auto count =
                    static_cast<std::uint64_t>(buckets[i].upperBound - buckets[i].lowerBound) + 1;
                words_.push_back(wordForBounded(
                    static_cast<std::uint64_t>(value - buckets[i].lowerBound), count));
                return *this;
            }
            before += weights[i];
        }
        ADD_FAILURE() << value << " is outside " << lo << "..." << hi;
        return *this;
    }
    ScriptedDraws& spread(Numerics::ClosedRange range, std::int64_t value) {
        return spread(range.lowerBound, range.upperBound, value);
    }
    // Random.below(n) or Random.bounded(n) returning r.
    ScriptedDraws& below(std::int64_t n, std::int64_t r) {
        words_.push_back(
            wordForBounded(static_cast<std::uint64_t>(r), static_cast<std::uint64_t>(n)));
        return *this;
    }

    std::shared_ptr<Numerics::ScriptedWordSource> source() const {
        return std::make_shared<Numerics::ScriptedWordSource>(words_);
    }
    // A random source that hands out exactly these draws.
    std::shared_ptr<const Numerics::Random> random() const {
        return std::make_shared<const Numerics::Random>(source());
    }

private:
    std::vector<std::uint64_t> words_;
};

// The options bound to the top-level widget `id` of a statement, if it has them as a T.
template <typename T>
const T* widgetOptions(const ZudoVire::ZudoVire& statement, const std::string& id) {
    for (const auto& block : statement.root()) {
        if (block->kind() != ZudoVire::NodeKind::widget)
            continue;
        const auto& widget = static_cast<const ZudoVire::WidgetNode&>(*block);
        if (widget.id == id)
            return ZudoVire::optionsAs<T>(widget);
    }
    return nullptr;
}

inline const ZudoVire::MathInputWidgetOptions* mathInput(const MathGenerator::Problem& problem) {
    return widgetOptions<ZudoVire::MathInputWidgetOptions>(problem.statement(), "math-input-0");
}

} // namespace MathGeneratorTest

namespace MathGeneratorTest {

// One line per run: "start+length font/size/weight[/italic] color [alignment]", "-" for unset.
inline std::string describeRuns(const MathGenerator::AttributedString& string) {
    using namespace MathGenerator;
    std::string out;
    for (const auto& run : string.runs()) {
        out += std::to_string(run.start) + "+" + std::to_string(run.length) + " ";
        const auto& attributes = run.attributes;
        if (attributes.font) {
            out += std::string(name(attributes.font->face)) + "/" +
                   std::to_string(static_cast<int>(attributes.font->size)) + "/" +
                   std::string(name(attributes.font->weight));
            if (attributes.font->italic)
                out += "/italic";
        } else {
            out += "-";
        }
        out += " ";
        if (!attributes.color)
            out += "-";
        else if (const auto* named = std::get_if<NamedColor>(&*attributes.color))
            out += name(*named);
        else
            out += "#hex";
        if (attributes.alignment)
            out += " " + std::string(name(*attributes.alignment));
        out += "\n";
    }
    return out;
}

} // namespace MathGeneratorTest
