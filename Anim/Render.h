#pragma once

#include "Anim/PixelSpace.h"
#include "Anim/Shape.h"
#include "Anim/ShapeProps.h"
#include "geometry/GraphicsContext.h"
#include "geometry/UnitPoint.h"

#include <memory>
#include <vector>

// The renderer: every frame the shape tree becomes a tree of renderables, which draw into a
// GraphicsContext whose y axis has been flipped to point up.

namespace Anim {

class AnimWorld;
class AxesShape;
class ClipShape;
class LatexShape;
class TextCharShape;
class ImageShape;
class PointShape;
class TextShape;

// The drawing context with the alpha inherited down the tree.
class RenderContext {
public:
    explicit RenderContext(Geometry::GraphicsContext& context) : context_(&context) {}
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    Geometry::GraphicsContext& context() const { return *context_; }
    double alpha() const { return alpha_; }
    // Also the context's global alpha.
    void setAlpha(double alpha);
    const std::vector<double>& alphaStack() const { return alphaStack_; }
    // Saves the graphics state and the alpha.
    void push();
    // Restores both; popping more than was pushed is a programming error.
    void pop();

private:
    Geometry::GraphicsContext* context_;
    double alpha_ = 1;
    std::vector<double> alphaStack_;
};

class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void render(RenderContext& context) const = 0;
};

using RenderablePtr = std::unique_ptr<Renderable>;

class RenderProvider {
public:
    virtual ~RenderProvider() = default;
    // The renderable of one shape, or none when this provider does not draw it. Groups ask
    // `children` (the outermost provider) for their children's renderables.
    virtual RenderablePtr renderable(const ShapePtr& shape, const PixelSpace& space,
                                     const RenderProvider& children) const = 0;
    RenderablePtr renderable(const ShapePtr& shape, const PixelSpace& space) const {
        return renderable(shape, space, *this);
    }
};

// By the shape's kind: path shapes, text, images, clips, formulas, axes, points, glyphs;
// anything else is a group.
class DefaultRenderProvider final : public RenderProvider {
public:
    using RenderProvider::renderable;
    RenderablePtr renderable(const ShapePtr& shape, const PixelSpace& space,
                             const RenderProvider& children) const override;
};

// The first answer of its providers, in order.
class ArrayRenderProvider final : public RenderProvider {
public:
    explicit ArrayRenderProvider(std::vector<std::shared_ptr<const RenderProvider>> providers)
        : providers_(std::move(providers)) {}
    using RenderProvider::renderable;
    RenderablePtr renderable(const ShapePtr& shape, const PixelSpace& space,
                             const RenderProvider& children) const override;
    const std::vector<std::shared_ptr<const RenderProvider>>& providers() const {
        return providers_;
    }

private:
    std::vector<std::shared_ptr<const RenderProvider>> providers_;
};

// The renderables of a shape's children, in drawing order; children nobody draws are skipped.
std::vector<RenderablePtr> childRenders(const Shape& shape, const PixelSpace& space,
                                        const RenderProvider& provider);

// Every renderable below draws between a push and a pop, with its shape's alpha multiplied into
// the inherited one, and draws nothing when that comes to 0.

struct BaseRender final : Renderable {
    BaseRender(ShapePtr shape, PixelSpace space, std::vector<RenderablePtr> renders)
        : shape(std::move(shape)), space(space), renders(std::move(renders)) {}
    void render(RenderContext& context) const override;

    ShapePtr shape;
    PixelSpace space;
    std::vector<RenderablePtr> renders;
};

struct ClipRender final : Renderable {
    ClipRender(std::shared_ptr<ClipShape> clipShape, PixelSpace space,
               std::vector<RenderablePtr> renders)
        : clipShape(std::move(clipShape)), space(space), renders(std::move(renders)) {}
    void render(RenderContext& context) const override;

    std::shared_ptr<ClipShape> clipShape;
    PixelSpace space;
    std::vector<RenderablePtr> renders;
};

struct PathRender final : Renderable {
    PathRender(ShapePtr shape, std::shared_ptr<ShapePathWithProps> pathShape, PixelSpace space)
        : shape(std::move(shape)), pathShape(std::move(pathShape)), space(space),
          props(this->pathShape->pathProps()) {}
    void render(RenderContext& context) const override;

    ShapePtr shape;
    std::shared_ptr<ShapePathWithProps> pathShape; // the same object
    PixelSpace space;
    PathProps props;
};

struct PointRender final : Renderable {
    PointRender(std::shared_ptr<PointShape> pointShape, PixelSpace pixelSpace);
    void render(RenderContext& context) const override;

    std::shared_ptr<PointShape> pointShape;
    PixelSpace pixelSpace;
    Geometry::Point point; // in view points
};

struct TextRender final : Renderable {
    TextRender(std::shared_ptr<TextShape> textShape, PixelSpace space)
        : textShape(std::move(textShape)), space(space) {}
    void render(RenderContext& context) const override;

    std::shared_ptr<TextShape> textShape;
    PixelSpace space;
};

struct ImageRender final : Renderable {
    ImageRender(std::shared_ptr<ImageShape> imageShape, PixelSpace space)
        : imageShape(std::move(imageShape)), space(space) {}
    void render(RenderContext& context) const override;

    std::shared_ptr<ImageShape> imageShape;
    PixelSpace space;
};

struct TextCharRender final : Renderable {
    TextCharRender(std::shared_ptr<TextCharShape> shape, PixelSpace space)
        : shape(std::move(shape)), space(space) {}
    void render(RenderContext& context) const override;

    std::shared_ptr<TextCharShape> shape;
    PixelSpace space;
};

struct LatexRender final : Renderable {
    LatexRender(std::shared_ptr<LatexShape> latex, PixelSpace space)
        : latex(std::move(latex)), space(space) {}
    void render(RenderContext& context) const override;

    std::shared_ptr<LatexShape> latex;
    PixelSpace space;
};

// Measures the visible ranges and typesets the labels when built; draws grids, axis lines with
// their arrow heads, then labels, all in view points.
struct AxesRender final : Renderable {
    struct Label {
        std::shared_ptr<const Geometry::TextLine> line;
        Geometry::Point at; // view points: the label's anchor point
        Geometry::UnitPoint anchor;
    };
    AxesRender(std::shared_ptr<AxesShape> axesShape, PixelSpace pixelSpace);
    void render(RenderContext& context) const override;

    std::shared_ptr<AxesShape> axesShape;
    std::pair<double, double> xRange;
    std::pair<double, double> yRange;
    Geometry::Size size;
    // The axis lines' places in view points: the x axis's y, the y axis's x.
    double xAxis = 0;
    double yAxis = 0;
    std::vector<double> xTicks; // view points
    std::vector<double> yTicks;
    std::vector<Label> xLabels;
    std::vector<Label> yLabels;
    PixelSpace pixelSpace;
};

// What a view uses to draw a world.
struct AnimRender {
    ArrayRenderProvider renderProvider{{std::make_shared<DefaultRenderProvider>()}};

    // Nothing while the view is at most 1 point wide or high (not laid out yet). Otherwise the
    // context is flipped so that y points up and the tree under root is drawn; the context's
    // state is restored afterwards.
    void render(AnimWorld& world, Geometry::GraphicsContext& context) const;
};

} // namespace Anim
