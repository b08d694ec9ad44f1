#pragma once

#include "Anim/ShapeInterfaces.h"
#include "Anim/Shapes.h"
#include "geometry/TextLayout.h"
#include "geometry/UnitPoint.h"

#include <memory>
#include <string>

namespace Anim {

// The text layout that text shapes typeset with unless given one. The application installs its
// backend's at start-up; until then (headless use, tests) it is the fake layout. Main thread
// only, like every engine object.
const std::shared_ptr<const Geometry::TextLayout>& defaultTextLayout();
void setDefaultTextLayout(std::shared_ptr<const Geometry::TextLayout> layout);

// The platform's label colour.
Geometry::DynamicColor labelColor();

// One line of text whose anchor point sits on the node's position. Text keeps its size in view
// points whatever the world's scale; the bounding box follows in world units every frame.
class TextShape final : public NodeShape, public CopiesSelf {
public:
    TextShape(Geometry::AttributedText text, Geometry::Point position,
              Geometry::UnitPoint positionAnchor, double alpha,
              std::shared_ptr<const Geometry::TextLayout> layout);
    static std::shared_ptr<TextShape>
    create(Geometry::AttributedText text, Geometry::Point position = Geometry::Point::zero,
           Geometry::UnitPoint positionAnchor = Geometry::UnitPoint::center, double alpha = 1,
           std::shared_ptr<const Geometry::TextLayout> layout = defaultTextLayout()) {
        return makeShape<TextShape>(std::move(text), position, positionAnchor, alpha,
                                    std::move(layout));
    }
    // Plain text in one font and colour.
    static std::shared_ptr<TextShape>
    create(std::string text, Geometry::Font font, Geometry::DynamicColor color,
           Geometry::Point position = Geometry::Point::zero,
           Geometry::UnitPoint positionAnchor = Geometry::UnitPoint::center) {
        return create(Geometry::AttributedText(std::move(text), {std::move(font), color}), position,
                      positionAnchor);
    }

    const Geometry::AttributedText& attributedText() const { return attributedText_; }
    Geometry::UnitPoint positionAnchor() const { return positionAnchor_; }
    void setPositionAnchor(Geometry::UnitPoint anchor) { positionAnchor_ = anchor; }
    const std::shared_ptr<const Geometry::TextLine>& ctLine() const { return ctLine_; }
    // Glyph-path bounds of the line in view points.
    const Geometry::Rect& ctLineBounds() const { return ctLineBounds_; }
    bool isCTLineDirty() const { return isCTLineDirty_; }

    // Both re-typeset on the next frame only when the text really changed.
    void setColor(const Geometry::DynamicColor& color);
    void setText(std::string text);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    // Re-typesets when dirty, then sizes the box in world units around the anchor.
    void update(const PixelSpace& space, double dt) override;

    // The text, its anchor and alpha.
    std::shared_ptr<CopiesSelf> copySelf() const override;
    void restore(const CopiesSelf& copy) override;

private:
    void typeset();

    Geometry::AttributedText attributedText_;
    double alpha_;
    Geometry::UnitPoint positionAnchor_;
    std::shared_ptr<const Geometry::TextLayout> layout_;
    std::shared_ptr<const Geometry::TextLine> ctLine_;
    Geometry::Rect ctLineBounds_ = Geometry::Rect::zero;
    bool isCTLineDirty_ = false;
};

} // namespace Anim
