/*
 * Implements the three fraction widgets. Each stores its current fraction, rebuilds its drawn
 * shape from it in setFraction, and writes the fraction back from user input. The chocolate and
 * pizza widgets record taken parts only through alpha: a tap toggles one part, then every part's
 * alpha is recounted to give the new fraction. The number line widget rebuilds its labelled line
 * whenever the fraction changes and keeps its point on the fraction's position, snapping while
 * dragged. setDivisions rescales the current value to n divisions through roundedNumerator, and
 * copySelf and restore round-trip only the fraction through setFraction.
 */
#include "MathStep/FractionWidgetShapes.h"

#include "Anim/AnimationGroup.h"
#include "Anim/Animations.h"
#include "Anim/FractionShape.h"
#include "Anim/TextShape.h"
#include "fraction-kit/Xoshiro256PlusPlus.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace MathStep {

using Geometry::Point;
using Rerodi::Fraction;

// Value 0.4 with n 3 gives round(1.2) = 1, and 0.5 with n 3 gives round(1.5) = 2.
std::optional<std::int64_t> roundedNumerator(double value, std::int64_t n) {
    const double r = std::round(value * static_cast<double>(n));
    // 2^63: the first double that no longer fits.
    constexpr double limit = 9223372036854775808.0;
    // NaN, infinity and anything outside the int64 range return nothing, since converting such a
    // double to int64 is undefined. -2^63 itself fits and passes.
    if (!std::isfinite(r) || r >= limit || r < -limit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(r);
}

namespace {

// The order in which pieces or slices are taken: as given, or a repeatable shuffle.
template <class T> void takeOrder(std::vector<T>& items, std::optional<std::uint64_t> seed) {
    // Without a seed the order stays as built, so the leftmost items are taken first. A fresh
    // generator on each call makes the same seed give the same shuffle.
    if (seed) {
        Rerodi::Xoshiro256PlusPlus(*seed).shuffle(items);
    }
}

// How many of `count` items a numerator takes.
std::size_t takenOf(std::int64_t numerator, std::size_t count) {
    // Zero or negative numerators take nothing, and larger ones are capped: 7 of 5 items takes 5.
    // The sign check comes first, so the cast cannot wrap.
    if (numerator <= 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(numerator), count);
}

bool isTaken(const Anim::Shape& shape) {
    // The widgets set exactly 1 for taken and leftAlpha for left, so any alpha below 1 reads as
    // left.
    return shape.alpha() >= 1;
}

} // namespace

// Chocolate

std::shared_ptr<FractionChocoWidgetShape>
FractionChocoWidgetShape::create(const Fraction& fraction,
                                 std::optional<std::uint64_t> numeratorRngSeed) {
    // The seed goes in through the constructor because setFraction reads it to choose the taken
    // pieces.
    auto shape = Anim::makeShape<FractionChocoWidgetShape>(numeratorRngSeed);
    shape->setFraction(fraction);
    return shape;
}

void FractionChocoWidgetShape::setFraction(const Fraction& fraction) {
    fraction_ = fraction;
    if (chocoShape_) {
        base().removeChild(*chocoShape_);
    }
    // A non-positive denominator gives zero columns, an empty bar. With 4 columns the bar moves to
    // (-56, -12), which centres 112 by 24 on the origin.
    const auto columns = static_cast<std::size_t>(std::max<std::int64_t>(fraction.denominator, 0));
    chocoShape_ = ChocoBarShape::create(1, columns, pieceWidth, pieceHeight, edgeWidth);
    chocoShape_->transform().setPosition(
        {-pieceWidth / 2 * static_cast<double>(columns), -pieceHeight / 2});
    // New pieces start opaque, so every piece after the taken count is dimmed. A numerator at or
    // above the denominator leaves all of them opaque.
    auto order = chocoShape_->pieces();
    takeOrder(order, numeratorRngSeed_);
    for (std::size_t i = takenOf(fraction.numerator, order.size()); i < order.size(); ++i) {
        order[i]->setAlpha(leftAlpha);
    }
    addChild(chocoShape_);
}

void FractionChocoWidgetShape::setDivisions(std::int64_t n) {
    if (n < 1 || n == fraction_.denominator) {
        return;
    }
    // For 1/2 with n 3, round(1.5) gives 2/3. When rounding fails, nothing changes.
    if (const auto numerator = roundedNumerator(fraction_.doubleValue(), n)) {
        setFraction({0, *numerator, n});
    }
}

std::shared_ptr<ChocoPieceShape> FractionChocoWidgetShape::pieceAt(Point worldPoint) const {
    // Pieces share edges and contains includes them, so a point on a shared edge goes to the piece
    // that comes earlier in row order.
    for (const auto& piece : chocoShape_->pieces()) {
        if (piece->contains(worldPoint)) {
            return piece;
        }
    }
    return nullptr;
}

Anim::ShapePtr FractionChocoWidgetShape::hitTest(const Anim::PixelSpace& space,
                                                 Anim::HitTesting mode, Point point) {
    // Claiming non-drag touches on a piece routes taps to this widget's tap instead of the pieces
    // underneath. Drags and misses go to the default search.
    if (mode != Anim::HitTesting::drag && pieceAt(point)) {
        return shared_from_this();
    }
    return Shape::hitTest(space, mode, point);
}

void FractionChocoWidgetShape::tap(Point at) {
    const auto piece = pieceAt(at);
    if (!piece) {
        return;
    }
    // The fraction is recounted from every piece's alpha rather than adjusted by one. The
    // denominator is kept and any whole part is dropped: with 1 of 4 taken, tapping a left piece
    // gives 2/4, unreduced.
    piece->setAlpha(isTaken(*piece) ? leftAlpha : 1);
    const auto pieces = chocoShape_->pieces();
    const auto taken =
        std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return isTaken(*p); });
    fraction_ = {0, static_cast<std::int64_t>(taken), fraction_.denominator};
}

// Pizza

std::shared_ptr<FractionPizzaWidgetShape>
FractionPizzaWidgetShape::create(const Fraction& fraction,
                                 std::optional<std::uint64_t> numeratorRngSeed) {
    auto shape = Anim::makeShape<FractionPizzaWidgetShape>(numeratorRngSeed);
    shape->setFraction(fraction);
    return shape;
}

void FractionPizzaWidgetShape::setFraction(const Fraction& fraction) {
    fraction_ = fraction;
    if (pizzaShape_) {
        base().removeChild(*pizzaShape_);
    }
    FractionPizzasShape::Options options;
    options.perRow = perRow;
    options.spacing = spacing;
    // pizzasNeeded picks the size: radius 90 when one pizza is enough, otherwise 45.
    options.radius = FractionPizzasShape::pizzasNeeded(fraction) == 1 ? singleRadius : radius;
    options.unselectedAlpha = leftAlpha;
    pizzaShape_ = FractionPizzasShape::create(fraction, options);

    const std::int64_t d = fraction.denominator;
    // Only the last pizza's slices are reshuffled, and only when the numerator is not a multiple
    // of d. The slices are first all made opaque, then every slice after the remainder is dimmed.
    if (numeratorRngSeed_ && d != 0 && fraction.numerator % d != 0) {
        auto order = pizzaShape_->pizzas().back()->pizzaSectors();
        for (const auto& slice : order) {
            slice->setAlpha(1);
        }
        takeOrder(order, numeratorRngSeed_);
        // The remainder is brought into 0..d-1 because C++ % keeps the sign: numerator -1 with d 4
        // gives (-1 + 4) % 4 = 3, and 7 with d 4 gives 3.
        const std::int64_t remainder = d > 0 ? (fraction.numerator % d + d) % d : 0;
        for (std::size_t i = takenOf(remainder, order.size()); i < order.size(); ++i) {
            order[i]->setAlpha(leftAlpha);
        }
    }
    addChild(pizzaShape_);
}

void FractionPizzaWidgetShape::setDivisions(std::int64_t n) {
    if (n < 1 || n == fraction_.denominator) {
        return;
    }
    const auto rounded = roundedNumerator(fraction_.doubleValue(), n);
    if (!rounded) {
        return;
    }
    std::int64_t e = *rounded;
    // e is lowered once when rounding up asks for more pizzas than are drawn. With a whole part, e
    // = 7 and n = 4 become (1, 3, 4); otherwise 7/4 stays improper.
    if (FractionPizzasShape::pizzasNeeded({0, e, n}) > pizzaShape_->pizzas().size()) {
        e -= 1;
    }
    setFraction(fraction_.whole != 0 ? Fraction(e / n, e % n, n) : Fraction(0, e, n));
}

std::shared_ptr<PizzaSectorShape> FractionPizzaWidgetShape::sliceAt(Point worldPoint) const {
    for (const auto& slice : pizzaShape_->slices()) {
        if (slice->contains(worldPoint)) {
            return slice;
        }
    }
    return nullptr;
}

Anim::ShapePtr FractionPizzaWidgetShape::hitTest(const Anim::PixelSpace& space,
                                                 Anim::HitTesting mode, Point point) {
    // As with the chocolate bar, touches on a slice are claimed so that they reach tap.
    if (mode != Anim::HitTesting::drag && sliceAt(point)) {
        return shared_from_this();
    }
    return Shape::hitTest(space, mode, point);
}

void FractionPizzaWidgetShape::tap(Point at) {
    const auto slice = sliceAt(at);
    if (!slice) {
        return;
    }
    slice->setAlpha(isTaken(*slice) ? leftAlpha : 1);
    const auto& pizzas = pizzaShape_->pizzas();
    const auto takenIn = [](const FractionPizzaShape& pizza) {
        const auto& slices = pizza.pizzaSectors();
        return static_cast<std::int64_t>(
            std::count_if(slices.begin(), slices.end(), [](const auto& s) { return isTaken(*s); }));
    };
    // The last pizza always feeds the numerator. Each earlier pizza adds its taken sectors to
    // whole when the fraction had a whole part, and to the numerator otherwise. With a whole part,
    // two earlier pizzas with one taken sector each and two taken quarters in the last pizza give
    // (2, 2, 4).
    std::int64_t whole = 0;
    std::int64_t numerator = takenIn(*pizzas.back());
    for (std::size_t i = 0; i + 1 < pizzas.size(); ++i) {
        (fraction_.whole != 0 ? whole : numerator) += takenIn(*pizzas[i]);
    }
    fraction_ = {whole, numerator, fraction_.denominator};
}

// Number line

std::shared_ptr<FractionNumLineWidgetShape>
FractionNumLineWidgetShape::create(const Fraction& fraction, Geometry::Range range,
                                   std::optional<std::string> fractionText, bool showPoint) {
    // Every widget built here gets a point, so flashHint and movePointOntoFraction can use it, but
    // the point joins the scene only when shown. The line starts at x -93 so that it sits around
    // the origin.
    auto shape = Anim::makeShape<FractionNumLineWidgetShape>(range, std::move(fractionText));
    shape->fraction_ = fraction;
    shape->showPoint_ = showPoint;

    const Geometry::DynamicColor label = Anim::labelColor();
    Anim::NumberLineShape::Options options;
    options.tickProps = {label, std::nullopt, 3, 5, Geometry::LineCap::round};
    options.majorTickProps = {label, std::nullopt, 3, 10, Geometry::LineCap::round};
    options.length = length;
    options.startMargin = 0;
    options.endMargin = endMargin;
    options.range = range;
    options.labelToTickOffset = 2;
    shape->numLine_ = Anim::NumberLineShape::create(options);
    shape->numLine_->transform().setPosition({-length / 2, 0});
    shape->addChild(shape->numLine_);

    Anim::PointProps dot;
    dot.radius = 8;
    dot.fillColor = Geometry::semanticColor(Geometry::SemanticColor::systemRed);
    dot.strokeColor = Geometry::Color::clear;
    dot.lineWidth = 0;
    dot.sensitiveRadius = 40;
    dot.outerRadius = 0;
    dot.alpha = 1;
    shape->point_ = Anim::PointShape::create(dot);
    if (showPoint) {
        shape->addChild(shape->point_);
    }
    shape->rebuildLine();
    shape->movePointOntoFraction();
    return shape;
}

std::shared_ptr<FractionNumLineWidgetShape>
FractionNumLineWidgetShape::create(const ZudoVire::FractionNumLineWidgetOptions& options) {
    return create(options.fraction, {options.range.lowerBound, options.range.upperBound},
                  options.fractionText, options.showPoint);
}

void FractionNumLineWidgetShape::rebuildLine() {
    // The label rule sees the fraction of this build; every change of it rebuilds the line.
    const auto topLabel = [current = fraction_,
                           text = fractionText_](const Fraction& tick) -> Anim::ShapePtr {
        // Only the tick equal to the captured fraction gets a top label: the custom text if one is
        // given, otherwise a stacked numerator over denominator. Whole numbers get none, so 3/4 is
        // labelled and 4/4 is not.
        if (!(tick == current)) {
            return nullptr;
        }
        const Geometry::DynamicColor label = Anim::labelColor();
        if (text) {
            return Anim::TextShape::create(*text, Geometry::Font{"Verdana", 16}, label);
        }
        if (tick.denominator != 0 && tick.numerator % tick.denominator != 0) {
            return Anim::FractionShape::fromTexts(std::nullopt, std::to_string(tick.numerator),
                                                  std::to_string(tick.denominator), label,
                                                  Anim::FractionProps{1, 1, 2, 4, label, 0}, 18,
                                                  Point::zero, Geometry::UnitPoint::center);
        }
        return nullptr;
    };
    numLine_->setGenerator(std::make_shared<Anim::FractionNumberLineGenerator>(
        fraction_.denominator, topLabel, Anim::FractionNumberLineGenerator::defaultBottomLabel));
    numLine_->rebuild();
}

void FractionNumLineWidgetShape::movePointOntoFraction() {
    // xForValue gives an x along the line, and the line's own transform maps it into this widget's
    // space, where the point lives. A value at line x 0 lands at x -93.
    const double x = numLine_->xForValue(fraction_.doubleValue());
    point_->setPosition(numLine_->transform().affine().apply(Point{x, 0}));
}

std::int64_t FractionNumLineWidgetShape::snappedNumerator(double value, std::int64_t d) const {
    std::int64_t k = roundedNumerator(value, d).value_or(0);
    // The divisions on the line; a little slack so that 0.7 * 10 still counts as 7.
    const auto first = roundedNumerator(std::ceil(range_.min * static_cast<double>(d) - 1e-9), 1);
    const auto last = roundedNumerator(std::floor(range_.max * static_cast<double>(d) + 1e-9), 1);
    if (first && last && *first <= *last) {
        k = std::clamp(k, *first, *last);
    }
    return k;
}

void FractionNumLineWidgetShape::setFraction(const Fraction& fraction) {
    // Both steps follow every change so that the label and the point agree with fraction_.
    fraction_ = fraction;
    rebuildLine();
    movePointOntoFraction();
}

void FractionNumLineWidgetShape::setDivisions(std::int64_t n) {
    if (n < 1 || n == fraction_.denominator) {
        return;
    }
    // The point lands on the nearest division of the line: 1/2 with n 3 on 0..1 becomes 2/3.
    setFraction({0, snappedNumerator(fraction_.doubleValue(), n), n});
}

Anim::AnimationPtr FractionNumLineWidgetShape::flashHint() const {
    std::vector<Anim::AnimationPtr> flashes;
    for (int i = 0; i < 3; ++i) {
        flashes.push_back(
            std::make_shared<Anim::FlashPoint>(point_, Anim::EasingMode::linear, 0.8));
    }
    // AnimationSeq plays the three flashes one after another, 2.4 s in all.
    return std::make_shared<Anim::AnimationSeq>(std::move(flashes));
}

void FractionNumLineWidgetShape::onGesture(const std::shared_ptr<Anim::Draggable>& dragging,
                                           const Anim::PixelSpace& space) {
    Shape::onGesture(dragging, space);
    const std::int64_t d = fraction_.denominator;
    // The base handler runs for every drag. The rest applies only to the point, and only while it
    // is shown and the line has divisions.
    if (!showPoint_ || d < 1 || dragging.get() != static_cast<Anim::Draggable*>(point_.get())) {
        return;
    }
    // The point's world position is brought into the line's local space so that its value can be
    // read.
    const Point onLine =
        numLine_->worldTransform().invAffine().apply(point_->worldTransform().position());
    const double value = numLine_->valueForX(onLine.x);
    if (!std::isfinite(value)) {
        return;
    }
    const Fraction snapped(0, snappedNumerator(value, d), d);
    // The line is rebuilt only when the snapped fraction changes, not on every drag step, but the
    // point always snaps back onto its division.
    if (!snapped.isIdentical(fraction_)) {
        fraction_ = snapped;
        rebuildLine();
    }
    movePointOntoFraction();
}

namespace {

// What the fraction widgets' shapes keep to be shown again after a fade transition.
struct FractionCopy final : Anim::CopiesSelf {
    // Holds just the fraction. The widgets' restore reads it through a reference dynamic_cast, so
    // passing any other CopiesSelf throws std::bad_cast.
    explicit FractionCopy(Fraction fraction) : fraction(fraction) {}
    Fraction fraction;

    std::shared_ptr<Anim::CopiesSelf> copySelf() const override {
        return std::make_shared<FractionCopy>(*this);
    }
    void restore(const Anim::CopiesSelf&) override {}
};

} // namespace

// Only the fraction is kept, and restore goes through setFraction. Any taken pieces chosen by
// tapping are therefore replaced by the first or seeded ones.
std::shared_ptr<Anim::CopiesSelf> FractionChocoWidgetShape::copySelf() const {
    return std::make_shared<FractionCopy>(fraction_);
}
void FractionChocoWidgetShape::restore(const Anim::CopiesSelf& copy) {
    setFraction(dynamic_cast<const FractionCopy&>(copy).fraction);
}

std::shared_ptr<Anim::CopiesSelf> FractionPizzaWidgetShape::copySelf() const {
    return std::make_shared<FractionCopy>(fraction_);
}
void FractionPizzaWidgetShape::restore(const Anim::CopiesSelf& copy) {
    setFraction(dynamic_cast<const FractionCopy&>(copy).fraction);
}

std::shared_ptr<Anim::CopiesSelf> FractionNumLineWidgetShape::copySelf() const {
    return std::make_shared<FractionCopy>(fraction_);
}
void FractionNumLineWidgetShape::restore(const Anim::CopiesSelf& copy) {
    setFraction(dynamic_cast<const FractionCopy&>(copy).fraction);
}

} // namespace MathStep
