#pragma once

#include "Anim/Animation.h"
#include "Anim/PixelSpace.h"
#include "Anim/Shape.h"
#include "geometry/Range.h"
#include "geometry/Size.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Anim {

// One animated scene: the visible world ranges, the shape tree under root, the queue of playing
// animations and the per-frame hooks. Main thread only: a view may draw it on another thread
// only while the main thread waits for that drawing (see AnimViewItem::paint).
class AnimWorld : public std::enable_shared_from_this<AnimWorld> {
public:
    using Completion = std::function<void()>;
    using Updater = std::function<void(double dt)>;
    using GestureUpdater = std::function<void(const std::shared_ptr<Draggable>& dragging)>;
    struct Queued {
        AnimationPtr animation;
        Completion completion;
    };

    AnimWorld();
    static std::shared_ptr<AnimWorld> create() { return std::make_shared<AnimWorld>(); }

    Geometry::Range xRange() const { return xRange_; }
    Geometry::Range yRange() const { return yRange_; }
    void setXRange(Geometry::Range range) { xRange_ = range; }
    void setYRange(Geometry::Range range) { yRange_ = range; }
    const std::shared_ptr<BaseShape>& root() const { return root_; }
    bool recalculateY() const { return recalculateY_; }
    void setRecalculateY(bool on) { recalculateY_ = on; }
    Geometry::Size size() const { return size_; }
    // With recalculateY, a new aspect recentres the y range on 0 so that a world unit is as long
    // on both axes; the x range never changes.
    void setSize(Geometry::Size size);
    PixelSpace pixelSpace() const;

    // Appended to root's children unless already there.
    void add(const ShapePtr& shape);
    void add(const std::vector<ShapePtr>& shapes);
    // Ignored when the shape is not a child of root.
    void remove(const ShapePtr& shape);

    // Starts on the next frame.
    void play(AnimationPtr animation, Completion completion = {});
    void addUpdater(Updater updater);
    void addGestureUpdater(GestureUpdater updater);

    // Nothing queued to play and no per-frame hook: the scene stands still until something
    // changes it, and a view showing it can stop drawing frames.
    bool still() const { return animations_.empty() && updaters_.empty(); }
    // Called whenever the world stops standing still: an animation is queued, an updater is
    // added, or wake() says that something changed it from outside (a gesture, a new state).
    // One listener, the view showing the world.
    void setOnActivity(std::function<void()> onActivity) { onActivity_ = std::move(onActivity); }
    void wake() const {
        if (onActivity_)
            onActivity_();
    }
    // The next tick only records its time: frames resumed after a rest do not advance the
    // scene by the whole rest.
    void restartClock() { lastDate_.reset(); }

    const std::vector<Queued>& animations() const { return animations_; }
    const std::vector<Updater>& updaters() const { return updaters_; }
    const std::vector<GestureUpdater>& onGestureUpdaters() const { return onGestureUpdaters_; }
    std::optional<double> lastDate() const { return lastDate_; }

    // Once per displayed frame, with the frame's time in seconds. The first call only records
    // the time; later ones advance by the difference (unclamped).
    void tick(double date);
    // The frame step: shapes, then starting, advancing and finishing animations, then updaters.
    void update(double dt);

private:
    Geometry::Range xRange_{-100, 100};
    Geometry::Range yRange_{-100, 100};
    std::shared_ptr<BaseShape> root_;
    std::vector<Queued> animations_;
    bool recalculateY_ = true;
    Geometry::Size size_{1, 1};
    std::vector<Updater> updaters_;
    std::vector<GestureUpdater> onGestureUpdaters_;
    std::optional<double> lastDate_;
    std::function<void()> onActivity_;
};

} // namespace Anim
