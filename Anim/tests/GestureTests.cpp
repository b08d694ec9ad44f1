/*
 * Checks how AnimGestureHandler turns pinch, pan and tap steps, given in view points, into changes
 * on an AnimWorld. A pinch zooms the world's x and y ranges about the fingers. A pan either shifts
 * those ranges or drags a Draggable under the finger, and a tap reaches a tappable shape. Each
 * test builds a Fixture whose world maps a 200 by 100 point view onto x -100...100 and y -50...50,
 * then feeds a handler a began, changed and ended (or cancelled) sequence. It then reads the
 * ranges, the handler's remembered scale, translation and drag target, and what gesture updaters
 * and shapes were told.
 */
#include "Anim/AnimGestureHandler.h"
#include "Anim/AnimWorld.h"
#include "Anim/Shapes.h"
#include "TestShapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Anim;
using namespace Geometry;
using AnimTest::TestShape;
using State = AnimGestureState;
using testing::ElementsAre;

namespace {

// A 200 x 100 point view of x -100...100, y -50...50: one unit per point.
struct Fixture {
    std::shared_ptr<AnimWorld> world = AnimWorld::create();
    // Each test makes its own Fixture, so ranges changed by one test never reach another.
    Fixture() { world->setSize({200, 100}); }
    // Every handler made here drives the same world, so two handlers in one test see each other's
    // zoom.
    AnimGestureHandler handler(AnimGestureProps props = {}) { return {world, props}; }
};

TEST(AnimGestureHandler, ViewPointsBecomeWorldPointsWithYUp) {
    Fixture f;
    // View y grows downwards and world y upwards, so the view's top-left corner is the world's
    // (-100, 50) and view (150, 25) is 150 - 100 = 50 across and 50 - 25 = 25 up.
    EXPECT_EQ(worldPoint(*f.world, {0, 0}), (Point{-100, 50}));
    EXPECT_EQ(worldPoint(*f.world, {200, 100}), (Point{100, -50}));
    EXPECT_EQ(worldPoint(*f.world, {150, 25}), (Point{50, 25}));
    // Raw recognizer state 3 maps to ended, while 6 has no mapping and aborts with that message.
    EXPECT_EQ(animGestureState(3), State::ended);
    EXPECT_DEATH(animGestureState(6), "Unknown gesture recognizer state");
}

TEST(AnimGestureHandler, PinchZoomsAboutTheFingers) {
    Fixture f;
    auto handler = f.handler();
    handler.handlePinch(State::began, {150, 50}, 1); // world (50, 0)
    // Going from scale 1 to 2 halves both ranges about world (50, 0): x -100 becomes 50 + (-150) /
    // 2 = -25, 100 becomes 50 + 50 / 2 = 75, and y ±50 becomes ±25.
    handler.handlePinch(State::changed, {150, 50}, 2);
    EXPECT_EQ(f.world->xRange(), (Range{-25, 75}));
    EXPECT_EQ(f.world->yRange(), (Range{-25, 25}));
    handler.handlePinch(State::changed, {150, 50}, 1); // back out by the step's ratio
    // The ratio 1 / 2 doubles the ranges about x = 50 again, landing exactly on -100...100.
    EXPECT_EQ(f.world->xRange(), (Range{-100, 100}));

    // Only the enabled axis moves.
    auto onlyX = f.handler({true, false, true, true, true});
    // The first handler left x at -100...100, so this zoom starts from the full view about world
    // (0, 0), and scale 4 cuts x to a quarter, ±25.
    onlyX.handlePinch(State::began, {100, 50}, 1);
    onlyX.handlePinch(State::changed, {100, 50}, 4);
    EXPECT_EQ(f.world->xRange(), (Range{-25, 25}));
    EXPECT_EQ(f.world->yRange(), (Range{-50, 50}));
}

TEST(AnimGestureHandler, PinchScaleZeroIsSkippedAndTheNextStepRestartsFromIt) {
    Fixture f;
    auto handler = f.handler();
    handler.handlePinch(State::began, {100, 50}, 1);
    // A zero scale gives no ratio to apply, so the ranges stay put, but 0 is still stored as the
    // previous scale.
    handler.handlePinch(State::changed, {100, 50}, 0);
    EXPECT_EQ(f.world->xRange(), (Range{-100, 100}));
    EXPECT_EQ(handler.previousScale(), 0);
    handler.handlePinch(State::changed, {100, 50}, 3); // only remembered
    EXPECT_EQ(f.world->xRange(), (Range{-100, 100}));
    handler.handlePinch(State::changed, {100, 50}, 6); // 3 -> 6 halves the ranges
    EXPECT_EQ(f.world->xRange(), (Range{-50, 50}));

    // Cancelled and failed steps change nothing at all.
    handler.handlePinch(State::cancelled, {100, 50}, 100);
    handler.handlePinch(State::failed, {100, 50}, 100);
    EXPECT_EQ(handler.previousScale(), 6);
}

TEST(AnimGestureHandler, ZoomStopsAtTheRangeLimitsForBothAxesTogether) {
    Fixture f;
    auto handler = f.handler();
    handler.handlePinch(State::began, {100, 50}, 1);
    double scale = 1;
    // Forty tenfold steps ask for far more zoom than is allowed, and each accepted step shrinks y
    // from its 100-unit start by a factor of ten.
    for (int i = 0; i < 40; ++i) {
        scale *= 10;
        handler.handlePinch(State::changed, {100, 50}, scale);
    }
    // y, the shorter, reached the limit first, and x stopped with it.
    const Range x = f.world->xRange();
    const Range y = f.world->yRange();
    EXPECT_GT(y.length(), 1e-6);
    EXPECT_LT(y.length(), 1e-4);
    // x is still twice y, as in the 200 by 100 view, so a refused step is refused for both axes
    // and not only for the one over its limit.
    EXPECT_NEAR(x.length() / y.length(), 2, 1e-6);
    // Once past the limit, a further step changes neither range.
    handler.handlePinch(State::changed, {100, 50}, scale * 10);
    EXPECT_EQ(f.world->xRange(), x);
    EXPECT_EQ(f.world->yRange(), y);

    Fixture g;
    auto out = g.handler();
    out.handlePinch(State::began, {100, 50}, 1);
    out.handlePinch(State::changed, {100, 50}, 1e-4); // 2e6 wide: too far out
    // A zoom out beyond the limit is refused as a whole, leaving both axes unchanged.
    EXPECT_EQ(g.world->xRange(), (Range{-100, 100}));
    EXPECT_EQ(g.world->yRange(), (Range{-50, 50}));
}

TEST(AnimGestureHandler, PanOutsideDraggablesMovesTheEnabledRangesAndStillTellsEveryone) {
    // The test runs once with the pan flags on and once with them off, and notifications are
    // expected either way.
    for (const bool enabled : {true, false}) {
        Fixture f;
        const auto child = TestShape::create("child");
        f.world->add(child);
        std::vector<const Draggable*> told;
        f.world->addGestureUpdater(
            [&](const std::shared_ptr<Draggable>& d) { told.push_back(d.get()); });
        // Only the third and fourth flags differ between the two runs.
        auto handler = f.handler({false, false, enabled, enabled, false});
        // View (100, 50) is world (0, 0), and every update below reports nullptr, so no draggable
        // is picked up by this pan.
        handler.handlePan(State::began, {0, 0}, {100, 50});
        // Translations are totals since began: this step moves the world by (10, 20), and the
        // ended step adds only the (5, 0) difference, (15, 20) in all. Finger down 20 in view y is
        // world y up 20.
        handler.handlePan(State::changed, {10, 20}, {110, 70});
        handler.handlePan(State::ended, {15, 20}, {115, 70});
        if (enabled) {
            // Finger right and down: the world follows, so the view looks further left and up.
            EXPECT_EQ(f.world->xRange(), (Range{-115, 85}));
            EXPECT_EQ(f.world->yRange(), (Range{-30, 70}));
        } else {
            EXPECT_EQ(f.world->xRange(), (Range{-100, 100}));
            EXPECT_EQ(f.world->yRange(), (Range{-50, 50}));
        }
        // One nullptr per step, three in all, goes both to the world's gesture updaters and to the
        // shapes in the world.
        EXPECT_THAT(told, ElementsAre(nullptr, nullptr, nullptr));
        EXPECT_THAT(child->gestures, ElementsAre(nullptr, nullptr, nullptr));
        // Ending the pan resets the remembered translation, so the next pan starts from zero.
        EXPECT_EQ(handler.previousTranslation(), Vec::zero);
    }
}

TEST(AnimGestureHandler, PanOnADraggableDragsItInsteadOfTheWorld) {
    Fixture f;
    PointProps props;
    // A pan that begins within 10 points of the dot grabs it.
    props.sensitiveRadius = 10;
    const auto point = PointShape::create(props, std::nullopt, {0, 0});
    const auto other = TestShape::create("other");
    f.world->add(point);
    f.world->add(other);
    std::vector<const Draggable*> told;
    f.world->addGestureUpdater(
        [&](const std::shared_ptr<Draggable>& d) { told.push_back(d.get()); });

    auto handler = f.handler();
    handler.handlePan(State::began, {0, 0}, {105, 50}); // 5 points from the dot
    EXPECT_EQ(handler.dragging().get(), point.get());
    // While it is dragged, the point draws with its drag style.
    EXPECT_EQ(point->stateProps(), point->dragProps());
    handler.handlePan(State::changed, {20, -10}, {125, 40});
    // The dot lands on the finger's world point (125 - 100, 50 - 40) = (25, 10), not on its start
    // plus the pan's (20, 10).
    EXPECT_EQ(point->position(), (Point{25, 10}));
    EXPECT_EQ(f.world->xRange(), (Range{-100, 100})); // the world stays put
    handler.handlePan(State::ended, {20, -10}, {125, 40});
    EXPECT_EQ(handler.dragging(), nullptr);
    EXPECT_EQ(point->stateProps(), point->props());
    // Each of the three steps reports the dragged point, to updaters and to other shapes alike.
    EXPECT_THAT(told, ElementsAre(point.get(), point.get(), point.get()));
    EXPECT_THAT(other->gestures, ElementsAre(point.get(), point.get(), point.get()));

    // A cancelled pan ends the drag without another step.
    handler.handlePan(State::began, {0, 0}, {125, 40});
    EXPECT_EQ(handler.dragging().get(), point.get());
    // A cancelled step neither moves the dot to the finger nor notifies anyone: told grows from 3
    // to 4 through the began step only.
    handler.handlePan(State::cancelled, {50, 50}, {175, 90});
    EXPECT_EQ(handler.dragging(), nullptr);
    EXPECT_EQ(point->position(), (Point{25, 10}));
    EXPECT_EQ(point->stateProps(), point->props());
    EXPECT_EQ(told.size(), 4u);
}

TEST(AnimGestureHandler, TapsReachTheTopmostTappableOnlyWhenEnabledAndEnded) {
    Fixture f;
    const auto below = TestShape::create("below");
    const auto above = TestShape::create("above");
    below->hitBox = Rect{-10, -10, 10, 10};
    // The boxes overlap on 0...10 in both axes, and above is added after below.
    above->hitBox = Rect{0, 0, 10, 10};
    f.world->add(below);
    f.world->add(above);

    auto handler = f.handler();
    // Began and changed taps are ignored; only an ended tap is delivered.
    handler.handleTap(State::began, {105, 45});
    handler.handleTap(State::changed, {105, 45});
    EXPECT_TRUE(above->taps.empty());
    handler.handleTap(State::ended, {105, 45}); // world (5, 5): both hit, the later one wins
    EXPECT_THAT(above->taps, ElementsAre(Point{5, 5}));
    EXPECT_TRUE(below->taps.empty());
    // View (95, 55) is world (95 - 100, 50 - 55), outside above's box.
    handler.handleTap(State::ended, {95, 55}); // (-5, -5): only the lower one
    EXPECT_THAT(below->taps, ElementsAre(Point{-5, -5}));

    // With the fifth flag off, this handler delivers no taps.
    auto disabled = f.handler({true, true, true, true, false});
    disabled.handleTap(State::ended, {105, 45});
    EXPECT_EQ(above->taps.size(), 1u);
}

} // namespace
