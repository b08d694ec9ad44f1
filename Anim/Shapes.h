#pragma once

#include "Anim/ShapeInterfaces.h"
#include "Anim/ShapeProps.h"
#include "geometry/Circle.h"
#include "geometry/Image.h"
#include "geometry/Path.h"
#include "geometry/Sector.h"
#include "geometry/Segment.h"
#include "geometry/UnitPoint.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The drawable shapes. Each keeps its geometry in its own local frame; its node's transform
// places it in the parent. Path shapes build their outline in view points (pixel map after world
// map); line widths, point radii and touch radii are view points.

namespace Anim {

// The node every concrete shape embeds.
class NodeShape : public Shape {
public:
    Base& base() override { return base_; }
    const Base& base() const override { return base_; }

protected:
    // A leaf's own box joined with whatever children it was given.
    Geometry::Rect withChildren(const Geometry::Rect& own) const;

private:
    Base base_;
};

class SegmentShape final : public NodeShape, public ShapePathWithProps, public ShapeClone {
public:
    SegmentShape(Geometry::Segment segment, SegmentProps props)
        : segment_(segment), props_(std::move(props)) {}
    static std::shared_ptr<SegmentShape> create(Geometry::Segment segment, SegmentProps props) {
        return makeShape<SegmentShape>(segment, std::move(props));
    }

    const Geometry::Segment& segment() const { return segment_; }
    void setSegment(const Geometry::Segment& segment) { segment_ = segment; }
    SegmentProps& props() { return props_; }
    const SegmentProps& props() const { return props_; }

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override;
    Geometry::Path path(const PixelSpace& space) override;
    PathProps pathProps() const override { return props_.pathProps(); }
    ShapePtr clone() const override;

private:
    Geometry::Segment segment_;
    SegmentProps props_;
    double alpha_ = 1;
};

class SectorShape final : public NodeShape, public ShapePathWithProps, public ShapeClone {
public:
    SectorShape(Geometry::Sector sector, SectorProps props)
        : sector_(sector), props_(std::move(props)) {}
    static std::shared_ptr<SectorShape> create(Geometry::Sector sector, SectorProps props) {
        return makeShape<SectorShape>(sector, std::move(props));
    }

    const Geometry::Sector& sector() const { return sector_; }
    void setSector(const Geometry::Sector& sector) { sector_ = sector; }
    SectorProps& props() { return props_; }
    const SectorProps& props() const { return props_; }

    // The props' alpha.
    double alpha() const override { return props_.alpha; }
    void setAlpha(double alpha) override { props_.alpha = alpha; }
    Geometry::Rect boundingBox() const override;
    // Centre, arc from the start angle by the sweep, close; a whole turn is just the circle.
    Geometry::Path path(const PixelSpace& space) override;
    PathProps pathProps() const override { return props_.pathProps(); }
    ShapePtr clone() const override;

    // The outline in local units.
    Geometry::Path localPath() const;

private:
    Geometry::Sector sector_;
    SectorProps props_;
};

// A circle that stays round however the two axes are scaled. It is tapped only when it has a tap
// handler, so that outlines never swallow taps meant for what lies under them.
class CircleShape final : public NodeShape,
                          public ShapePathWithProps,
                          public ShapeClone,
                          public Tappable {
public:
    CircleShape(Geometry::Circle circle, std::shared_ptr<CircleProps> props)
        : circle_(circle), props_(props ? std::move(props) : std::make_shared<CircleProps>()) {}
    static std::shared_ptr<CircleShape> create(Geometry::Circle circle, CircleProps props) {
        return makeShape<CircleShape>(circle, std::make_shared<CircleProps>(std::move(props)));
    }

    const Geometry::Circle& circle() const { return circle_; }
    void setCircle(const Geometry::Circle& circle) { circle_ = circle; }
    const std::shared_ptr<CircleProps>& props() const { return props_; }

    double alpha() const override { return props_->alpha; }
    void setAlpha(double alpha) override { props_->alpha = alpha; }
    Geometry::Rect boundingBox() const override;
    // An ellipse in the square around the mapped centre; the radius is the world-mapped (radius,
    // 0) measured with the x scale.
    Geometry::Path path(const PixelSpace& space) override;
    PathProps pathProps() const override { return props_->pathProps(); }
    // The clone gets its own copy of the props: fading a clone must not fade the original.
    ShapePtr clone() const override;

    // In modes any and tap, inside the circle, visible, and with a handler.
    ShapePtr hitTest(const PixelSpace& space, HitTesting mode, Geometry::Point point) override;
    void tap(Geometry::Point at) override;
    std::function<void(Geometry::Point at)> onTap;

private:
    Geometry::Circle circle_;
    std::shared_ptr<CircleProps> props_;
};

class PathShape final : public NodeShape,
                        public ShapePathWithProps,
                        public ShapeClone,
                        public CopiesSelf {
public:
    PathShape(Geometry::Path path, PathProps props)
        : path_(std::move(path)), props_(std::move(props)) {}
    static std::shared_ptr<PathShape> create(Geometry::Path path, PathProps props) {
        return makeShape<PathShape>(std::move(path), std::move(props));
    }

    // In local units.
    const Geometry::Path& localPath() const { return path_; }
    void setPath(Geometry::Path path) { path_ = std::move(path); }
    PathProps& props() { return props_; }
    const PathProps& props() const { return props_; }

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override;
    Geometry::Path path(const PixelSpace& space) override;
    PathProps pathProps() const override { return props_; }
    ShapePtr clone() const override;
    // The outline, its style and alpha.
    std::shared_ptr<CopiesSelf> copySelf() const override;
    void restore(const CopiesSelf& copy) override;

private:
    Geometry::Path path_;
    PathProps props_;
    double alpha_ = 1;
};

// Its children are drawn clipped to its path.
class ClipShape final : public NodeShape {
public:
    explicit ClipShape(Geometry::Path clipPath) : clipPath_(std::move(clipPath)) {}
    static std::shared_ptr<ClipShape> create(Geometry::Path clipPath) {
        return makeShape<ClipShape>(std::move(clipPath));
    }

    const Geometry::Path& localClipPath() const { return clipPath_; }
    void setClipPath(Geometry::Path path) { clipPath_ = std::move(path); }
    // Mapped like a path shape's outline.
    Geometry::Path clipPath(const PixelSpace& space);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

private:
    Geometry::Path clipPath_;
    double alpha_ = 1;
};

// A picture drawn by the renderer. Its anchor point lies on the node's position; it is as wide
// as preferredWidth (or as high as preferredHeight) in world units, else its natural size in
// view points.
class ImageShape final : public NodeShape {
public:
    struct Options {
        Geometry::Point position;
        double scale = 1;
        std::optional<double> preferredWidth;
        std::optional<double> preferredHeight;
        Geometry::UnitPoint positionAnchor = Geometry::UnitPoint::center;
        OptionalColor maskColor;
    };
    ImageShape(Geometry::Image image, const Options& options);
    static std::shared_ptr<ImageShape> create(Geometry::Image image, const Options& options) {
        return makeShape<ImageShape>(std::move(image), options);
    }

    const Geometry::Image& image() const { return image_; }
    std::optional<double> preferredWidth() const { return preferredWidth_; }
    std::optional<double> preferredHeight() const { return preferredHeight_; }
    Geometry::UnitPoint positionAnchor() const { return positionAnchor_; }
    const OptionalColor& maskColor() const { return maskColor_; }
    void setMaskColor(OptionalColor color) { maskColor_ = std::move(color); }

    // The drawn size in view points before the world scale.
    Geometry::Size viewSize(const PixelSpace& space) const;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override;
    void update(const PixelSpace& space, double dt) override;

private:
    Geometry::Rect boxFor(Geometry::Size worldSize) const;

    Geometry::Image image_;
    std::optional<double> preferredWidth_;
    std::optional<double> preferredHeight_;
    Geometry::UnitPoint positionAnchor_;
    OptionalColor maskColor_;
    double alpha_ = 1;
    Geometry::Rect box_ = Geometry::Rect::zero;
};

// A shaft from `from` towards `to`, as far as progress, with a triangular head once the shaft is
// longer than the head.
class ArrowShape final : public NodeShape, public ShapePathWithProps, public Progressable {
public:
    ArrowShape(Geometry::Point from, Geometry::Point to, ArrowProps props, double progress = 1)
        : from_(from), to_(to), props_(std::move(props)), progress_(progress) {}
    static std::shared_ptr<ArrowShape> create(Geometry::Point from, Geometry::Point to,
                                              ArrowProps props, double progress = 1) {
        return makeShape<ArrowShape>(from, to, std::move(props), progress);
    }

    Geometry::Point from() const { return from_; }
    Geometry::Point to() const { return to_; }
    void setEnds(Geometry::Point from, Geometry::Point to) {
        from_ = from;
        to_ = to;
    }
    ArrowProps& props() { return props_; }
    const ArrowProps& props() const { return props_; }

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    double progress() const override { return progress_; }
    void setProgress(double progress) override { progress_ = progress; }
    Geometry::Rect boundingBox() const override;
    Geometry::Path path(const PixelSpace& space) override;
    PathProps pathProps() const override { return props_.pathProps(); }

    // The outline in local units; empty at progress 0.
    Geometry::Path localPath() const;

private:
    Geometry::Point from_;
    Geometry::Point to_;
    ArrowProps props_;
    double progress_;
    double alpha_ = 1;
};

// A draggable dot at the node's position. It draws with stateProps: props at rest, dragProps
// while dragged.
class PointShape final : public NodeShape, public Draggable, public FlashablePoint {
public:
    // Without dragProps the dot gets a halo of twice its radius in its fill colour at alpha 0.4
    // while dragged.
    PointShape(PointProps props, std::optional<PointProps> dragProps, Geometry::Point position);
    static std::shared_ptr<PointShape> create(PointProps props,
                                              std::optional<PointProps> dragProps = std::nullopt,
                                              Geometry::Point position = Geometry::Point::zero) {
        return makeShape<PointShape>(std::move(props), std::move(dragProps), position);
    }

    const PointProps& props() const { return props_; }
    const PointProps& stateProps() const { return stateProps_; }
    const PointProps& dragProps() const { return dragProps_; }
    Geometry::Point position() const { return base().transform().position(); }
    void setPosition(Geometry::Point position) { transform().setPosition(position); }

    // stateProps' alpha; setting it sets props' too.
    double alpha() const override { return stateProps_.alpha; }
    void setAlpha(double alpha) override {
        stateProps_.alpha = alpha;
        props_.alpha = alpha;
    }
    Geometry::Rect boundingBox() const override { return withChildren(Geometry::Rect::zero); }
    // Modes any and drag, visible, and within the touch radius in view points.
    ShapePtr hitTest(const PixelSpace& space, HitTesting mode, Geometry::Point point) override;

    void beginDrag() override { stateProps_ = dragProps_; }
    // To the world point, expressed in the parent's frame.
    void drag(Geometry::Point to) override;
    void endDrag() override { stateProps_ = props_; }

    double flashRadius() const override { return props_.radius; }
    std::optional<Geometry::DynamicColor> flashFillColor() const override {
        return props_.fillColor;
    }
    void setFlashOuterRadius(double radius) override { stateProps_.outerRadius = radius; }
    void setFlashOuterFillColor(std::optional<Geometry::DynamicColor> color) override {
        stateProps_.outerFillColor = color;
    }
    void setFlashOuterStrokeColor(std::optional<Geometry::DynamicColor> color) override {
        stateProps_.outerStrokeColor = color;
    }

private:
    PointProps props_;
    PointProps stateProps_;
    PointProps dragProps_;
};

// An outline (rectangle or circle) around other shapes, drawn up to its progress. It measures
// the shapes' world boxes when it is drawn, so it follows them.
class CircumferenceShape final : public NodeShape, public ShapePathWithProps, public Progressable {
public:
    CircumferenceShape(std::vector<ShapePtr> shapes, CircumferenceProps props, double progress = 1,
                       double unitLength = 1)
        : shapes_(std::move(shapes)), unitLength_(unitLength), progress_(progress),
          props_(std::move(props)) {}
    static std::shared_ptr<CircumferenceShape> create(std::vector<ShapePtr> shapes,
                                                      CircumferenceProps props, double progress = 1,
                                                      double unitLength = 1) {
        return makeShape<CircumferenceShape>(std::move(shapes), std::move(props), progress,
                                             unitLength);
    }

    const std::vector<ShapePtr>& shapes() const { return shapes_; }
    double unitLength() const { return unitLength_; }
    const CircumferenceProps& props() const { return props_; }

    double alpha() const override { return props_.alpha; }
    void setAlpha(double alpha) override { props_.alpha = alpha; }
    double progress() const override { return progress_; }
    void setProgress(double progress) override { progress_ = progress; }
    Geometry::Path path(const PixelSpace& space) override;
    PathProps pathProps() const override { return props_.pathProps(); }

    // The outline in local units; empty at progress 0 or without shapes.
    Geometry::Path localPath();

private:
    std::vector<ShapePtr> shapes_;
    double unitLength_;
    double progress_;
    CircumferenceProps props_;
};

} // namespace Anim
