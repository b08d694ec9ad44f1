// Cost of one frame of a busy scene: a world of 1,000 simple shapes, each with a group of
// running animations (move, turn, fade), advanced at 30 frames a second. The second variant
// also reads every world transform afterwards, as drawing a frame does.
#include "Anim/AnimWorld.h"
#include "Anim/AnimationGroup.h"
#include "Anim/Animations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Anim;

struct Scene {
    std::shared_ptr<AnimWorld> world = AnimWorld::create();
    std::vector<ShapePtr> shapes;

    explicit Scene(int count) {
        world->setSize({400, 300});
        for (int i = 0; i < count; ++i) {
            const auto group = BaseShape::create();
            const auto leaf = BaseShape::create();
            group->addChild(leaf);
            leaf->transform().setPosition({1, 0});
            group->transform().setPosition({(i % 40) * 5.0 - 100, (i / 40) * 5.0 - 60});
            world->add(group);
            shapes.push_back(leaf);
            // Long enough never to finish while the benchmark runs.
            constexpr double forever = 1e9;
            world->play(std::make_shared<AnimationGroup>(std::vector<AnimationPtr>{
                std::make_shared<MoveBy>(group, EasingMode::easeInOutSine, Geometry::Vec{50, 20},
                                         forever),
                std::make_shared<RotateBy>(group, EasingMode::linear, Geometry::Rad::twoPi,
                                           forever),
                std::make_shared<FadeAlpha>(leaf, EasingMode::easeOutQuad, 0.2, forever)}));
        }
        world->tick(0);
    }
};

void BM_AdvanceWorld(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    double now = 0;
    for (auto _ : state) {
        now += 1.0 / 30;
        scene.world->tick(now);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdvanceWorld)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AdvanceWorldAndReadWorldTransforms(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    double now = 0;
    for (auto _ : state) {
        now += 1.0 / 30;
        scene.world->tick(now);
        for (const ShapePtr& shape : scene.shapes) {
            benchmark::DoNotOptimize(shape->worldTransform().affine());
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdvanceWorldAndReadWorldTransforms)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
