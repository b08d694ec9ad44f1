// Cost of one displayed frame: the world advances by 1/30 s and is drawn into a recording
// context, as the animated view does every frame. One busy world of 1,000 drawn shapes with
// running animations, and the three fraction widgets' scenes.
#include "Anim/AnimWorld.h"
#include "Anim/AnimationGroup.h"
#include "Anim/Animations.h"
#include "Anim/Render.h"
#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "MathStep/FractionWidgetShapes.h"
#include "geometry/RecordingContext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Anim;
using Geometry::Color;
using Geometry::Point;

// Long enough never to finish while the benchmark runs.
constexpr double forever = 1e9;

// i % 5 picks the kind of shape and i % 6 picks the red channel. For example, i = 7 gives a sector
// with red 40. Over 1000 indices, each of the five kinds comes up 200 times.
ShapePtr drawnShape(int i) {
    // The red channel runs from 0 to 200 in steps of 40, while green and blue stay fixed.
    const Geometry::DynamicColor color = Color::rgb255(40 * (i % 6), 90, 200);
    switch (i % 5) {
    case 0: {
        CircleProps props;
        props.fillColor = color;
        props.strokeColor = Color::black;
        return CircleShape::create({{0, 0}, 2}, props);
    }
    case 1: {
        SegmentProps props;
        props.color = color;
        props.lineWidth = 2;
        return SegmentShape::create({{-2, 0}, {2, 1}}, props);
    }
    case 2: {
        SectorProps props;
        props.fillColor = color;
        return SectorShape::create({{{0, 0}, 3}, Geometry::Rad::zero, Geometry::Rad::halfPi},
                                   props);
    }
    case 3: {
        PathProps props;
        props.fillColor = color;
        props.strokeColor = Color::white;
        return PathShape::create(Geometry::Path::rect({-2, -1, 2, 1}), props);
    }
    default: {
        PointProps props;
        props.fillColor = color;
        props.radius = 4;
        return PointShape::create(props);
    }
    }
}

// The clock advances by exactly 1/30 s per step, whatever the wall time, so every run sees the
// animations at the same points in time.
struct Frame {
    std::shared_ptr<AnimWorld> world = AnimWorld::create();
    Geometry::RecordingContext context;
    AnimRender render;
    double now = 0;

    Frame() {
        world->setSize({390, 300});
        // The world is ticked at time 0 before any step, so the first step() advances it by one
        // frame's 1/30 s.
        world->tick(now);
    }
    void step() {
        now += 1.0 / 30;
        world->tick(now);
        // The context is cleared first so that calls() holds only this frame's drawing. Without
        // it, the recorded calls would pile up across iterations, and the "calls" counter would
        // grow with them.
        context.clear();
        render.render(*world, context);
    }
};

// After the loop, "calls" records how many drawing calls the last frame made, and items processed
// counts one per frame.
void run(benchmark::State& state, Frame& frame) {
    for (auto _ : state) {
        frame.step();
        benchmark::DoNotOptimize(frame.context.calls().data());
    }
    state.counters["calls"] = static_cast<double>(frame.context.calls().size());
    state.SetItemsProcessed(state.iterations());
}

void BM_FrameOf1000AnimatedShapes(benchmark::State& state) {
    Frame frame;
    // The groups form a grid of 40 columns by 25 rows, 5 units apart. For example, i = 41 sits at
    // (-95, -55).
    for (int i = 0; i < 1000; ++i) {
        const auto group = BaseShape::create();
        group->transform().setPosition({(i % 40) * 5.0 - 100, (i / 40) * 5.0 - 60});
        const ShapePtr shape = drawnShape(i);
        group->addChild(shape);
        frame.world->add(group);
        // Each group gets its own animation group that moves, rotates and fades it, so the world
        // runs 1000 of these at once.
        frame.world->play(std::make_shared<AnimationGroup>(std::vector<AnimationPtr>{
            std::make_shared<MoveBy>(group, EasingMode::easeInOutSine, Geometry::Vec{50, 20},
                                     forever),
            std::make_shared<RotateBy>(group, EasingMode::linear, Geometry::Rad::twoPi, forever),
            std::make_shared<FadeAlpha>(shape, EasingMode::easeOutQuad, 0.2, forever)}));
    }
    run(state, frame);
}
BENCHMARK(BM_FrameOf1000AnimatedShapes)->Unit(benchmark::kMicrosecond);

void BM_FrameOfChocolateScene(benchmark::State& state) {
    Frame frame;
    // No animation is played here, so each frame times a tick and the drawing of a scene at rest.
    frame.world->add(MathStep::FractionChocoWidgetShape::create({0, 5, 12}, 3));
    run(state, frame);
}
BENCHMARK(BM_FrameOfChocolateScene)->Unit(benchmark::kMicrosecond);

void BM_FrameOfPizzaScene(benchmark::State& state) {
    Frame frame;
    frame.world->add(MathStep::FractionPizzaWidgetShape::create({0, 11, 4}, 3));
    run(state, frame);
}
BENCHMARK(BM_FrameOfPizzaScene)->Unit(benchmark::kMicrosecond);

void BM_FrameOfNumberLineScene(benchmark::State& state) {
    Frame frame;
    const auto shape =
        MathStep::FractionNumLineWidgetShape::create({0, 3, 8}, {0, 2}, std::nullopt, true);
    frame.world->add(shape);
    // The hint keeps the point's halo animating.
    frame.world->play(std::make_shared<AnimationSeq>(std::vector<AnimationPtr>{
        std::make_shared<FlashPoint>(shape->point(), EasingMode::linear, forever)}));
    run(state, frame);
}
BENCHMARK(BM_FrameOfNumberLineScene)->Unit(benchmark::kMicrosecond);

} // namespace
