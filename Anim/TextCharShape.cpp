/*
 * Splits a typeset line into a tree of runs and per-glyph chars, so that each glyph can be
 * animated on its own. build() replaces every child with one TextRunShape per run, and each run
 * holds one TextCharShape per glyph; chars_ keeps the same chars as one flat list. Each frame the
 * line rebuilds if its text changed, then gives each char its glyph centre's offset from the
 * anchor point, then runs the base update.
 */
#include "Anim/TextCharShape.h"

#include <cmath>

namespace Anim {

// Without a line, or for a glyph whose outline is empty, the box stays zero.
TextCharShape::TextCharShape(TextLineCharPath charPath)
    : charPath_(std::move(charPath)), ctBoundingBox_(Geometry::Rect::zero) {
    if (charPath_.ctLine) {
        const Geometry::Path outline =
            charPath_.ctLine->glyphPath(charPath_.runIndex, charPath_.charIndex);
        if (!outline.isEmpty()) {
            ctBoundingBox_ = outline.boundingBox();
        }
    }
}

void TextCharShape::update(const PixelSpace& space, double dt) {
    Shape::update(space, dt);
    // The scales are taken by magnitude, so a flipped axis still gives a positive size. A zero or
    // NaN scale fails the test below, and the method returns with the previous box left in place.
    const double sx = std::abs(space.xScale.scale());
    const double sy = std::abs(space.yScale.scale());
    if (!(sx > 0 && sy > 0)) {
        return;
    }
    // For example, a 20×10 glyph box at scale 10 gives a 2×1 box, and an anchor offset of (30, -5)
    // centres it at (3, -0.5).
    const double w = ctBoundingBox_.width() / sx;
    const double h = ctBoundingBox_.height() / sy;
    const Geometry::Point c{anchorOffset_.x / sx, anchorOffset_.y / sy};
    const Geometry::Rect own = Geometry::Rect::withCenter(c, {w, h});
    // With children, the own box is merged with the box that base() holds after the base update.
    base().setBoundingBox(children().empty() ? own : own.unionWith(base().boundingBox()));
}

void TextRunShape::addChar(const std::shared_ptr<TextCharShape>& shape) {
    chars_.push_back(shape);
    addChild(shape);
}

TextLineShape::TextLineShape(Geometry::AttributedText text, Geometry::Point position,
                             std::optional<Geometry::UnitPoint> positionAnchor,
                             std::shared_ptr<const Geometry::TextLayout> layout)
    : attributedText_(std::move(text)), positionAnchor_(positionAnchor),
      layout_(layout ? std::move(layout) : defaultTextLayout()) {
    transform().setPosition(position);
    isCTDirty_ = true;
}

void TextLineShape::setText(std::string text) {
    if (text == attributedText_.string()) {
        return;
    }
    attributedText_.setText(std::move(text));
    isCTDirty_ = true;
}

void TextLineShape::build() {
    // Always removes the current last index until none are left.
    while (!children().empty()) {
        removeChild(children().size() - 1);
    }
    // runLengths_ tells how many of the flat chars_ belong to each run. Runs of 3 and 2 glyphs
    // give five chars and {3, 2}, so char 4 is glyph 1 of run 1.
    chars_.clear();
    runLengths_.clear();
    ctLine_ = layout_->typeset(attributedText_);
    for (std::size_t run = 0; run < ctLine_->runCount(); ++run) {
        auto runShape = TextRunShape::create();
        const std::size_t count = ctLine_->glyphCount(run);
        for (std::size_t glyph = 0; glyph < count; ++glyph) {
            auto charShape = TextCharShape::create({ctLine_, run, glyph});
            runShape->addChar(charShape);
            chars_.push_back(charShape);
        }
        runLengths_.push_back(count);
        addChild(runShape);
    }
    isCTDirty_ = false;
}

void TextLineShape::update(const PixelSpace& space, double dt) {
    if (isCTDirty_ || !ctLine_) {
        build();
    }
    // The anchor point of the line's glyph bounds goes to the node's position.
    const Geometry::Rect b = ctLine_->glyphPathBounds();
    // Example: with bounds x0 = 0, y0 = -4, width 40, height 12 and anchor (0.5, 0.5), origin is
    // (-20, -2), and a glyph centred at (10, 2) gets offset (-10, 0). With no anchor, origin is
    // zero and each offset is the glyph centre itself.
    const Geometry::UnitPoint anchor = positionAnchor_.value_or(Geometry::UnitPoint{0, 0});
    const Geometry::Point origin =
        positionAnchor_ ? Geometry::Point{-(b.x0 + anchor.x * b.width()),
                                          -(b.y0 + anchor.y * b.height())}
                        : Geometry::Point::zero;
    // The offsets are set before Shape::update, so they are current when that update runs.
    for (const auto& shape : chars_) {
        const Geometry::Point c = shape->ctBoundingBox().center();
        shape->setAnchorOffset({origin.x + c.x, origin.y + c.y});
    }
    Shape::update(space, dt);
}

} // namespace Anim
