#pragma once

#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "geometry/UnitPoint.h"

#include <memory>
#include <optional>
#include <string>

namespace Anim {

// A stacked fraction, optionally with a whole part on its left. The parts are any shapes; each
// sits in its own container, which the layout moves every frame once the parts know their size.
class FractionShape final : public NodeShape {
public:
    // Use create: the parts join the node only once it has its owner.
    FractionShape(Geometry::UnitPoint positionAnchor, FractionProps props)
        : positionAnchor_(positionAnchor), props_(props) {}
    static std::shared_ptr<FractionShape> create(ShapePtr whole, ShapePtr numerator,
                                                 ShapePtr denominator,
                                                 Geometry::UnitPoint positionAnchor,
                                                 FractionProps props,
                                                 Geometry::Point position = Geometry::Point::zero);
    // Each text becomes a text shape in Verdana of that size and colour.
    static std::shared_ptr<FractionShape>
    fromTexts(const std::optional<std::string>& whole, const std::string& numerator,
              const std::string& denominator, const Geometry::DynamicColor& color,
              FractionProps props, double fontSize, Geometry::Point position,
              Geometry::UnitPoint positionAnchor);

    const ShapePtr& whole() const { return whole_; }
    const ShapePtr& numerator() const { return numerator_; }
    const ShapePtr& denominator() const { return denominator_; }
    Geometry::UnitPoint positionAnchor() const { return positionAnchor_; }
    const std::shared_ptr<SegmentShape>& line() const { return line_; }
    const FractionProps& props() const { return props_; }
    const std::shared_ptr<BaseShape>& numeratorContainer() const { return numeratorContainer_; }
    const std::shared_ptr<BaseShape>& denominatorContainer() const { return denominatorContainer_; }
    const std::shared_ptr<BaseShape>& wholeContainer() const { return wholeContainer_; }

    double alpha() const override { return props_.alpha; }
    void setAlpha(double alpha) override { props_.alpha = alpha; }
    // Parts first, then the layout in world units (sizes given in view points converted).
    void update(const PixelSpace& space, double dt) override;

private:
    ShapePtr whole_;
    ShapePtr numerator_;
    ShapePtr denominator_;
    Geometry::UnitPoint positionAnchor_;
    std::shared_ptr<SegmentShape> line_;
    FractionProps props_;
    std::shared_ptr<BaseShape> numeratorContainer_ = BaseShape::create();
    std::shared_ptr<BaseShape> denominatorContainer_ = BaseShape::create();
    std::shared_ptr<BaseShape> wholeContainer_ = BaseShape::create();
};

} // namespace Anim
