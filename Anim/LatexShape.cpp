/*
 * Typesets LaTeX into a display through a per-size typesetter lookup and keeps the shape's box in
 * world units. Setters only compare and mark the shape dirty. update typesets again when dirty,
 * calls onChange, then sizes the box from the display's view-point bounds divided by the space's
 * scale. copySelf and restore snapshot the text, style, anchor and alpha so that a formula can be
 * put back.
 */
#include "Anim/LatexShape.h"

#include "Anim/TextShape.h"

#include <cmath>
#include <map>
#include <mutex>

namespace Anim {

namespace {

std::shared_ptr<const MathKit::Typesetter> latinModernAt(double size) {
    // Typesetting loads the font file; formulas of a scene share a handful of sizes. Scenes
    // are built on the UI thread and painted on the pool's, so the cache is locked.
    static std::mutex mutex;
    static std::map<double, std::shared_ptr<const MathKit::Typesetter>> cache;
    const std::lock_guard lock(mutex);
    // Sizes are keyed by their exact double value, so 20 and 20.000001 are separate entries.
    if (const auto found = cache.find(size); found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<const MathKit::Typesetter> typesetter;
    if (auto font = MathKit::MathFont::load(MathKit::MathFontType::latinModern, size)) {
        typesetter = std::make_shared<const MathKit::Typesetter>(std::move(*font),
                                                                 defaultTextLayout());
    }
    // Sizes can come from animations; a bounded cache keeps their number in check.
    if (cache.size() >= 64) {
        // Reaching the bound drops every entry, not only the oldest; the current size is inserted
        // afterwards.
        cache.clear();
    }
    // A font that fails to load is cached as a null typesetter too, so later calls for that size
    // return null without loading again.
    cache.emplace(size, typesetter);
    return typesetter;
}

LatexTypesetters& installedTypesetters() {
    // Starts as the Latin Modern cache and is replaced through setDefaultLatexTypesetters.
    static LatexTypesetters typesetters = latinModernAt;
    return typesetters;
}

// What a copy keeps to put a formula back.
struct LatexCopy final : CopiesSelf {
    std::string latex;
    Geometry::DynamicColor textColor;
    double fontSize = 0;
    LatexMode mode = LatexMode::display;
    Geometry::UnitPoint positionAnchor;
    double alpha = 1;

    std::shared_ptr<CopiesSelf> copySelf() const override {
        return std::make_shared<LatexCopy>(*this);
    }
    void restore(const CopiesSelf&) override {}
};

} // namespace

const LatexTypesetters& defaultLatexTypesetters() {
    return installedTypesetters();
}

void setDefaultLatexTypesetters(LatexTypesetters typesetters) {
    // An empty function puts the Latin Modern cache back, so the installed lookup is not left
    // empty.
    installedTypesetters() = typesetters ? std::move(typesetters) : LatexTypesetters(latinModernAt);
}

LatexShape::LatexShape(std::string latex, LatexProps props, Geometry::Point position,
                       Geometry::UnitPoint positionAnchor, double alpha,
                       LatexTypesetters typesetters)
    : latex_(std::move(latex)), props_(std::move(props)), positionAnchor_(positionAnchor),
      alpha_(alpha),
      typesetters_(typesetters ? std::move(typesetters) : defaultLatexTypesetters()) {
    // Typesetting here gives display_ and screenBounds_ values before the first update. An empty
    // typesetters argument was replaced by a copy of the installed default, so later changes to
    // the default leave this shape alone.
    typeset();
    transform().setPosition(position);
}

void LatexShape::typeset() {
    const MathKit::MathStyle style =
        props_.mode == LatexMode::display ? MathKit::MathStyle::display : MathKit::MathStyle::text;
    if (const auto typesetter = typesetters_(props_.fontSize)) {
        display_ = typesetter->typesetLatex(latex_, style, props_.textColor);
    } else {
        // A null typesetter yields an error display at the same size, so something is still drawn.
        display_ = MathKit::errorDisplay("The math font could not be loaded", props_.fontSize,
                                         *defaultTextLayout());
    }
    // The baseline is at y = 0: the box runs from -descent to ascent, and from 0 to the display's
    // width.
    screenBounds_ = {0, -display_->descent, display_->width, display_->ascent};
    isDirty_ = false;
}

void LatexShape::setLatex(std::string latex) {
    // Unchanged text keeps the current display; only a real change marks the shape for typesetting
    // in the next update.
    if (latex != latex_) {
        latex_ = std::move(latex);
        isDirty_ = true;
    }
}

void LatexShape::setTextColor(const Geometry::DynamicColor& color) {
    if (!(color == props_.textColor)) {
        props_.textColor = color;
        isDirty_ = true;
    }
}

void LatexShape::setFontSize(double size) {
    if (size != props_.fontSize) {
        props_.fontSize = size;
        isDirty_ = true;
    }
}

Geometry::Point LatexShape::renderOffset() const {
    const Geometry::Rect& b = screenBounds_;
    // Example: bounds from x 0 to 40 and y -5 to 15 with anchor (0.5, 0.5) give (-20, -5), so the
    // start of the baseline lies 20 left of and 5 below the anchor point.
    return {-(b.x0 + positionAnchor_.x * b.width()), -(b.y0 + positionAnchor_.y * b.height())};
}

void LatexShape::update(const PixelSpace& space, double dt) {
    Shape::update(space, dt);
    if (isDirty_) {
        typeset();
        // Called only after a retypeset, from update, so a listener sees the new display and
        // bounds.
        if (props_.onChange) {
            props_.onChange();
        }
    }
    const double sx = std::abs(space.xScale.scale());
    const double sy = std::abs(space.yScale.scale());
    if (!(sx > 0 && sy > 0)) {
        return;
    }
    // Converts view points to world units: a formula 40 points wide at 20 points per unit is 2
    // units wide, so it keeps its screen size at any zoom.
    const double w = screenBounds_.width() / sx;
    const double h = screenBounds_.height() / sy;
    const double x0 = -positionAnchor_.x * w;
    const double y0 = -positionAnchor_.y * h;
    const Geometry::Rect own{x0, y0, x0 + w, y0 + h};
    // With children present, the shape's own box is joined with the box the base already holds.
    base().setBoundingBox(children().empty() ? own : own.unionWith(base().boundingBox()));
}

std::shared_ptr<CopiesSelf> LatexShape::copySelf() const {
    auto copy = std::make_shared<LatexCopy>();
    copy->latex = latex_;
    copy->textColor = props_.textColor;
    copy->fontSize = props_.fontSize;
    copy->mode = props_.mode;
    copy->positionAnchor = positionAnchor_;
    copy->alpha = alpha_;
    return copy;
}

void LatexShape::restore(const CopiesSelf& copy) {
    // A copy of any other kind throws std::bad_cast here.
    const auto& saved = dynamic_cast<const LatexCopy&>(copy);
    setLatex(saved.latex);
    setTextColor(saved.textColor);
    setFontSize(saved.fontSize);
    // The mode has no setter, so it is compared and marked dirty here. The anchor and alpha do not
    // change the display and are simply assigned.
    if (saved.mode != props_.mode) {
        props_.mode = saved.mode;
        isDirty_ = true;
    }
    positionAnchor_ = saved.positionAnchor;
    alpha_ = saved.alpha;
}

} // namespace Anim
