/*
 * Draws fractions as pizzas. A slice node stacks three children: the pizza picture clipped to the
 * slice's own path, the slice outline, and an outline of the whole circle. A single pizza rebuilds
 * its slices whenever its denominator is set, cutting equal sectors clockwise from the top. The
 * multi-pizza shape works out how many pizzas the fraction's value needs and lays them out in
 * centred rows. The last pizza always gets the fraction's denominator; the others do only when the
 * fraction has no whole part. Finally it lowers the alpha of the last pizza's slices that are not
 * taken.
 */
#include "MathStep/PizzaShapes.h"

#include <algorithm>
#include <cmath>

namespace MathStep {

using Geometry::Point;
using Geometry::Rad;

Geometry::Image pizzaImage() {
    return {"pizza", {512, 512}};
}

Anim::SectorProps pizzaSliceStyle() {
    Anim::SectorProps style;
    style.fillColor = Geometry::Color::clear;
    style.strokeColor = Geometry::semanticColor(Geometry::SemanticColor::systemBackground);
    style.lineWidth = 3;
    style.lineCap = Geometry::LineCap::butt;
    style.alpha = 1;
    return style;
}

std::shared_ptr<PizzaSectorShape> PizzaSectorShape::create(Geometry::Sector sector,
                                                           const Anim::SectorProps& style) {
    // The node is made before its parts, so each part is added after the node has its owner.
    auto slice = Anim::makeShape<PizzaSectorShape>(sector);
    const Geometry::Circle& circle = sector.circle;
    slice->sectorShape_ = Anim::SectorShape::create(sector, style);
    // The clip reuses the slice shape's own path, so the picture shows exactly inside the outlined
    // slice.
    slice->clippedPizza_ = Anim::ClipShape::create(slice->sectorShape_->localPath());
    Anim::ImageShape::Options picture;
    picture.position = circle.center;
    // The picture is centred on the circle and scaled to its diameter, so a radius of 10 gives a
    // width of 20.
    picture.preferredWidth = circle.diameter();
    picture.positionAnchor = Geometry::UnitPoint::center;
    slice->clippedPizza_->addChild(Anim::ImageShape::create(pizzaImage(), picture));

    Anim::CircleProps outline;
    outline.strokeColor = style.strokeColor;
    outline.lineWidth = style.lineWidth;
    outline.lineCap = style.lineCap;
    slice->circleShape_ = Anim::CircleShape::create(circle, outline);

    // The scene-shape tests expect exactly this child order: clipped picture, slice outline,
    // circle outline.
    slice->addChild(slice->clippedPizza_);
    slice->addChild(slice->sectorShape_);
    slice->addChild(slice->circleShape_);
    return slice;
}

bool PizzaSectorShape::contains(Point worldPoint) {
    // The world point is first mapped into the slice's local frame through the inverse of its
    // world transform, and is then tested against the stored sector.
    return sector_.contains(worldTransform().invAffine().apply(worldPoint));
}

std::shared_ptr<FractionPizzaShape> FractionPizzaShape::create(Geometry::Circle circle,
                                                               Anim::SectorProps style,
                                                               std::int64_t denominator) {
    auto pizza = Anim::makeShape<FractionPizzaShape>(circle, std::move(style));
    pizza->setDenominator(denominator);
    return pizza;
}

void FractionPizzaShape::setDenominator(std::int64_t n) {
    // Every old slice is removed first, so calling this again replaces the slices instead of
    // adding to them.
    while (!children().empty()) {
        removeChild(children().size() - 1);
    }
    pizzaSectors_.clear();
    denominator_ = n;
    // A denominator below 1 is still stored, but the pizza is left with no slices.
    if (n < 1) {
        return;
    }
    // Each slice starts at pi/2 - i * step and sweeps -step, so the cut runs clockwise. With n =
    // 4, slice 0 runs from the top to the right (upper right quarter) and slice 1 from the right
    // to the bottom. With n = 1, there is one full-turn slice.
    const Rad step = Rad::twoPi / n;
    for (std::int64_t i = 0; i < n; ++i) {
        auto slice = PizzaSectorShape::create({circle_, Rad::halfPi - step * i, -step}, style_);
        addChild(slice);
        pizzaSectors_.push_back(std::move(slice));
    }
}

namespace {

// A screen shows far fewer; a fraction asking for more gets this many.
constexpr std::size_t maxPizzas = 1000;

} // namespace

std::size_t FractionPizzasShape::pizzasNeeded(const Rerodi::Fraction& fraction) {
    const double value = fraction.doubleValue();
    // Written as a negated comparison, so NaN returns 1 just as any value up to 1 does.
    if (!(value > 1)) {
        return 1;
    }
    // Example: 5/4 is 1.25, whose ceiling gives 2 pizzas. Very large values are capped at
    // `maxPizzas`.
    return static_cast<std::size_t>(std::min(std::ceil(value), static_cast<double>(maxPizzas)));
}

std::shared_ptr<FractionPizzasShape> FractionPizzasShape::create(const Rerodi::Fraction& fraction,
                                                                 const Options& options) {
    auto shape = Anim::makeShape<FractionPizzasShape>(options.spacing);
    const std::size_t count = pizzasNeeded(fraction);
    // A `perRow` of 0 is treated as 1, which keeps the division and modulo below away from zero.
    const std::size_t perRow = std::max<std::size_t>(options.perRow, 1);
    const double r = options.radius;
    // `step` is the distance from one pizza centre to the next, in x and y.
    const double step = 2 * r + options.spacing;
    const std::size_t columns = std::min(count, perRow);
    // The row count is a ceiling division. Three pizzas at 2 per row give 2 columns and 2 rows.
    const std::size_t rows = (count + perRow - 1) / perRow;
    // Rows go downward (negative y), so the offset moves the block left by half its width and up
    // by half its height. With radius 10, spacing 2 and position (100, 50), step is 22 and the
    // first pizza lands at (89, 61).
    const Geometry::Vec offset =
        options.position - Point{static_cast<double>(columns - 1) * step / 2,
                                 -static_cast<double>(rows - 1) * step / 2};
    const std::int64_t d = fraction.denominator;
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        // A pizza gets `d` slices if it is the last one or if the fraction has no whole part;
        // otherwise it gets a single uncut slice. So 1 1/4 gives an uncut pizza then a pizza of 4,
        // while 5/4 gives two pizzas of 4.
        auto pizza = FractionPizzaShape::create({Point::zero, r}, options.style,
                                                last || fraction.whole == 0 ? d : 1);
        pizza->transform().setPosition(
            Point{static_cast<double>(i % perRow) * step, -static_cast<double>(i / perRow) * step} +
            offset);
        shape->addChild(pizza);
        shape->pizzas_.push_back(std::move(pizza));
    }

    // `count` is at least 1, so `pizzas_` is never empty here.
    const auto& lastSlices = shape->pizzas_.back()->pizzaSectors();
    // A zero fraction dims every slice of its only pizza.
    if (fraction.whole == 0 && fraction.numerator == 0) {
        // Nothing taken: a full pizza would show 1 for 0.
        for (const auto& slice : lastSlices) {
            slice->setAlpha(options.unselectedAlpha);
        }
    } else if (d > 0 && fraction.numerator % d != 0) {
        // Brings a negative remainder into the range 0 to d - 1. For 5/4, taken is 1, so slices 1
        // to 3 of the last pizza are dimmed.
        const auto taken = static_cast<std::size_t>((fraction.numerator % d + d) % d);
        for (std::size_t k = taken; k < lastSlices.size(); ++k) {
            lastSlices[k]->setAlpha(options.unselectedAlpha);
        }
    }
    return shape;
}

std::vector<std::shared_ptr<PizzaSectorShape>> FractionPizzasShape::slices() const {
    // Slices are gathered in pizza order and then in slice order within each pizza.
    std::vector<std::shared_ptr<PizzaSectorShape>> all;
    for (const auto& pizza : pizzas_) {
        all.insert(all.end(), pizza->pizzaSectors().begin(), pizza->pizzaSectors().end());
    }
    return all;
}

} // namespace MathStep
