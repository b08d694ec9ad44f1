/*
 * Holds the process-wide default text layout and implements TextShape, one line typeset through a
 * layout and boxed in world units. The line is typeset in the constructor, and again in the first
 * update after a setter or restore really changes the attributed text. copySelf and restore save
 * and bring back the text, the anchor and the alpha through a TextCopy.
 */
#include "Anim/TextShape.h"

#include "geometry/FakeTextLayout.h"

#include <cmath>

namespace Anim {

namespace {

std::shared_ptr<const Geometry::TextLayout>& installedLayout() {
    // A function-local static, built on first use. It is only ever assigned non-null pointers, so
    // defaultTextLayout never returns null.
    static std::shared_ptr<const Geometry::TextLayout> layout =
        std::make_shared<Geometry::FakeTextLayout>();
    return layout;
}

} // namespace

const std::shared_ptr<const Geometry::TextLayout>& defaultTextLayout() {
    return installedLayout();
}

void setDefaultTextLayout(std::shared_ptr<const Geometry::TextLayout> layout) {
    // Null reinstalls a fresh fake layout. Shapes already built keep the layout they captured at
    // construction.
    installedLayout() = layout ? std::move(layout) : std::make_shared<Geometry::FakeTextLayout>();
}

Geometry::DynamicColor labelColor() {
    return Geometry::semanticColor(Geometry::SemanticColor::label);
}

TextShape::TextShape(Geometry::AttributedText text, Geometry::Point position,
                     Geometry::UnitPoint positionAnchor, double alpha,
                     std::shared_ptr<const Geometry::TextLayout> layout)
    : attributedText_(std::move(text)), alpha_(alpha), positionAnchor_(positionAnchor),
      layout_(layout ? std::move(layout) : defaultTextLayout()) {
    // Typesetting here means ctLine_ and ctLineBounds_ are valid before the first update.
    typeset();
    transform().setPosition(position);
}

void TextShape::typeset() {
    ctLine_ = layout_->typeset(attributedText_);
    ctLineBounds_ = ctLine_->glyphPathBounds();
    isCTLineDirty_ = false;
}

void TextShape::setColor(const Geometry::DynamicColor& color) {
    // The colour is applied to a copy and then compared, so an equal colour leaves the line clean.
    Geometry::AttributedText changed = attributedText_;
    changed.setColor(color);
    if (!(changed == attributedText_)) {
        attributedText_ = std::move(changed);
        isCTLineDirty_ = true;
    }
}

void TextShape::setText(std::string text) {
    if (text == attributedText_.string()) {
        return;
    }
    attributedText_.setText(std::move(text));
    isCTLineDirty_ = true;
}

void TextShape::update(const PixelSpace& space, double dt) {
    Shape::update(space, dt);
    // Shape::update has already run; the re-typeset only feeds the bounds used below.
    if (isCTLineDirty_) {
        typeset();
    }
    const double sx = std::abs(space.xScale.scale());
    const double sy = std::abs(space.yScale.scale());
    // A zero or NaN scale leaves the previous box untouched.
    if (!(sx > 0 && sy > 0)) {
        return;
    }
    // Example: bounds of 40×12 view points at scale 10 give a 4×1.2 box. Anchor (0.5, 0.5) places
    // it at (-2, -0.6)–(2, 0.6), and anchor (0, 0) puts its lower corner on the origin.
    const double w = ctLineBounds_.width() / sx;
    const double h = ctLineBounds_.height() / sy;
    const double x0 = -positionAnchor_.x * w;
    const double y0 = -positionAnchor_.y * h;
    const Geometry::Rect own{x0, y0, x0 + w, y0 + h};
    base().setBoundingBox(children().empty() ? own : own.unionWith(base().boundingBox()));
}

namespace {

struct TextCopy final : CopiesSelf {
    Geometry::AttributedText text;
    Geometry::UnitPoint positionAnchor;
    double alpha = 1;

    std::shared_ptr<CopiesSelf> copySelf() const override {
        return std::make_shared<TextCopy>(*this);
    }
    // A TextCopy only carries data; restoring into it does nothing.
    void restore(const CopiesSelf&) override {}
};

} // namespace

std::shared_ptr<CopiesSelf> TextShape::copySelf() const {
    auto copy = std::make_shared<TextCopy>();
    copy->text = attributedText_;
    copy->positionAnchor = positionAnchor_;
    copy->alpha = alpha_;
    return copy;
}

void TextShape::restore(const CopiesSelf& copy) {
    // Throws std::bad_cast if the copy is not a TextCopy. Equal text skips the re-typeset, while
    // anchor and alpha are always overwritten.
    const auto& saved = dynamic_cast<const TextCopy&>(copy);
    if (!(saved.text == attributedText_)) {
        attributedText_ = saved.text;
        isCTLineDirty_ = true;
    }
    positionAnchor_ = saved.positionAnchor;
    alpha_ = saved.alpha;
}

} // namespace Anim
