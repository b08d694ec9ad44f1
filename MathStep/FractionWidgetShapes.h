#pragma once

#include "Anim/Animation.h"
#include "Anim/NumberLineShape.h"
#include "Anim/ShapeInterfaces.h"
#include "Anim/Shapes.h"
#include "MathStep/ChocoShapes.h"
#include "MathStep/PizzaShapes.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "fraction-kit/Fraction.h"
#include "geometry/Range.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The scenes of the three fraction widgets. Each shows a fraction and lets the learner change it
// by tapping pieces or slices, or by dragging a point along a number line; the fraction the
// widget reads when it is checked is the shape's `fraction`.

namespace MathStep {

// round(value * n), halves away from zero; absent when it does not fit 64 bits.
std::optional<std::int64_t> roundedNumerator(double value, std::int64_t n);

// A bar of one row of `denominator` pieces centred on the origin; the taken pieces are opaque,
// the others half transparent. The whole part is not drawn.
class FractionChocoWidgetShape final : public Anim::NodeShape, public Anim::Tappable,
                                       public Anim::CopiesSelf {
public:
    static constexpr double pieceWidth = 28;
    static constexpr double pieceHeight = 24;
    static constexpr double edgeWidth = 4;
    static constexpr double leftAlpha = 0.5;

    explicit FractionChocoWidgetShape(std::optional<std::uint64_t> numeratorRngSeed)
        : numeratorRngSeed_(numeratorRngSeed) {}
    // With a seed the taken pieces are a repeatable shuffle; without, the first from the left.
    static std::shared_ptr<FractionChocoWidgetShape>
    create(const Rerodi::Fraction& fraction,
           std::optional<std::uint64_t> numeratorRngSeed = std::nullopt);

    const Rerodi::Fraction& fraction() const { return fraction_; }
    const std::shared_ptr<ChocoBarShape>& chocoShape() const { return chocoShape_; }
    std::optional<std::uint64_t> numeratorRngSeed() const { return numeratorRngSeed_; }

    // A new bar for the fraction.
    void setFraction(const Rerodi::Fraction& fraction);
    // Shows (0, round(value * n), n); nothing when n is the denominator or below 1.
    void setDivisions(std::int64_t n);

    // Itself, in modes any and tap, when the touch lies on a piece.
    Anim::ShapePtr hitTest(const Anim::PixelSpace& space, Anim::HitTesting mode,
                           Geometry::Point point) override;
    // The piece under the point is taken or put back; the fraction becomes the taken pieces
    // over the denominator.
    void tap(Geometry::Point at) override;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

    // The fraction; restoring shows it again as setFraction does.
    std::shared_ptr<Anim::CopiesSelf> copySelf() const override;
    void restore(const Anim::CopiesSelf& copy) override;

private:
    std::shared_ptr<ChocoPieceShape> pieceAt(Geometry::Point worldPoint) const;

    double alpha_ = 1;
    Rerodi::Fraction fraction_;
    std::shared_ptr<ChocoBarShape> chocoShape_;
    std::optional<std::uint64_t> numeratorRngSeed_;
};

// A row of pizzas for the fraction, two to a row: one big pizza, or several small ones.
class FractionPizzaWidgetShape final : public Anim::NodeShape, public Anim::Tappable,
                                       public Anim::CopiesSelf {
public:
    static constexpr std::size_t perRow = 2;
    static constexpr double spacing = 1;
    static constexpr double singleRadius = 90;
    static constexpr double radius = 45;
    static constexpr double leftAlpha = 0.6;

    explicit FractionPizzaWidgetShape(std::optional<std::uint64_t> numeratorRngSeed)
        : numeratorRngSeed_(numeratorRngSeed) {}
    // With a seed the taken slices of the last pizza are a repeatable shuffle.
    static std::shared_ptr<FractionPizzaWidgetShape>
    create(const Rerodi::Fraction& fraction,
           std::optional<std::uint64_t> numeratorRngSeed = std::nullopt);

    const Rerodi::Fraction& fraction() const { return fraction_; }
    const std::shared_ptr<FractionPizzasShape>& pizzaShape() const { return pizzaShape_; }
    std::optional<std::uint64_t> numeratorRngSeed() const { return numeratorRngSeed_; }

    void setFraction(const Rerodi::Fraction& fraction);
    // e = round(value * n), one less when e/n would need more pizzas than are shown; keeps a
    // whole part when there is one. Nothing when n is the denominator or below 1.
    void setDivisions(std::int64_t n);

    // Itself, in modes any and tap, when the touch lies on a slice.
    Anim::ShapePtr hitTest(const Anim::PixelSpace& space, Anim::HitTesting mode,
                           Geometry::Point point) override;
    // The slice under the point is taken or put back, and the fraction is read from the
    // pizzas: without a whole part every taken slice counts; with one, the uncut pizzas count
    // as wholes and the last pizza's taken slices as the numerator.
    void tap(Geometry::Point at) override;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

    // The fraction; restoring shows it again as setFraction does.
    std::shared_ptr<Anim::CopiesSelf> copySelf() const override;
    void restore(const Anim::CopiesSelf& copy) override;

private:
    std::shared_ptr<PizzaSectorShape> sliceAt(Geometry::Point worldPoint) const;

    double alpha_ = 1;
    std::shared_ptr<FractionPizzasShape> pizzaShape_;
    Rerodi::Fraction fraction_;
    std::optional<std::uint64_t> numeratorRngSeed_;
};

// A number line with a red point on the current fraction, which snaps to the nearest division
// while it is dragged. The current fraction is labelled above its tick.
class FractionNumLineWidgetShape final : public Anim::NodeShape,
                                         public Anim::CopiesSelf {
public:
    static constexpr double length = 186;
    static constexpr double endMargin = 6;

    FractionNumLineWidgetShape(Geometry::Range range, std::optional<std::string> fractionText)
        : range_(range), fractionText_(std::move(fractionText)) {}
    static std::shared_ptr<FractionNumLineWidgetShape>
    create(const Rerodi::Fraction& fraction, Geometry::Range range,
           std::optional<std::string> fractionText, bool showPoint);
    static std::shared_ptr<FractionNumLineWidgetShape>
    create(const ZudoVire::FractionNumLineWidgetOptions& options);

    const Rerodi::Fraction& fraction() const { return fraction_; }
    const std::shared_ptr<Anim::PointShape>& point() const { return point_; }
    const std::shared_ptr<Anim::NumberLineShape>& numLine() const { return numLine_; }
    const std::optional<std::string>& fractionText() const { return fractionText_; }
    bool showsPoint() const { return showPoint_; }

    void setFraction(const Rerodi::Fraction& fraction);
    // The divisions become n and the point snaps to the nearest of them; nothing when n is the
    // denominator or below 1.
    void setDivisions(std::int64_t n);
    // Three linear flashes of the point, 0.8 s each.
    Anim::AnimationPtr flashHint() const;

    // After every drag step: the fraction follows the point, and the point snaps onto it.
    void onGesture(const std::shared_ptr<Anim::Draggable>& dragging,
                   const Anim::PixelSpace& space) override;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

    // The fraction; restoring shows it again as setFraction does.
    std::shared_ptr<Anim::CopiesSelf> copySelf() const override;
    void restore(const Anim::CopiesSelf& copy) override;

private:
    // The nearest k/d to the value that lies on the line (the nearest at all when none does).
    std::int64_t snappedNumerator(double value, std::int64_t d) const;
    void rebuildLine();
    void movePointOntoFraction();

    double alpha_ = 1;
    Rerodi::Fraction fraction_;
    Geometry::Range range_;
    std::optional<std::string> fractionText_;
    bool showPoint_ = false;
    std::shared_ptr<Anim::PointShape> point_;
    std::shared_ptr<Anim::NumberLineShape> numLine_;
};

} // namespace MathStep
