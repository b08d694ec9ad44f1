#include "Anim/Render.h"

#include "Anim/AnimWorld.h"
#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "foundation/Fatal.h"

#include <cmath>

namespace Anim {

using Geometry::Color;
using Geometry::DrawMode;
using Geometry::GraphicsContext;
using Geometry::Rect;

void RenderContext::setAlpha(double alpha) {
    alpha_ = alpha;
    context_->setAlpha(alpha);
}

void RenderContext::push() {
    context_->saveGState();
    alphaStack_.push_back(alpha_);
}

void RenderContext::pop() {
    if (alphaStack_.empty()) {
        Common::fatal("Popping an empty alpha stack");
    }
    context_->restoreGState();
    const double alpha = alphaStack_.back();
    alphaStack_.pop_back();
    setAlpha(alpha);
}

namespace {

// push, multiply the alpha, draw unless invisible, pop.
template <class Draw> void withAlpha(RenderContext& context, double shapeAlpha, Draw&& draw) {
    context.push();
    context.setAlpha(context.alpha() * shapeAlpha);
    if (context.alpha() != 0) {
        draw(context.context());
    }
    context.pop();
}

Color resolved(const OptionalColor& color, const GraphicsContext& context) {
    return color ? color->resolve(context.appearance()) : Color::clear;
}

template <class T> std::shared_ptr<T> as(const ShapePtr& shape) {
    if (auto* p = dynamic_cast<T*>(shape.get())) {
        return std::shared_ptr<T>(shape, p);
    }
    return nullptr;
}

void renderAll(const std::vector<RenderablePtr>& renders, RenderContext& context) {
    for (const RenderablePtr& render : renders) {
        render->render(context);
    }
}

// A filled-and-stroked circle when its fill shows, a stroked one otherwise.
void drawCircle(GraphicsContext& g, Geometry::Point center, double radius,
                const OptionalColor& fill, const OptionalColor& stroke, double lineWidth) {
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
    if (!shape) {
        return nullptr;
    }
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
        auto renders = childRenders(*clip, space, children);
        return std::make_unique<ClipRender>(std::move(clip), space, std::move(renders));
    }
    if (auto point = as<PointShape>(shape)) {
        return std::make_unique<PointRender>(std::move(point), space);
    }
    return std::make_unique<BaseRender>(shape, space, childRenders(*shape, space, children));
}

RenderablePtr ArrayRenderProvider::renderable(const ShapePtr& shape, const PixelSpace& space,
                                              const RenderProvider& children) const {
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
    renders.reserve(shape.children().size());
    for (const ShapePtr& child : shape.children()) {
        if (RenderablePtr render = provider.renderable(child, space, provider)) {
            renders.push_back(std::move(render));
        }
    }
    return renders;
}

void BaseRender::render(RenderContext& context) const {
    withAlpha(context, shape->alpha(), [&](GraphicsContext&) { renderAll(renders, context); });
}

void ClipRender::render(RenderContext& context) const {
    withAlpha(context, clipShape->alpha(), [&](GraphicsContext& g) {
        g.beginPath();
        g.addPath(clipShape->clipPath(space));
        g.clip();
        renderAll(renders, context);
    });
}

void PathRender::render(RenderContext& context) const {
    withAlpha(context, shape->alpha(), [&](GraphicsContext& g) {
        const Geometry::Path path = pathShape->path(space);
        if (path.isEmpty()) {
            return;
        }
        const Color fill = resolved(props.fillColor, g);
        const Color stroke = resolved(props.strokeColor, g);
        g.setLineCap(props.lineCap);
        g.setFillColor(fill);
        g.setStrokeColor(stroke);
        g.setLineWidth(props.lineWidth * std::abs(shape->worldTransform().scale()));
        if (props.lineDash) {
            g.setLineDash(*props.lineDash);
        }
        g.beginPath();
        g.addPath(path);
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
        g.setTextPosition({-(b.x0 + anchor.x * b.width()), -(b.y0 + anchor.y * b.height())});
        g.drawTextLine(*line);
        g.setTextPosition(Geometry::Point::zero);
    });
}

void ImageRender::render(RenderContext& context) const {
    withAlpha(context, imageShape->alpha(), [&](GraphicsContext& g) {
        Transform& world = imageShape->worldTransform();
        const Geometry::Point at = space.toView(world.position());
        g.translateBy(at.x, at.y);
        g.rotateBy(world.angle());
        const Geometry::Size size = imageShape->viewSize(space);
        const double s = std::abs(world.scale());
        const double w = size.width * s;
        const double h = size.height * s;
        const Geometry::UnitPoint anchor = imageShape->positionAnchor();
        const Rect rect{-anchor.x * w, -anchor.y * h, (1 - anchor.x) * w, (1 - anchor.y) * h};
        if (const OptionalColor& mask = imageShape->maskColor()) {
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
    if (!(size.width > 1 && size.height > 1)) {
        return;
    }
    context.saveGState();
    context.translateBy(0, size.height);
    context.scaleBy(1, -1);
    const PixelSpace space = world.pixelSpace();
    const ShapePtr root = world.root();
    RenderContext renderContext(context);
    BaseRender(root, space, childRenders(*root, space, renderProvider)).render(renderContext);
    context.restoreGState();
}

} // namespace Anim
