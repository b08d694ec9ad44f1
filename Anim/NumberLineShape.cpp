/*
 * Builds the ticks and labels of a number line from a generator and places the labels each frame.
 * FractionNumberLineGenerator turns a range into ticks at every k/denominator between its whole
 * numbers, with labels from its callbacks. rebuild turns those ticks into segment children and
 * keeps their values and labels in parallel vectors. update places each label against its tick
 * once the label has updated and knows its box.
 */
#include "Anim/NumberLineShape.h"

#include "Anim/FractionShape.h"
#include "Anim/TextShape.h"

#include <cmath>
#include <string>

namespace Anim {

using Geometry::Point;
using Geometry::UnitPoint;

std::vector<NumberLineTick> FractionNumberLineGenerator::ticks(double min, double max) const {
    std::vector<NumberLineTick> out;
    if (denominator_ < 1 || !std::isfinite(min) || !std::isfinite(max)) {
        return out;
    }
    // Example: min -0.5, max 2.3 and denominator 4 give lo 0, hi 2, count 9, k from 0 to 8 and
    // values 0, 0.25, ..., 2; the part of the range below 0 gets no ticks.
    const double lo = std::ceil(min);
    const double hi = std::floor(max);
    // A range with no whole number inside it, such as 0.2 to 0.8, yields no ticks.
    if (hi < lo) {
        return out;
    }
    // Counted in doubles first: lo * denominator may not fit an integer.
    const double count = (hi - lo) * static_cast<double>(denominator_) + 1;
    if (count > static_cast<double>(maxTicks)) {
        return out;
    }
    // Whole numbers beyond 2^53 are not exact in doubles, and k must fit 64 bits.
    constexpr double exact = 9007199254740992.0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (std::abs(lo) > exact || std::abs(hi) > exact ||
        __builtin_mul_overflow(static_cast<std::int64_t>(lo), denominator_, &first) ||
        __builtin_mul_overflow(static_cast<std::int64_t>(hi), denominator_, &last)) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = first; k <= last; ++k) {
        // Each label gets a zero whole part and the unreduced numerator k, so 2/4 is passed as 2
        // over 4.
        const Rerodi::Fraction fraction(0, k, denominator_);
        // A tick is major exactly at multiples of the denominator; C++ remainder keeps -4 % 4 at
        // 0, so negative whole numbers are major too.
        out.push_back({static_cast<double>(k) / static_cast<double>(denominator_),
                       topLabel_ ? topLabel_(fraction) : nullptr,
                       bottomLabel_ ? bottomLabel_(fraction) : nullptr, k % denominator_ == 0});
    }
    return out;
}

// The label has no whole part and shows k over the denominator as given, centred on its position.
ShapePtr FractionNumberLineGenerator::defaultTopLabel(const Rerodi::Fraction& fraction) {
    return FractionShape::fromTexts(std::nullopt, std::to_string(fraction.numerator),
                                    std::to_string(fraction.denominator), labelColor(),
                                    FractionProps{1, 1, 2, 4, labelColor(), 0}, 16, Point::zero,
                                    UnitPoint::center);
}

ShapePtr FractionNumberLineGenerator::defaultBottomLabel(const Rerodi::Fraction& fraction) {
    // Only whole values get a bottom label: (0, 8, 4) shows 2, while (0, 6, 4) gets none.
    if (fraction.denominator == 0 || fraction.numerator % fraction.denominator != 0) {
        return nullptr;
    }
    return TextShape::create(
        std::to_string(fraction.whole + fraction.numerator / fraction.denominator),
        Geometry::Font{"Verdana", 18}, labelColor());
}

// A null generator is replaced by an empty one, so rebuild can always call it. The scale sends
// range.min to startMargin and range.max to length - endMargin: with length 100, both margins 10
// and range 0 to 2, value 1 lands at x = 50.
NumberLineShape::NumberLineShape(Options options)
    : generator_(options.generator ? std::move(options.generator)
                                   : std::make_shared<EmptyNumberLineGenerator>()),
      length_(options.length), range_(options.range),
      arrow_(ArrowShape::create({0, 0}, {options.length, 0}, options.arrowProps, 1)),
      rangeScale_{{options.range.min, options.range.max},
                  {options.startMargin, options.length - options.endMargin}},
      labelToTickOffset_(options.labelToTickOffset), tickProps_(options.tickProps),
      majorTickProps_(options.majorTickProps) {}

std::shared_ptr<NumberLineShape> NumberLineShape::create(Options options) {
    auto shape = makeShape<NumberLineShape>(std::move(options));
    shape->rebuild();
    return shape;
}

void NumberLineShape::setGenerator(std::shared_ptr<const NumberLineGenerator> generator) {
    generator_ = generator ? std::move(generator) : std::make_shared<EmptyNumberLineGenerator>();
}

void NumberLineShape::rebuild() {
    // Removing from the end keeps the remaining indices valid while the list shrinks.
    while (!children().empty()) {
        removeChild(children().size() - 1);
    }
    addChild(arrow_);
    // The four vectors are cleared and filled together so that index i in each refers to the same
    // tick; update relies on this.
    ticks_.clear();
    topLabels_.clear();
    bottomLabels_.clear();
    values_.clear();
    for (NumberLineTick& tick : generator_->ticks(range_.min, range_.max)) {
        const TickProps& props = tick.isMajorTick ? majorTickProps_ : tickProps_;
        const double h = props.height;
        // Each tick is a vertical segment centred on the axis, from -height/2 to height/2, moved
        // to its scaled value.
        auto segment = SegmentShape::create(
            {{0, -h / 2}, {0, h / 2}},
            SegmentProps{props.color, props.lineWidth, props.lineCap, std::nullopt});
        segment->transform().setPosition({rangeScale_(tick.value), 0});
        ticks_.push_back(std::move(segment));
        values_.push_back(tick.value);
        // Null labels stay in the vectors to keep the indices aligned, but are not added as
        // children below.
        topLabels_.push_back(std::move(tick.topLabel));
        bottomLabels_.push_back(std::move(tick.bottomLabel));
    }
    for (const auto& tick : ticks_) {
        addChild(tick);
    }
    for (const ShapePtr& label : topLabels_) {
        if (label) {
            addChild(label);
        }
    }
    for (const ShapePtr& label : bottomLabels_) {
        if (label) {
            addChild(label);
        }
    }
}

namespace {

// Moves the label so that the anchor point of its box lands on the target.
void place(Shape& label, UnitPoint anchor, Point target) {
    // The box is in the label's own frame, so its anchor offset is scaled by the label's transform
    // before it is subtracted: a box bottom at (4, -2) with scale 2 moves the label by (-8, 4)
    // from the target.
    const Point at = anchor.point(label.boundingBox());
    label.transform().setPosition(target - at.toVec() * label.transform().scale());
}

} // namespace

void NumberLineShape::update(const PixelSpace& space, double dt) {
    // Children update first so that label boxes are current when the labels are placed.
    Shape::update(space, dt);
    // Every label is measured from the major tick height, so all top labels line up in one row and
    // all bottom labels in another.
    const double above = majorTickProps_.height / 2 + labelToTickOffset_;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const double x = rangeScale_(values_[i]);
        if (topLabels_[i]) {
            place(*topLabels_[i], UnitPoint::bottom, {x, above});
        }
        if (bottomLabels_[i]) {
            place(*bottomLabels_[i], UnitPoint::top, {x, -above});
        }
    }
    // The box is taken after the labels are placed.
    base().setBoundingBox(base().childrenBoundingBox());
}

} // namespace Anim
