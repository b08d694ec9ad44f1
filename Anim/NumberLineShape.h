#pragma once

#include "Anim/Shapes.h"
#include "fraction-kit/Fraction.h"
#include "geometry/Range.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Anim {

struct NumberLineTick {
    double value = 0;
    ShapePtr topLabel;
    ShapePtr bottomLabel;
    bool isMajorTick = false;
};

// Says where a number line has ticks and what labels them.
class NumberLineGenerator {
public:
    virtual ~NumberLineGenerator() = default;
    virtual std::vector<NumberLineTick> ticks(double min, double max) const = 0;
};

class EmptyNumberLineGenerator final : public NumberLineGenerator {
public:
    std::vector<NumberLineTick> ticks(double, double) const override { return {}; }
};

// A tick at every k/denominator between the whole numbers inside the range (lo = ceil(min) to
// hi = floor(max)); the whole numbers are major. Labels come from the callbacks, given
// (0, k, denominator).
class FractionNumberLineGenerator final : public NumberLineGenerator {
public:
    using LabelCallback = std::function<ShapePtr(const Rerodi::Fraction&)>;

    // More ticks than this cannot be told apart on any screen; a range and denominator asking
    // for more get none rather than exhausting memory.
    static constexpr std::size_t maxTicks = 10000;

    explicit FractionNumberLineGenerator(std::int64_t denominator,
                                         LabelCallback topLabel = defaultTopLabel,
                                         LabelCallback bottomLabel = defaultBottomLabel)
        : denominator_(denominator), topLabel_(std::move(topLabel)),
          bottomLabel_(std::move(bottomLabel)) {}

    std::int64_t denominator() const { return denominator_; }
    // No ticks for a denominator below 1, a non-finite range, or more than maxTicks.
    std::vector<NumberLineTick> ticks(double min, double max) const override;

    // The numerator over the denominator, 16 points, in the label colour.
    static ShapePtr defaultTopLabel(const Rerodi::Fraction& fraction);
    // The integer in Verdana 18 for whole values; nothing otherwise.
    static ShapePtr defaultBottomLabel(const Rerodi::Fraction& fraction);

private:
    std::int64_t denominator_;
    LabelCallback topLabel_;
    LabelCallback bottomLabel_;
};

// A number line along local x from 0 to `length` with an arrow, ticks and labels. Values of
// `range` map onto (startMargin, length - endMargin).
class NumberLineShape final : public NodeShape {
public:
    struct Options {
        ArrowProps arrowProps = ArrowProps::standard();
        TickProps tickProps;
        TickProps majorTickProps;
        std::shared_ptr<const NumberLineGenerator> generator;
        double length = 100;
        double startMargin = 0;
        double endMargin = 0;
        Geometry::Range range{0, 1};
        double labelToTickOffset = 2;
    };

    // Use create: the line builds its children once it has its owner.
    explicit NumberLineShape(Options options);
    static std::shared_ptr<NumberLineShape> create(Options options);

    const std::shared_ptr<const NumberLineGenerator>& generator() const { return generator_; }
    // Takes effect at the next rebuild.
    void setGenerator(std::shared_ptr<const NumberLineGenerator> generator);
    double length() const { return length_; }
    Geometry::Range range() const { return range_; }
    const std::shared_ptr<ArrowShape>& arrow() const { return arrow_; }
    const LinearScale& rangeScale() const { return rangeScale_; }
    double labelToTickOffset() const { return labelToTickOffset_; }
    const TickProps& tickProps() const { return tickProps_; }
    const TickProps& majorTickProps() const { return majorTickProps_; }
    const std::vector<std::shared_ptr<SegmentShape>>& ticks() const { return ticks_; }
    const std::vector<ShapePtr>& topLabels() const { return topLabels_; }
    const std::vector<ShapePtr>& bottomLabels() const { return bottomLabels_; }
    const std::vector<double>& values() const { return values_; }

    double xForValue(double value) const { return rangeScale_(value); }
    double valueForX(double x) const { return rangeScale_.invert(x); }

    // Children again from the generator: the arrow, the ticks, the top and the bottom labels.
    void rebuild();

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    // Children first, then the labels above and below their ticks.
    void update(const PixelSpace& space, double dt) override;

private:
    double alpha_ = 1;
    std::shared_ptr<const NumberLineGenerator> generator_;
    double length_;
    Geometry::Range range_;
    std::shared_ptr<ArrowShape> arrow_;
    LinearScale rangeScale_;
    double labelToTickOffset_;
    TickProps tickProps_;
    TickProps majorTickProps_;
    std::vector<std::shared_ptr<SegmentShape>> ticks_;
    std::vector<ShapePtr> topLabels_;
    std::vector<ShapePtr> bottomLabels_;
    std::vector<double> values_;
};

} // namespace Anim
