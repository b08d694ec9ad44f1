#pragma once

#include "Anim/Shapes.h"
#include "Anim/ShapeInterfaces.h"
#include "MathKit/layout/Typesetter.h"
#include "geometry/Color.h"
#include "geometry/UnitPoint.h"

#include <functional>
#include <memory>
#include <string>

// A formula in the scene, typeset by our own typesetter, whose display draws itself.

namespace Anim {

enum class LatexMode { display, inlineMath };

struct LatexProps {
    Geometry::DynamicColor textColor = MathKit::Typesetter::defaultTextColor();
    double fontSize = 20; // view points
    LatexMode mode = LatexMode::display;
    // Told after the formula was typeset again for a new text or style.
    std::function<void()> onChange;
};

// Typesetters by font size. The default loads Latin Modern Math over the engine's default text
// layout and keeps one per size; absent when the font cannot be loaded.
using LatexTypesetters =
    std::function<std::shared_ptr<const MathKit::Typesetter>(double fontSize)>;
const LatexTypesetters& defaultLatexTypesetters();
void setDefaultLatexTypesetters(LatexTypesetters typesetters);

// Its anchor point sits on the node's position; it keeps its size in view points whatever the
// world's scale, like text. LaTeX that does not build, or a font that cannot be loaded, shows
// the typesetter's red error line instead.
class LatexShape final : public NodeShape, public CopiesSelf {
public:
    LatexShape(std::string latex, LatexProps props, Geometry::Point position,
               Geometry::UnitPoint positionAnchor, double alpha, LatexTypesetters typesetters);
    static std::shared_ptr<LatexShape>
    create(std::string latex, LatexProps props = {},
           Geometry::Point position = Geometry::Point::zero,
           Geometry::UnitPoint positionAnchor = Geometry::UnitPoint::center, double alpha = 1,
           LatexTypesetters typesetters = defaultLatexTypesetters()) {
        return makeShape<LatexShape>(std::move(latex), std::move(props), position,
                                     positionAnchor, alpha, std::move(typesetters));
    }

    const std::string& latex() const { return latex_; }
    // Typeset again on the next frame only when the text really changed.
    void setLatex(std::string latex);
    const LatexProps& props() const { return props_; }
    void setTextColor(const Geometry::DynamicColor& color);
    void setFontSize(double size);
    Geometry::UnitPoint positionAnchor() const { return positionAnchor_; }
    void setPositionAnchor(Geometry::UnitPoint anchor) { positionAnchor_ = anchor; }
    bool isDirty() const { return isDirty_; }

    const std::shared_ptr<const MathKit::ListDisplay>& display() const { return display_; }
    // The display's box in view points, y up, the start of its baseline at the origin.
    const Geometry::Rect& screenBounds() const { return screenBounds_; }
    // Where the start of the baseline goes, in view points from the anchor point.
    Geometry::Point renderOffset() const;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    // Typesets when dirty, then sizes the box in world units around the anchor.
    void update(const PixelSpace& space, double dt) override;

    std::shared_ptr<CopiesSelf> copySelf() const override;
    void restore(const CopiesSelf& copy) override;

private:
    void typeset();

    std::string latex_;
    LatexProps props_;
    Geometry::UnitPoint positionAnchor_;
    double alpha_;
    LatexTypesetters typesetters_;
    std::shared_ptr<const MathKit::ListDisplay> display_;
    Geometry::Rect screenBounds_ = Geometry::Rect::zero;
    bool isDirty_ = false;
};

} // namespace Anim
