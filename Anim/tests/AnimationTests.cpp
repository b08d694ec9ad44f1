/*
 * Google Test checks of the easing curves and the engine's animations. Each test drives animations
 * by hand with start, fixed-step updates and end, or through AnimWorld::play and update. It then
 * checks shape values, states and durations, and what reversed() and copy() build. TestShape and
 * LogAnimation come from TestShapes.h.
 */
#include "Anim/AnimWorld.h"
#include "Anim/AnimationGroup.h"
#include "Anim/Animations.h"
#include "Anim/CloneAnd.h"
#include "Anim/Easing.h"
#include "Anim/FadeTransition.h"
#include "Anim/LazyAnimation.h"
#include "TestShapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

using namespace Anim;
using namespace Geometry;
using AnimTest::LogAnimation;
using AnimTest::TestShape;
using testing::ElementsAre;

namespace {

TEST(Easing, CurveValues) {
    struct Case {
        EasingMode mode;
        double x;
        double expected;
    };
    // Expected values follow from the curves at chosen points: easeInQuad 0.5² = 0.25, easeOutQuad
    // 1 − 0.5² = 0.75, easeInQuint 0.5⁵ = 0.03125. easeOutElastic at 0.1 overshoots to 1.25.
    const Case cases[] = {
        {EasingMode::linear, 0.3, 0.3},
        {EasingMode::easeInSine, 0.5, 1 - std::sqrt(0.5)},
        {EasingMode::easeOutSine, 0.5, std::sqrt(0.5)},
        {EasingMode::easeInOutSine, 0.5, 0.5},
        {EasingMode::easeInQuad, 0.5, 0.25},
        {EasingMode::easeOutQuad, 0.5, 0.75},
        {EasingMode::easeInOutQuad, 0.25, 0.125},
        {EasingMode::easeInOutQuad, 0.75, 0.875},
        {EasingMode::easeInQuint, 0.5, 0.03125},
        {EasingMode::easeOutQuint, 0.5, 0.96875},
        {EasingMode::easeInOutQuint, 0.25, 0.015625},
        {EasingMode::easeInOutQuint, 0.75, 0.984375},
        {EasingMode::easeInElastic, 0.5, -0.015625},
        {EasingMode::easeOutElastic, 0.3, 0.875},
        {EasingMode::easeOutElastic, 0.1, 1.25},
        {EasingMode::easeInOutElastic, 0.25, 0.011969444423734044},
        {EasingMode::easeInOutElastic, 0.75, 0.988030555576266},
        {EasingMode::easeOutBounce, 0.5, 0.765625},
        {EasingMode::easeOutBounce, 0.95, 0.98453125},
        {EasingMode::easeInBounce, 0.3, 0.069375},
        {EasingMode::easeInOutBounce, 0.2, 0.11375},
        {EasingMode::easeInOutBounce, 0.5, 0.5},
        {EasingMode::easeOutElastic, 1e-10, 0},
        {EasingMode::easeInElastic, 1 - 1e-10, 1},
    };
    // Each case is checked within 1e-12, and the trace names the mode and x of a failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << name(c.mode) << " at " << c.x);
        EXPECT_NEAR(ease(c.mode, c.x), c.expected, 1e-12);
    }
    // The elastic ends are exact, not merely close.
    EXPECT_EQ(ease(EasingMode::easeOutElastic, 1e-10), 0.0);
    // Every mode must map 0 to 0 and 1 to 1.
    for (const EasingMode mode : allEasingModes) {
        SCOPED_TRACE(name(mode));
        EXPECT_NEAR(ease(mode, 0), 0, 1e-12);
        EXPECT_NEAR(ease(mode, 1), 1, 1e-12);
    }
}

TEST(Easing, StepsClampAtTheEnd) {
    // Duration 1 with steps of 0.4 reaches 0.4, then 0.8, then 1.2, which is clamped so cur and
    // value land exactly on 1.
    Easing e(EasingMode::linear, 1);
    EXPECT_TRUE(e.advance(0.4));
    EXPECT_EQ(e.state, AnimationState::running);
    EXPECT_TRUE(e.advance(0.4));
    EXPECT_TRUE(e.advance(0.4));
    EXPECT_EQ(e.cur, 1);
    EXPECT_EQ(e.value, 1);
    EXPECT_EQ(e.state, AnimationState::done);
    // A finished easing reports no progress.
    EXPECT_FALSE(e.advance(0.4));

    // A zero-length easing is done on its first advance, reports no progress, and its value stays
    // 0.
    Easing zero(EasingMode::easeInQuad, 0);
    EXPECT_FALSE(zero.advance(0.1));
    EXPECT_EQ(zero.state, AnimationState::done);
    EXPECT_EQ(zero.value, 0);
}

// Runs an animation by hand the way the world's queue does.
struct Runner {
    AnimWorld world;
    std::vector<bool> steps;
    void start(Animation& a) { a.start(world); }
    void run(Animation& a, std::initializer_list<double> dts) {
        for (double dt : dts) {
            // Records whether each update made progress, so a test can check the whole sequence at
            // once.
            steps.push_back(a.update(world, dt));
        }
    }
};

TEST(RotateBy, LastStepIsClampedAndLandsExactly) {
    const auto shape = TestShape::create();
    shape->transform().setAngle(Rad{0.3});
    // Starting at 0.3 rad and turning by π/2 over 1 s in 0.4 s steps, the third step is clamped
    // and lands exactly, with no rounding drift.
    RotateBy rotate(shape, EasingMode::linear, Rad::halfPi, 1);
    Runner r;
    r.start(rotate);
    r.run(rotate, {0.4, 0.4});
    EXPECT_EQ(rotate.state(), AnimationState::running);
    r.run(rotate, {0.4});
    EXPECT_EQ(shape->transform().angle(), Rad{0.3} + Rad::halfPi);
    EXPECT_EQ(rotate.state(), AnimationState::done);
    // An update after done returns false and leaves the angle unchanged.
    r.run(rotate, {0.4});
    EXPECT_THAT(r.steps, ElementsAre(true, true, true, false));
    EXPECT_EQ(shape->transform().angle(), Rad{0.3} + Rad::halfPi);
}

TEST(FadeAlpha, SnapshotsAtStartAndReversesToTheSnapshot) {
    const auto shape = TestShape::create();
    shape->setAlpha(0.9);
    FadeAlpha fade(shape, EasingMode::linear, 0.2, 1);
    // Linear from the start snapshot 0.6 to 0.2: at 0.5 s the alpha is 0.6 + (0.2 − 0.6) × 0.5 =
    // 0.4.
    shape->setAlpha(0.6); // the snapshot is taken at start, not at construction
    Runner r;
    r.start(fade);
    r.run(fade, {0.5});
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.4);
    r.run(fade, {0.5});
    fade.end(r.world);
    EXPECT_EQ(shape->alpha(), 0.2);

    shape->setAlpha(0.1);
    // reversed(2) doubles the 1 s duration. It runs back to the start snapshot 0.6, even though
    // the alpha was set to 0.1 beforehand.
    const auto back = fade.reversed(2);
    EXPECT_EQ(back->duration(), 2);
    back->start(r.world);
    back->update(r.world, 2);
    back->end(r.world);
    EXPECT_EQ(shape->alpha(), 0.6);

    // A copy is idle and keeps the original duration.
    const auto again = fade.copy();
    EXPECT_EQ(again->state(), AnimationState::idle);
    EXPECT_EQ(again->duration(), 1);
}

TEST(CallbackAnimation, ReversalKeepsTheDurationAndMirrorsTheValue) {
    std::vector<double> values;
    CallbackAnimation forward(EasingMode::linear, 2, [&](double v) { values.push_back(v); });
    // Unlike FadeAlpha, this reversal keeps the 2 s duration. After 0.5 s the progress is 0.25,
    // reported mirrored as 0.75; after 1.5 s more it is done and reports 0.
    const auto back = forward.reversed(0.5);
    EXPECT_EQ(back->duration(), 2);
    Runner r;
    back->start(r.world);
    back->update(r.world, 0.5);
    back->update(r.world, 1.5);
    EXPECT_THAT(values, ElementsAre(0.75, 0.0));
}

TEST(Fades, InsertAndRemoveTheirShape) {
    const auto world = AnimWorld::create();
    const auto parent = TestShape::create("parent");
    const auto shape = TestShape::create("shape");
    // Adding into the parent happens at start, together with setting the alpha to 0.
    FadeIn in(shape, EasingMode::linear, AddOrRemoveShapeFrom::shape(parent), 1);
    in.start(*world);
    EXPECT_EQ(shape->parent(), parent);
    EXPECT_EQ(shape->alpha(), 0);
    in.update(*world, 0.25);
    EXPECT_EQ(shape->alpha(), 0.25);
    in.update(*world, 1);
    in.end(*world);
    EXPECT_EQ(shape->alpha(), 1);

    // The reversal is a fade-out that ends by taking the shape out of the same parent.
    const auto out = in.reversed(1);
    out->start(*world);
    out->update(*world, 0.5);
    EXPECT_EQ(shape->alpha(), 0.5);
    out->update(*world, 0.5);
    out->end(*world);
    EXPECT_EQ(shape->alpha(), 0);
    EXPECT_TRUE(parent->children().empty());

    FadeIn intoWorld(shape, EasingMode::linear, AddOrRemoveShapeFrom::world(), 1);
    intoWorld.start(*world);
    EXPECT_EQ(shape->parent(), world->root());
    // A none target leaves the shape under the world root. A zero-length fade-out reaches 0 on its
    // first update.
    FadeOut nowhere(shape, EasingMode::linear, AddOrRemoveShapeFrom::none(), 0);
    nowhere.start(*world);
    nowhere.update(*world, 0.1);
    nowhere.end(*world);
    EXPECT_EQ(shape->parent(), world->root());
    EXPECT_EQ(shape->alpha(), 0);
}

TEST(ShowHide, DriveProgressAndTheirPlace) {
    const auto world = AnimWorld::create();
    const auto shape = TestShape::create();
    // The shape is added to the world at start. The flag set here takes it out again at end.
    Show show(shape, EasingMode::linear, AddOrRemoveShapeFrom::world(), true, 1);
    show.start(*world);
    EXPECT_EQ(shape->progress(), 0);
    EXPECT_EQ(shape->parent(), world->root());
    show.update(*world, 0.3);
    EXPECT_DOUBLE_EQ(shape->progress(), 0.3);
    show.update(*world, 1);
    show.end(*world);
    EXPECT_EQ(shape->progress(), 1);
    EXPECT_EQ(shape->parent(), nullptr); // remove was set

    // The reversal adds the shape at start with progress 1, runs it down to 0, and removes it at
    // end.
    const auto hide = show.reversed(1); // a Hide that adds first
    hide->start(*world);
    EXPECT_EQ(shape->progress(), 1);
    EXPECT_EQ(shape->parent(), world->root());
    hide->update(*world, 0.25);
    EXPECT_DOUBLE_EQ(shape->progress(), 0.75);
    hide->update(*world, 1);
    hide->end(*world);
    EXPECT_EQ(shape->progress(), 0);
    EXPECT_EQ(shape->parent(), nullptr);
}

TEST(TransformAnimations, EndValuesAndReversals) {
    const auto world = AnimWorld::create();
    const auto shape = TestShape::create();
    const auto run = [&](Animation& a) {
        a.start(*world);
        // Updates in 0.25 s steps until an update reports no progress, then ends.
        while (a.update(*world, 0.25)) {
        }
        a.end(*world);
    };
    shape->transform().setPosition({1, 1});
    MoveTo moveTo(shape, EasingMode::easeInOutQuad, {5, -3}, 1);
    run(moveTo);
    // Even with easeInOutQuad, the end lands exactly on the target, and the reversal returns to
    // the start.
    EXPECT_EQ(shape->transform().position(), (Point{5, -3}));
    run(*moveTo.reversed(1));
    EXPECT_TRUE(shape->transform().position().approxEquals({1, 1}));

    MoveBy moveBy(shape, EasingMode::linear, {2, 0}, 1);
    moveBy.start(*world);
    moveBy.update(*world, 0.5);
    // Linear half of a (2, 0) move from (1, 1) is (2, 1).
    EXPECT_TRUE(shape->transform().position().approxEquals({2, 1}));

    shape->transform().setScale(2);
    ScaleBy scaleBy(shape, EasingMode::linear, 3, 1);
    scaleBy.start(*world);
    scaleBy.update(*world, 0.5);
    // Scale moves linearly from 2 to 2 × 3 = 6, so halfway is 4, not a geometric mean.
    EXPECT_DOUBLE_EQ(shape->transform().scale(), 4);
    scaleBy.update(*world, 0.5);
    scaleBy.end(*world);
    EXPECT_DOUBLE_EQ(shape->transform().scale(), 6);
    run(*scaleBy.reversed(1));
    EXPECT_DOUBLE_EQ(shape->transform().scale(), 2);

    ScaleTo scaleTo(shape, EasingMode::linear, 0.5, 1);
    run(scaleTo);
    EXPECT_EQ(shape->transform().scale(), 0.5);
    run(*scaleTo.reversed(1));
    EXPECT_EQ(shape->transform().scale(), 2);

    shape->transform().setAngle(Rad::pi);
    RotateTo rotateTo(shape, EasingMode::linear, Rad::halfPi, 1);
    rotateTo.start(*world);
    rotateTo.update(*world, 0.5);
    // From π towards π/2, halfway is 3π/4; the reversal returns exactly to π.
    EXPECT_TRUE(shape->transform().angle().approxEquals(Rad{3 * std::numbers::pi / 4}));
    rotateTo.update(*world, 0.5);
    rotateTo.end(*world);
    run(*rotateTo.reversed(1));
    EXPECT_EQ(shape->transform().angle(), Rad::pi);
}

TEST(FlashPoint, GrowsAndFadesTheHalo) {
    const auto world = AnimWorld::create();
    const auto point = TestShape::create();
    point->radius = 5;
    point->fill = Color::rgb255(255, 0, 0);
    FlashPoint flash(point, EasingMode::linear, 0.8);
    // At start the outer stroke is clear.
    flash.start(*world);
    EXPECT_EQ(point->outerStroke, DynamicColor(Color::clear));
    // Halfway through the 0.8 s, the test expects a halo radius of 10 and a halo alpha of 0.4,
    // with the fill's red channel kept.
    flash.update(*world, 0.4);
    EXPECT_DOUBLE_EQ(point->outerRadius, 10);
    ASSERT_TRUE(point->outerFill.has_value());
    EXPECT_DOUBLE_EQ(point->outerFill->light.alpha, 0.4);
    EXPECT_EQ(point->outerFill->light.red, 1);
    flash.update(*world, 0.4);
    flash.end(*world);
    // At end the halo is gone: radius 0 and a clear fill.
    EXPECT_EQ(point->outerRadius, 0);
    EXPECT_EQ(point->outerFill, DynamicColor(Color::clear));
    // The reversal scales the duration: 0.8 × 0.5 = 0.4.
    EXPECT_DOUBLE_EQ(flash.reversed(0.5)->duration(), 0.4);
}

TEST(ColorTransform, InterpolatesInTheChosenSpace) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0};
    const DynamicColor rgbaMid = ColorTransform::interpolate(red, blue, ColorSpace::rgba, 0.5);
    // RGBA blends each channel: (1,0,0,1) and (0,0,1,0) give (0.5, 0, 0.5, 0.5).
    EXPECT_TRUE(rgbaMid.light.approxEquals({0.5, 0, 0.5, 0.5}));
    // Hue 0 to 2/3 passes through green at its midpoint.
    const DynamicColor hsbaMid =
        ColorTransform::interpolate(red, Color{0, 0, 1, 1}, ColorSpace::hsba, 0.5);
    EXPECT_TRUE(hsbaMid.light.approxEquals({0, 1, 0, 1}));

    const auto world = AnimWorld::create();
    const auto holder = TestShape::create();
    holder->fill = DynamicColor(red, blue);
    // The getter and setter let the animation drive any colour property. Both the light and dark
    // colours are interpolated; the dark one here runs from blue to red.
    const auto transform = ColorTransform::onProperty<TestShape>(
        holder, [](const TestShape& s) { return *s.fill; },
        [](TestShape& s, const DynamicColor& c) { s.fill = c; }, EasingMode::linear,
        DynamicColor(blue, red), ColorSpace::rgba, 1);
    transform->start(*world);
    transform->update(*world, 0.5);
    EXPECT_TRUE(holder->fill->dark.approxEquals({0.5, 0, 0.5, 0.5}));
    transform->update(*world, 0.5);
    transform->end(*world);
    // The end sets the target exactly.
    EXPECT_EQ(holder->fill, DynamicColor(blue, red));
    const auto back = transform->reversed(1);
    // The reversal starts from the current colour and returns to the original pair.
    back->start(*world);
    EXPECT_EQ(holder->fill, DynamicColor(blue, red));
    back->update(*world, 1);
    back->end(*world);
    EXPECT_EQ(holder->fill, DynamicColor(red, blue));
}

TEST(Circumscribe, AddsDrawsAndCleansUp) {
    const auto world = AnimWorld::create();
    const auto outline = TestShape::create();
    // The outline is added to the world at start and, with these flags, stays there after end.
    Circumscribe draw(outline, EasingMode::linear, AddOrRemoveShapeFrom::world(), false, false, 1);
    draw.start(*world);
    EXPECT_EQ(outline->parent(), world->root());
    EXPECT_EQ(outline->progress(), 0);
    draw.update(*world, 1);
    draw.end(*world);
    EXPECT_EQ(outline->progress(), 1);
    EXPECT_EQ(outline->parent(), world->root()); // no cleanup

    // The reversal runs the progress from 1 down to 0 and removes the outline at end.
    const auto undraw = draw.reversed(1);
    undraw->start(*world);
    EXPECT_EQ(outline->progress(), 1);
    undraw->update(*world, 0.25);
    EXPECT_EQ(outline->progress(), 0.75);
    undraw->update(*world, 1);
    undraw->end(*world);
    EXPECT_EQ(outline->progress(), 0);
    EXPECT_EQ(outline->parent(), nullptr);
}

TEST(AnimationGroup, DoneWhenTheLongestMemberFinishes) {
    const auto world = AnimWorld::create();
    const auto a = TestShape::create();
    const auto b = TestShape::create();
    const auto shortFade = std::make_shared<FadeAlpha>(a, EasingMode::linear, 0, 1);
    const auto longFade = std::make_shared<FadeAlpha>(b, EasingMode::linear, 0, 2);
    const auto group =
        std::make_shared<AnimationGroup>(std::vector<AnimationPtr>{shortFade, longFade});
    // A group lasts as long as its longest member.
    EXPECT_EQ(group->duration(), 2);
    bool completed = false;
    world->play(group, [&] { completed = true; });
    world->update(0.5);
    world->update(0.5);
    // After 1 s the short member is done while the group keeps running.
    EXPECT_EQ(shortFade->state(), AnimationState::done);
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_EQ(group->state(), AnimationState::running);
    world->update(0.5);
    EXPECT_FALSE(completed);
    // The completion callback fires only once the 2 s member finishes, and the world then drops
    // the group.
    world->update(0.5);
    EXPECT_EQ(group->state(), AnimationState::done);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(world->animations().empty());
}

TEST(AnimationGroup, ReversalDelaysShorterMembersSoAllFinishTogether) {
    const auto a = TestShape::create();
    const auto b = TestShape::create();
    const AnimationGroup group({std::make_shared<FadeAlpha>(a, EasingMode::linear, 0, 1),
                                std::make_shared<FadeAlpha>(b, EasingMode::linear, 0, 2)});
    const auto reversed = std::dynamic_pointer_cast<AnimationGroup>(group.reversed(0.5));
    ASSERT_TRUE(reversed);
    // reversed(0.5) halves the 2 s group to 1 s.
    EXPECT_EQ(reversed->duration(), 1);
    ASSERT_EQ(reversed->animations().size(), 2u);
    // Last member first: the 2 s member waits 0, the 1 s member waits 1 s * 0.5.
    const auto first = std::dynamic_pointer_cast<AnimationSeq>(reversed->animations()[0]);
    const auto second = std::dynamic_pointer_cast<AnimationSeq>(reversed->animations()[1]);
    ASSERT_TRUE(first && second);
    // The 2 s member waits 0 and runs 2 × 0.5 = 1. The 1 s member waits (2 − 1) × 0.5 = 0.5 and
    // runs 0.5, so both end at 1 s.
    EXPECT_EQ(first->animations()[0]->duration(), 0);
    EXPECT_EQ(first->animations()[1]->duration(), 1);
    EXPECT_EQ(second->animations()[0]->duration(), 0.5);
    EXPECT_EQ(second->animations()[1]->duration(), 0.5);

    // A copy is idle and keeps the original 2 s duration.
    const auto copy = group.copy();
    EXPECT_EQ(copy->state(), AnimationState::idle);
    EXPECT_EQ(copy->duration(), 2);
}

TEST(AnimationSeq, SuccessorStartsTheFrameAfterAMemberCompletes) {
    std::vector<std::string> log;
    const auto world = AnimWorld::create();
    const auto seq = std::make_shared<AnimationSeq>(std::vector<AnimationPtr>{
        std::make_shared<LogAnimation>("a", log, 1), std::make_shared<LogAnimation>("b", log, 1)});
    // A sequence lasts as long as the sum of its members.
    EXPECT_EQ(seq->duration(), 2);
    world->play(seq, [&] { log.push_back("done"); });
    world->update(1);
    EXPECT_THAT(log, ElementsAre("start a", "update a 1.000000"));
    log.clear();
    // The log shows a getting one more update in the second frame, then ending, while b starts and
    // gets that frame's update.
    world->update(1);
    EXPECT_THAT(log, ElementsAre("update a 1.000000", "end a", "start b", "update b 1.000000"));
    log.clear();
    world->update(1);
    // The third frame ends b and then fires the completion callback.
    EXPECT_THAT(log, ElementsAre("update b 1.000000", "end b", "done"));

    const auto back = std::dynamic_pointer_cast<AnimationSeq>(seq->reversed(1));
    log.clear();
    back->start(*world);
    // The reversed sequence starts with the reversed last member, logged as b'.
    EXPECT_THAT(log, ElementsAre("start b'"));
}

TEST(AnimationSeqDeathTest, StartingWithoutMembersIsFatal) {
    AnimWorld world;
    AnimationSeq empty({});
    // Starting a sequence with no members aborts with this message.
    EXPECT_DEATH(empty.start(world), "index out of bounds");
}

TEST(LazyAnimation, BuildsItsAnimationAtStart) {
    const auto world = AnimWorld::create();
    const auto shape = TestShape::create();
    int built = 0;
    LazyAnimation lazy(
        [&]() -> AnimationPtr {
            ++built;
            return std::make_shared<MoveTo>(shape, EasingMode::linear,
                                            shape->transform().position() + Vec{1, 0}, 1);
        },
        3);
    // The provider is not called at construction, and the given 3 s stands in as the duration.
    EXPECT_EQ(built, 0);
    EXPECT_EQ(lazy.duration(), 3);
    // The position changes before start, so the provider builds a move from (10, 0) to (11, 0).
    shape->transform().setPosition({10, 0});
    lazy.start(*world);
    EXPECT_EQ(built, 1);
    lazy.update(*world, 1);
    EXPECT_EQ(lazy.state(), AnimationState::done);
    lazy.end(*world);
    EXPECT_EQ(shape->transform().position(), (Point{11, 0}));

    // evaluateNow builds right away and takes the Wait's 0.7 s as the duration. This provider does
    // not touch the counter.
    LazyAnimation now([&] { return std::make_shared<Wait>(0.7); }, 3, true);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(now.duration(), 0.7);
    // A copy is idle.
    EXPECT_EQ(lazy.copy()->state(), AnimationState::idle);
}

TEST(CloneAnd, AnimatesAClonePlacedAtTheShapesWorldPosition) {
    const auto world = AnimWorld::create();
    const auto parent = TestShape::create("parent");
    const auto shape = TestShape::create("shape");
    parent->transform().setPosition({10, 0});
    parent->transform().setScale(2);
    shape->transform().setPosition({1, 1});
    parent->addChild(shape);
    world->add(parent);

    const auto clone = std::make_shared<CloneAnd>(shape, [](const ShapePtr& c) {
        return std::make_shared<MoveBy>(c, EasingMode::linear, Vec{0, 5}, 1);
    });
    const ShapePtr copy = clone->shapeClone();
    // The world position is (10, 0) + 2 × (1, 1) = (12, 2), and the scale 2 is carried over.
    EXPECT_TRUE(copy->transform().position().approxEquals({12, 2}));
    EXPECT_EQ(copy->transform().scale(), 2);
    EXPECT_EQ(clone->duration(), 1);

    bool done = false;
    world->play(clone, [&] { done = true; });
    world->update(1);
    EXPECT_EQ(copy->parent(), world->root());
    // The clone sits under the world root and moves by (0, 5); the original shape is untouched.
    EXPECT_TRUE(copy->transform().position().approxEquals({12, 7}));
    EXPECT_TRUE(done);
    EXPECT_EQ(shape->transform().position(), (Point{1, 1}));

    world->play(clone->reversed(1));
    // Four 0.5 s frames cover the 1 s reversed move, the zero-length fade-out, and the world's
    // removal of the finished animation.
    for (int i = 0; i < 4; ++i) {
        world->update(0.5);
    }
    EXPECT_TRUE(copy->transform().position().approxEquals({12, 2}));
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(world->animations().empty());
}

TEST(FadeTransition, ChangesTheShapeWhileItIsInvisibleAndReversesToTheCopy) {
    const auto world = AnimWorld::create();
    const auto shape = TestShape::create();
    shape->value = 1;
    // A 1 s transition gives two 0.5 s halves; the callback sets value to 2 while the shape is
    // invisible.
    const auto transition =
        std::make_shared<FadeTransition>(shape, EasingMode::linear, 1, [](const ShapePtr& s) {
            std::static_pointer_cast<TestShape>(s)->value = 2;
        });
    world->play(transition);
    world->update(0.25);
    // At 0.25 s the linear fade-out is halfway, alpha 0.5, and the value is not yet changed.
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.5);
    EXPECT_EQ(shape->value, 1);
    world->update(0.25);
    EXPECT_EQ(shape->alpha(), 0); // the fade-in starts from 0 after the change
    EXPECT_EQ(shape->value, 2);
    // The snapshot taken just before the change is now stored.
    ASSERT_TRUE(transition->shapeClone());
    world->update(0.25);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.5);
    world->update(0.25);
    EXPECT_EQ(transition->state(), AnimationState::done);
    EXPECT_EQ(shape->alpha(), 1);

    // The reversal's first 0.5 s frame finishes its fade-out and restores the snapshot, so value
    // is 1 again.
    world->play(transition->reversed(1));
    world->update(0.5);
    EXPECT_EQ(shape->value, 1);
    world->update(0.5);
    world->update(0.5);
    // The following frames fade the shape back to 1, and the world then drops the finished
    // reversal.
    EXPECT_TRUE(world->animations().empty());
    EXPECT_EQ(shape->alpha(), 1);
}

} // namespace
