/*
 * Builds and draws a tree of renderables from the shape tree. A provider turns each shape into a
 * renderable by testing its dynamic type, and group-like renderables ask the outermost provider
 * for their children's renderables. Every renderable draws inside withAlpha, which brackets the
 * drawing with RenderContext::push and pop, so the graphics state and the alpha stack stay paired.
 * AnimRender::render flips the context so y points up, builds the tree for the world's root, and
 * draws it with a fresh RenderContext whose alpha starts at 1.
 */
#include "Anim/Render.h"

#include "Anim/AnimWorld.h"
#include "Anim/AxesShape.h"
#include "Anim/LatexShape.h"
#include "Anim/TextCharShape.h"
#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "foundation/Fatal.h"

#include <cmath>

namespace Anim {

using Geometry::Color;
using Geometry::DrawMode;
using Geometry::GraphicsContext;
using Geometry::Rect;

// Keeps the stored alpha and the context's alpha equal, so alpha() always reports what the context
// draws with.
void RenderContext::setAlpha(double alpha) {
    alpha_ = alpha;
    context_->setAlpha(alpha);
}

// The graphics-state save and the alpha push happen together, so each push must be matched by
// exactly one pop.
void RenderContext::push() {
    context_->saveGState();
    alphaStack_.push_back(alpha_);
}

void RenderContext::pop() {
    // Stops the program here rather than restoring a graphics state that was never saved.
    if (alphaStack_.empty()) {
        Common::fatal("Popping an empty alpha stack");
    }
    context_->restoreGState();
    // Writing the saved value back through setAlpha resyncs both the field and the context after
    // the restore.
    const double alpha = alphaStack_.back();
    alphaStack_.pop_back();
    setAlpha(alpha);
}

namespace {

// push, multiply the alpha, draw unless invisible, pop.
template <class Draw> void withAlpha(RenderContext& context, double shapeAlpha, Draw&& draw) {
    // Alphas multiply down the tree: an inherited 0.5 and a shape alpha of 0.4 give 0.2, and a
    // group's children start from that 0.2. At 0 the draw is skipped, and so is every descendant
    // of a group.
    context.push();
    context.setAlpha(context.alpha() * shapeAlpha);
    if (context.alpha() != 0) {
        draw(context.context());
    }
    context.pop();
}

Color resolved(const OptionalColor& color, const GraphicsContext& context) {
    // A missing colour becomes Color::clear; a present one is resolved against the context's
    // appearance.
    return color ? color->resolve(context.appearance()) : Color::clear;
}

template <class T> std::shared_ptr<T> as(const ShapePtr& shape) {
    if (auto* p = dynamic_cast<T*>(shape.get())) {
        // The aliasing constructor shares ownership with the original pointer, so the cast pointer
        // keeps the shape alive; shapes of any other type give null.
        return std::shared_ptr<T>(shape, p);
    }
    return nullptr;
}

void renderAll(const std::vector<RenderablePtr>& renders, RenderContext& context) {
    // Drawn in vector order, so later renderables land on top of earlier ones.
    for (const RenderablePtr& render : renders) {
        render->render(context);
    }
}

// A filled-and-stroked circle when its fill shows, a stroked one otherwise.
void drawCircle(GraphicsContext& g, Geometry::Point center, double radius,
                const OptionalColor& fill, const OptionalColor& stroke, double lineWidth) {
    // The resolved fill is kept so that its alpha can choose the draw mode below.
    const Color fillColor = resolved(fill, g);
    g.setFillColor(fillColor);
    g.setStrokeColor(resolved(stroke, g));
    g.setLineWidth(lineWidth);
    g.beginPath();
    g.addEllipse(Rect::withCenter(center, {2 * radius, 2 * radius}));
    g.drawPath(fillColor.alpha > 0 ? DrawMode::fillStroke : DrawMode::stroke);
}

} // namespace

RenderablePtr DefaultRenderProvider::renderable(const ShapePtr& shape, const PixelSpace& space,
                                                const RenderProvider& children) const {
    // A null shape gives a null renderable, which childRenders drops.
    if (!shape) {
        return nullptr;
    }
    // The first matching cast wins, so a shape of several of these types gets the earliest
    // renderable. Only clips and the group fallback build renderables for their children; the
    // other kinds do not draw their children.
    if (auto path = as<ShapePathWithProps>(shape)) {
        return std::make_unique<PathRender>(shape, std::move(path), space);
    }
    if (auto text = as<TextShape>(shape)) {
        return std::make_unique<TextRender>(std::move(text), space);
    }
    if (auto image = as<ImageShape>(shape)) {
        return std::make_unique<ImageRender>(std::move(image), space);
    }
    if (auto clip = as<ClipShape>(shape)) {
        // Children are built with the `children` provider, not this one, so an enclosing
        // ArrayRenderProvider also gets a say for descendants.
        auto renders = childRenders(*clip, space, children);
        return std::make_unique<ClipRender>(std::move(clip), space, std::move(renders));
    }
    if (auto latex = as<LatexShape>(shape)) {
        return std::make_unique<LatexRender>(std::move(latex), space);
    }
    if (auto axes = as<AxesShape>(shape)) {
        return std::make_unique<AxesRender>(std::move(axes), space);
    }
    if (auto point = as<PointShape>(shape)) {
        return std::make_unique<PointRender>(std::move(point), space);
    }
    if (auto glyph = as<TextCharShape>(shape)) {
        return std::make_unique<TextCharRender>(std::move(glyph), space);
    }
    return std::make_unique<BaseRender>(shape, space, childRenders(*shape, space, children));
}

RenderablePtr ArrayRenderProvider::renderable(const ShapePtr& shape, const PixelSpace& space,
                                              const RenderProvider& children) const {
    // Returns the first non-null answer and forwards `children` unchanged; an empty provider list
    // always answers null.
    for (const auto& provider : providers_) {
        if (RenderablePtr render = provider->renderable(shape, space, children)) {
            return render;
        }
    }
    return nullptr;
}

std::vector<RenderablePtr> childRenders(const Shape& shape, const PixelSpace& space,
                                        const RenderProvider& provider) {
    std::vector<RenderablePtr> renders;
    // Reserving for every child is an upper bound, since null renderables are skipped and the
    // result can be shorter.
    renders.reserve(shape.children().size());
    for (const ShapePtr& child : shape.children()) {
        // The provider is passed as its own children provider, so the same chain decides at every
        // depth.
        if (RenderablePtr render = provider.renderable(child, space, provider)) {
            renders.push_back(std::move(render));
        }
    }
    return renders;
}

void BaseRender::render(RenderContext& context) const {
    // A group draws nothing itself; only its alpha reaches its children.
    withAlpha(context, shape->alpha(), [&](GraphicsContext&) { renderAll(renders, context); });
}

void ClipRender::render(RenderContext& context) const {
    withAlpha(context, clipShape->alpha(), [&](GraphicsContext& g) {
        // The clip is set after withAlpha's push, so the matching pop removes it and only this
        // clip's children are limited by it.
        g.beginPath();
        g.addPath(clipShape->clipPath(space));
        g.clip();
        renderAll(renders, context);
    });
}

void PathRender::render(RenderContext& context) const {
    withAlpha(context, shape->alpha(), [&](GraphicsContext& g) {
        // The path is rebuilt in view points on each render, while the props were copied when this
        // renderable was built.
        const Geometry::Path path = pathShape->path(space);
        if (path.isEmpty()) {
            return;
        }
        const Color fill = resolved(props.fillColor, g);
        const Color stroke = resolved(props.strokeColor, g);
        g.setLineCap(props.lineCap);
        g.setFillColor(fill);
        g.setStrokeColor(stroke);
        // The stroke grows with the shape's world scale regardless of its sign: a line width of 2
        // at scale -1.5 strokes 3 points wide.
        g.setLineWidth(props.lineWidth * std::abs(shape->worldTransform().scale()));
        // Without a dash the context keeps the dash it already had.
        if (props.lineDash) {
            g.setLineDash(*props.lineDash);
        }
        g.beginPath();
        g.addPath(path);
        // Fill and stroke are both drawn only when both are visible. When neither is visible the
        // path is still stroked, with the clear or transparent colour.
        if (fill.alpha > 0 && stroke.alpha > 0) {
            g.drawPath(DrawMode::fillStroke);
        } else if (fill.alpha > 0) {
            g.drawPath(DrawMode::fill);
        } else {
            g.drawPath(DrawMode::stroke);
        }
    });
}

PointRender::PointRender(std::shared_ptr<PointShape> shape, PixelSpace space)
    : pointShape(std::move(shape)), pixelSpace(space),
      point(space.toView(pointShape->worldTransform().position())) {}

void PointRender::render(RenderContext& context) const {
    withAlpha(context, pointShape->alpha(), [&](GraphicsContext& g) {
        const PointProps& p = pointShape->stateProps();
        // The outer ring is drawn first, so the inner circle covers it. The ring uses the line cap
        // already in effect, because the point's cap is set only after it.
        if (p.outerRadius > 0) {
            drawCircle(g, point, p.outerRadius, p.outerFillColor, p.outerStrokeColor,
                       p.outerLineWidth);
        }
        g.setLineCap(p.lineCap);
        drawCircle(g, point, p.radius, p.fillColor, p.strokeColor, p.lineWidth);
    });
}

namespace {

// To the shape's world position in view points, turned and scaled like the shape.
void moveTo(GraphicsContext& g, Shape& shape, const PixelSpace& space) {
    Transform& world = shape.worldTransform();
    const Geometry::Point at = space.toView(world.position());
    // Translating first makes the rotation and scale pivot on the shape's position. The scale
    // keeps its sign here, so a negative scale mirrors the content.
    g.translateBy(at.x, at.y);
    g.rotateBy(world.angle());
    g.scaleBy(world.scale(), world.scale());
}

} // namespace

void TextRender::render(RenderContext& context) const {
    withAlpha(context, textShape->alpha(), [&](GraphicsContext& g) {
        const auto& line = textShape->ctLine();
        if (!line) {
            return;
        }
        moveTo(g, *textShape, space);
        const Rect& b = textShape->ctLineBounds();
        const Geometry::UnitPoint anchor = textShape->positionAnchor();
        // Shifts the line so that its anchor point of the bounds lands on the shape's position:
        // bounds x0 0 and width 100 with anchor.x 0.5 give x -50.
        g.setTextPosition({-(b.x0 + anchor.x * b.width()), -(b.y0 + anchor.y * b.height())});
        g.drawTextLine(*line);
        // Reset so that later text drawing starts from the origin again.
        g.setTextPosition(Geometry::Point::zero);
    });
}

void TextCharRender::render(RenderContext& context) const {
    withAlpha(context, shape->alpha(), [&](GraphicsContext& g) {
        const TextLineCharPath& glyph = shape->charPath();
        if (!glyph.ctLine) {
            return;
        }
        // The line's transform up to the glyph, then the glyph's own turn and scale about its
        // centre.
        Transform& world = shape->worldTransform();
        const Geometry::Point at = space.toView(world.position());
        const Transform& own = shape->transform();
        // A zero own scale would divide by zero, so it falls back to 1 and the world scale is
        // applied unchanged.
        const double ownScale = own.scale() != 0 ? own.scale() : 1;
        g.translateBy(at.x, at.y);
        // Net rotation is world minus own plus own, which equals the world angle. The split
        // applies the anchor offset in the line's frame, before the glyph's own turn.
        g.rotateBy(world.angle() - own.angle());
        // World scale 2 with own scale 0.5 scales the line frame by 4, and the later own 0.5
        // brings the total back to 2.
        g.scaleBy(world.scale() / ownScale, world.scale() / ownScale);
        const Geometry::Point offset = shape->anchorOffset();
        g.translateBy(offset.x, offset.y);
        g.rotateBy(own.angle());
        g.scaleBy(own.scale(), own.scale());
        const Geometry::Point c = shape->ctBoundingBox().center();
        // Centring the glyph's box on the origin makes its own rotation and scale pivot about the
        // glyph's centre.
        g.setTextPosition({-c.x, -c.y});
        // Draws the single character at charIndex from the given run.
        g.drawGlyphRun(*glyph.ctLine, glyph.runIndex, {glyph.charIndex, 1});
        g.setTextPosition(Geometry::Point::zero);
    });
}

void LatexRender::render(RenderContext& context) const {
    withAlpha(context, latex->alpha(), [&](GraphicsContext& g) {
        const auto& display = latex->display();
        if (!display) {
            return;
        }
        moveTo(g, *latex, space);
        const Geometry::Point offset = latex->renderOffset();
        // Subtracting the display's own position puts the display's origin at the render offset.
        display->draw(g, {offset.x - display->position.x, offset.y - display->position.y});
    });
}

AxesRender::AxesRender(std::shared_ptr<AxesShape> shape, PixelSpace space)
    : axesShape(std::move(shape)), xRange(space.xScale.domain), yRange(space.yScale.domain),
      size{space.xScale.range.second - space.xScale.range.first,
           space.yScale.range.second - space.yScale.range.first},
      pixelSpace(space) {
    const AxisProps& xp = axesShape->xProps();
    const AxisProps& yp = axesShape->yProps();
    const auto& layout = *defaultTextLayout();
    // The x axis is a horizontal line at a y value the x generator chooses, and the other way
    // round.
    xAxis = space.yScale(xp.generator->axisPosition(yRange, size.height));
    yAxis = space.xScale(yp.generator->axisPosition(xRange, size.width));
    // Each generator is given the view length along its own axis together with the world range.
    for (const AxisTick& tick : xp.generator->ticks(xRange.first, xRange.second, size.width)) {
        const double x = space.xScale(tick.value);
        xTicks.push_back(x);
        if (tick.label) {
            // Since y points up, xAxis - labelMargin lies below the x axis. x labels hang from
            // their top, and y labels sit left of the y axis, anchored at their right.
            xLabels.push_back({layout.typeset({*tick.label, {xp.font, xp.color}}),
                               {x, xAxis - xp.labelMargin}, Geometry::UnitPoint::top});
        }
    }
    for (const AxisTick& tick : yp.generator->ticks(yRange.first, yRange.second, size.height)) {
        const double y = space.yScale(tick.value);
        yTicks.push_back(y);
        if (tick.label) {
            yLabels.push_back({layout.typeset({*tick.label, {yp.font, yp.color}}),
                               {yAxis - yp.labelMargin, y}, Geometry::UnitPoint::right});
        }
    }
}

namespace {

// A line from a to b with a triangular head at b.
void drawAxisLine(GraphicsContext& g, const AxisProps& props, Geometry::Point a,
                  Geometry::Point b) {
    const Color color = props.color.resolve(g.appearance());
    g.setStrokeColor(color);
    g.setFillColor(color);
    g.setLineWidth(props.lineWidth);
    g.setLineCap(Geometry::LineCap::butt);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Lines no longer than the arrow head are not drawn at all; the negated test also rejects a
    // NaN length.
    if (!(length > props.arrowHeight)) {
        return;
    }
    const Geometry::Vec d{(b.x - a.x) / length, (b.y - a.y) / length};
    // For a (0,0), b (100,0), arrowHeight 10 and arrowBaseSize 8: d is (1,0), base is (90,0), and
    // n is (0,4). The head is the triangle (100,0), (90,4), (90,-4), and the butt-capped shaft
    // stops at the base.
    const Geometry::Point base = b - Geometry::Vec{d.x * props.arrowHeight, d.y * props.arrowHeight};
    Geometry::Path shaft;
    shaft.moveTo(a);
    shaft.lineTo(base);
    g.beginPath();
    g.addPath(shaft);
    g.drawPath(DrawMode::stroke);
    const Geometry::Vec n{-d.y * props.arrowBaseSize / 2, d.x * props.arrowBaseSize / 2};
    Geometry::Path head;
    head.moveTo(b);
    head.lineTo(base + n);
    head.lineTo(base - n);
    head.close();
    g.beginPath();
    g.addPath(head);
    g.drawPath(DrawMode::fill);
}

void drawGrid(GraphicsContext& g, const AxisProps& props, const std::vector<Geometry::Point>& ends) {
    if (ends.empty()) {
        return;
    }
    g.setStrokeColor(props.gridColor.resolve(g.appearance()));
    g.setLineWidth(props.gridLineWidth);
    Geometry::Path lines;
    // Ends are consumed in pairs, one segment each, and a trailing odd point is ignored. All
    // segments are stroked as one path.
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        lines.moveTo(ends[i]);
        lines.lineTo(ends[i + 1]);
    }
    g.beginPath();
    g.addPath(lines);
    g.drawPath(DrawMode::stroke);
}

void drawLabel(GraphicsContext& g, const AxesRender::Label& label) {
    const Rect b = label.line->glyphPathBounds();
    // Its own save and restore undo the translate, so the labels do not shift each other.
    g.saveGState();
    g.translateBy(label.at.x, label.at.y);
    // Anchors the label like TextRender does, but against the glyph path bounds.
    g.setTextPosition({-(b.x0 + label.anchor.x * b.width()), -(b.y0 + label.anchor.y * b.height())});
    g.drawTextLine(*label.line);
    g.setTextPosition(Geometry::Point::zero);
    g.restoreGState();
}

} // namespace

void AxesRender::render(RenderContext& context) const {
    // Grids are drawn first, then the axis lines, then the labels, so labels sit on top. A
    // disabled axis hides its grid, line and labels.
    withAlpha(context, axesShape->alpha(), [&](GraphicsContext& g) {
        const AxisProps& xp = axesShape->xProps();
        const AxisProps& yp = axesShape->yProps();
        // Vertical grid lines stand on the x ticks, horizontal ones on the y ticks.
        if (xp.enabled && xp.grids) {
            std::vector<Geometry::Point> ends;
            for (const double x : xTicks) {
                ends.push_back({x, 0});
                ends.push_back({x, size.height});
            }
            drawGrid(g, xp, ends);
        }
        if (yp.enabled && yp.grids) {
            std::vector<Geometry::Point> ends;
            for (const double y : yTicks) {
                ends.push_back({0, y});
                ends.push_back({size.width, y});
            }
            drawGrid(g, yp, ends);
        }
        if (xp.enabled) {
            // The axis line runs from the view edge to arrowMargin short of the far edge.
            drawAxisLine(g, xp, {0, xAxis}, {size.width - xp.arrowMargin, xAxis});
        }
        if (yp.enabled) {
            drawAxisLine(g, yp, {yAxis, 0}, {yAxis, size.height - yp.arrowMargin});
        }
        if (xp.enabled) {
            for (const Label& label : xLabels) {
                drawLabel(g, label);
            }
        }
        if (yp.enabled) {
            for (const Label& label : yLabels) {
                drawLabel(g, label);
            }
        }
    });
}

void ImageRender::render(RenderContext& context) const {
    withAlpha(context, imageShape->alpha(), [&](GraphicsContext& g) {
        Transform& world = imageShape->worldTransform();
        const Geometry::Point at = space.toView(world.position());
        g.translateBy(at.x, at.y);
        g.rotateBy(world.angle());
        const Geometry::Size size = imageShape->viewSize(space);
        // The absolute scale is folded into the image size rather than applied with scaleBy, so a
        // negative scale does not mirror the image.
        const double s = std::abs(world.scale());
        const double w = size.width * s;
        const double h = size.height * s;
        const Geometry::UnitPoint anchor = imageShape->positionAnchor();
        // With anchor (0.5, 0.5), w 200 and h 100 the values are -100, -50, 100 and 50, placing
        // the anchor point at the shape's position.
        const Rect rect{-anchor.x * w, -anchor.y * h, (1 - anchor.x) * w, (1 - anchor.y) * h};
        if (const OptionalColor& mask = imageShape->maskColor()) {
            // With a mask colour, the image only clips, and the rect is filled with that colour
            // through it.
            g.clipToMask(imageShape->image(), rect);
            g.setFillColor(mask->resolve(g.appearance()));
            g.fillRect(rect);
        } else {
            g.drawImage(imageShape->image(), rect);
        }
    });
}

void AnimRender::render(AnimWorld& world, GraphicsContext& context) const {
    const Geometry::Size size = world.size();
    // The negated test also skips NaN sizes.
    if (!(size.width > 1 && size.height > 1)) {
        return;
    }
    context.saveGState();
    context.translateBy(0, size.height);
    // Translating by the height and then scaling y by -1 puts y 0 at the bottom edge.
    context.scaleBy(1, -1);
    const PixelSpace space = world.pixelSpace();
    const ShapePtr root = world.root();
    RenderContext renderContext(context);
    // The root is always wrapped as a plain group, even if a provider would draw it differently.
    // Its children come from renderProvider, and alpha starts at 1.
    BaseRender(root, space, childRenders(*root, space, renderProvider)).render(renderContext);
    context.restoreGState();
}

} // namespace Anim
