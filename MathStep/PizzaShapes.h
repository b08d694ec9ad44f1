#pragma once

#include "Anim/Shapes.h"
#include "fraction-kit/Fraction.h"
#include "geometry/Circle.h"
#include "geometry/Image.h"
#include "geometry/Sector.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace MathStep {

// The "pizza" picture of the scenes' resources, square.
Geometry::Image pizzaImage();

// Slices are outlined 3 points wide in the background colour and not filled.
Anim::SectorProps pizzaSliceStyle();

// One slice: the picture clipped to the slice, the slice's outline and the whole pizza's outline.
class PizzaSectorShape final : public Anim::NodeShape {
public:
    // Use create: the parts join the node only once it has its owner.
    explicit PizzaSectorShape(Geometry::Sector sector) : sector_(sector) {}
    static std::shared_ptr<PizzaSectorShape> create(Geometry::Sector sector,
                                                    const Anim::SectorProps& style);

    const Geometry::Sector& sector() const { return sector_; }
    const std::shared_ptr<Anim::SectorShape>& sectorShape() const { return sectorShape_; }
    const std::shared_ptr<Anim::ClipShape>& clippedPizza() const { return clippedPizza_; }
    const std::shared_ptr<Anim::CircleShape>& circleShape() const { return circleShape_; }
    // The world point lies on the slice (edges included).
    bool contains(Geometry::Point worldPoint);

    // What the widgets toggle between taken and left.
    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override { return base().childrenBoundingBox(); }

private:
    Geometry::Sector sector_;
    double alpha_ = 1;
    std::shared_ptr<Anim::SectorShape> sectorShape_;
    std::shared_ptr<Anim::ClipShape> clippedPizza_;
    std::shared_ptr<Anim::CircleShape> circleShape_;
};

// One pizza about its local origin, cut into equal slices clockwise from the top.
class FractionPizzaShape final : public Anim::NodeShape {
public:
    FractionPizzaShape(Geometry::Circle circle, Anim::SectorProps style)
        : circle_(circle), style_(std::move(style)) {}
    static std::shared_ptr<FractionPizzaShape>
    create(Geometry::Circle circle, Anim::SectorProps style, std::int64_t denominator);

    const Geometry::Circle& circle() const { return circle_; }
    const std::vector<std::shared_ptr<PizzaSectorShape>>& pizzaSectors() const {
        return pizzaSectors_;
    }
    std::int64_t denominator() const { return denominator_; }
    // n slices of a turn / n each; none for n below 1.
    void setDenominator(std::int64_t n);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override { return base().childrenBoundingBox(); }

private:
    Geometry::Circle circle_;
    Anim::SectorProps style_;
    double alpha_ = 1;
    std::int64_t denominator_ = 0;
    std::vector<std::shared_ptr<PizzaSectorShape>> pizzaSectors_;
};

// As many pizzas as the fraction needs (at least one), rows of `perRow` filling left to right
// and then downwards, the block centred on the position. Every pizza but the last shows a whole
// (left uncut when the fraction has a whole part); the last shows the remainder.
class FractionPizzasShape final : public Anim::NodeShape {
public:
    struct Options {
        std::size_t perRow = 2;
        Anim::SectorProps style = pizzaSliceStyle();
        Geometry::Point position;
        double radius = 45;
        double spacing = 1;
        double unselectedAlpha = 0.6;
    };

    explicit FractionPizzasShape(double spacing) : spacing_(spacing) {}
    static std::shared_ptr<FractionPizzasShape> create(const Rerodi::Fraction& fraction,
                                                       const Options& options);
    // max(1, ceil(value)).
    static std::size_t pizzasNeeded(const Rerodi::Fraction& fraction);

    const std::vector<std::shared_ptr<FractionPizzaShape>>& pizzas() const { return pizzas_; }
    double spacing() const { return spacing_; }
    // Every slice, pizza by pizza.
    std::vector<std::shared_ptr<PizzaSectorShape>> slices() const;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override { return base().childrenBoundingBox(); }

private:
    double alpha_ = 1;
    std::vector<std::shared_ptr<FractionPizzaShape>> pizzas_;
    double spacing_;
};

} // namespace MathStep
