#pragma once

#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "geometry/TextLayout.h"
#include "geometry/UnitPoint.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A line of text split into one shape per glyph, so that glyphs can be animated one by one:
// line -> runs -> chars. Each char draws only its glyph of the typeset line; its own transform
// turns and scales the glyph about the glyph's centre.

namespace Anim {

// One glyph of a typeset line.
struct TextLineCharPath {
    std::shared_ptr<const Geometry::TextLine> ctLine;
    std::size_t runIndex = 0;
    std::size_t charIndex = 0;
};

class TextCharShape final : public NodeShape {
public:
    explicit TextCharShape(TextLineCharPath charPath);
    static std::shared_ptr<TextCharShape> create(TextLineCharPath charPath) {
        return makeShape<TextCharShape>(std::move(charPath));
    }

    const TextLineCharPath& charPath() const { return charPath_; }
    // The glyph's outline bounds in view points, where the line puts it (baseline start at 0).
    const Geometry::Rect& ctBoundingBox() const { return ctBoundingBox_; }
    // Where the glyph's centre sits in view points from the line's anchor point; set by the
    // line every frame.
    Geometry::Point anchorOffset() const { return anchorOffset_; }
    void setAnchorOffset(Geometry::Point offset) { anchorOffset_ = offset; }

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    // The glyph's box in world units, centred on the node.
    void update(const PixelSpace& space, double dt) override;

private:
    TextLineCharPath charPath_;
    Geometry::Rect ctBoundingBox_;
    Geometry::Point anchorOffset_ = Geometry::Point::zero;
    double alpha_ = 1;
};

class TextRunShape final : public NodeShape {
public:
    TextRunShape() = default;
    static std::shared_ptr<TextRunShape> create() { return makeShape<TextRunShape>(); }

    const std::vector<std::shared_ptr<TextCharShape>>& chars() const { return chars_; }
    void addChar(const std::shared_ptr<TextCharShape>& shape);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

private:
    std::vector<std::shared_ptr<TextCharShape>> chars_;
    double alpha_ = 1;
};

class TextLineShape final : public NodeShape {
public:
    TextLineShape(Geometry::AttributedText text, Geometry::Point position,
                  std::optional<Geometry::UnitPoint> positionAnchor,
                  std::shared_ptr<const Geometry::TextLayout> layout);
    static std::shared_ptr<TextLineShape>
    create(Geometry::AttributedText text, Geometry::Point position = Geometry::Point::zero,
           std::optional<Geometry::UnitPoint> positionAnchor = Geometry::UnitPoint::center,
           std::shared_ptr<const Geometry::TextLayout> layout = defaultTextLayout()) {
        return makeShape<TextLineShape>(std::move(text), position, positionAnchor,
                                        std::move(layout));
    }

    const Geometry::AttributedText& attributedText() const { return attributedText_; }
    const std::shared_ptr<const Geometry::TextLine>& ctLine() const { return ctLine_; }
    bool isCTDirty() const { return isCTDirty_; }
    // All chars, run by run.
    const std::vector<std::shared_ptr<TextCharShape>>& chars() const { return chars_; }
    const std::vector<std::size_t>& runLengths() const { return runLengths_; }
    // Absent: the start of the baseline sits on the position.
    const std::optional<Geometry::UnitPoint>& positionAnchor() const { return positionAnchor_; }

    // New characters keeping the attributes; the glyph shapes are rebuilt on the next frame,
    // only when the text really changed.
    void setText(std::string text);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    // Rebuilds when dirty, places every glyph relative to the anchor, then boxes in world units.
    void update(const PixelSpace& space, double dt) override;

private:
    void build();

    double alpha_ = 1;
    std::shared_ptr<const Geometry::TextLine> ctLine_;
    bool isCTDirty_ = false;
    Geometry::AttributedText attributedText_;
    std::vector<std::shared_ptr<TextCharShape>> chars_;
    std::vector<std::size_t> runLengths_;
    std::optional<Geometry::UnitPoint> positionAnchor_;
    std::shared_ptr<const Geometry::TextLayout> layout_;
};

} // namespace Anim
