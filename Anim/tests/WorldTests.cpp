/*
 * Tests the scene core: Transform change tracking, Base's parent rules and cached world
 * transforms, hit testing and gesture broadcast over the shape tree, and AnimWorld's sizing, view
 * mapping, membership, clock and frame order. TestShape and LogAnimation supply scripted hits and
 * boxes plus logs of calls. The frame-order tests fix one sequence per update: idle animations
 * start, running ones update, finished ones end and their completions run, then updaters run.
 */
#include "Anim/AnimWorld.h"
#include "Anim/Animations.h"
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

TEST(Transform, OnlyRealChangesDirtyTheCache) {
    // The arguments are position, scale and angle, matching Affine::make(2, halfPi, (1, 2)).
    Transform t({1, 2}, 2, Rad::halfPi);
    int changes = 0;
    t.onChange = [&] { ++changes; };
    EXPECT_TRUE(t.affine().approxEquals(Affine::make(2, Rad::halfPi, {1, 2})));
    EXPECT_FALSE(t.isDirty());
    // Setting values equal to the current ones neither fires onChange nor dirties the cache.
    t.setPosition({1, 2});
    t.setScale(2);
    t.setAngle(Rad::halfPi);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(t.isDirty());
    t.setScale(3);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(t.isDirty());
    // Reading affine and invAffine after a change rebuilds them, and they stay inverse to each
    // other.
    EXPECT_TRUE(t.invAffine().apply(t.affine().apply(Point{5, 7})).approxEquals({5, 7}));

    Transform other({0, 0}, 3, Rad::zero);
    t.copyFrom(other); // scale equal, angle and position change
    // copyFrom fires once per component that differs, here angle and position, so the count goes
    // from 1 to 3.
    EXPECT_EQ(changes, 3);
}

TEST(Base, ParentRuleMovesAChildBetweenParents) {
    const auto a = TestShape::create("a");
    const auto b = TestShape::create("b");
    const auto child = TestShape::create("child");
    a->addChild(child);
    // Adding an existing child again does not duplicate it.
    a->addChild(child);
    EXPECT_EQ(a->children().size(), 1u);
    EXPECT_EQ(child->parent(), a);

    // setParent removes the child from its old parent's list as well.
    child->setParent(b);
    EXPECT_TRUE(a->children().empty());
    EXPECT_EQ(b->children().size(), 1u);
    EXPECT_EQ(child->parent(), b);

    b->addChild(TestShape::create("second"));
    a->addChild(child); // adding elsewhere takes it away from b
    EXPECT_EQ(b->children().size(), 1u);
    EXPECT_EQ(child->parent(), a);

    // removeChild returns the removed child and clears its parent.
    const ShapePtr removed = a->removeChild(0);
    EXPECT_EQ(removed, child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(a->children().empty());
}

TEST(BaseDeathTest, RemovingOutsideTheChildrenIsFatal) {
    const auto a = TestShape::create();
    a->addChild(TestShape::create());
    // An index past the last child aborts with this message.
    EXPECT_DEATH(a->removeChild(1), "index out of bounds");
}

TEST(BaseDeathTest, WritingTheWorldTransformIsFatal) {
    const auto a = TestShape::create();
    // The world transform is read-only; writing through it aborts.
    EXPECT_DEATH(a->worldTransform().setPosition({1, 1}),
                 "Updating world transform is not supported yet");
}

TEST(Base, WorldTransformsFollowAMovedParent) {
    const auto parent = TestShape::create("parent");
    const auto child = TestShape::create("child");
    const auto grandchild = TestShape::create("grandchild");
    parent->addChild(child);
    child->addChild(grandchild);
    child->transform().setPosition({10, 0});
    grandchild->transform().setPosition({0, 5});
    EXPECT_TRUE(grandchild->worldTransform().position().approxEquals({10, 5}));

    parent->transform().setPosition({1, 1});
    parent->transform().setAngle(Rad::halfPi);
    parent->transform().setScale(2);
    // A change to the parent marks every descendant's world transform dirty.
    EXPECT_TRUE(child->base().isWorldTransformDirty());
    EXPECT_TRUE(grandchild->base().isWorldTransformDirty());
    const Transform& world = grandchild->worldTransform();
    // (10, 5) scaled by 2, turned a quarter, moved by (1, 1).
    EXPECT_TRUE(world.position().approxEquals({1 - 10, 1 + 20}));
    EXPECT_TRUE(world.angle().approxEquals(Rad::halfPi));
    EXPECT_EQ(world.scale(), 2);
    EXPECT_EQ(grandchild->transform().position(), (Point{0, 5}));
    // Reading the grandchild's world transform recomputes the chain above it, which leaves the
    // child clean too.
    EXPECT_FALSE(child->base().isWorldTransformDirty());

    // Reparenting marks the moved subtree dirty.
    const auto other = TestShape::create("other");
    other->transform().setPosition({-100, 0});
    child->setParent(other);
    // Under the new parent at (-100, 0), (10, 0) + (0, 5) lands at (-90, 5).
    EXPECT_TRUE(grandchild->worldTransform().position().approxEquals({-90, 5}));
}

TEST(Shape, LastHitWinsAndGesturesReachEveryone) {
    const auto world = AnimWorld::create();
    const auto below = TestShape::create("below");
    const auto above = TestShape::create("above");
    const auto nested = TestShape::create("nested");
    below->hitBox = Rect{0, 0, 10, 10};
    above->hitBox = Rect{5, 5, 20, 20};
    above->onlyMode = HitTesting::tap;
    nested->hitBox = Rect{-5, -5, 1, 1};
    below->addChild(nested);
    world->add({below, above});
    const PixelSpace space = world->pixelSpace();

    // The later-added above is tested first, so it wins where the boxes overlap.
    EXPECT_EQ(world->root()->hitTest(space, HitTesting::tap, {6, 6}), above);
    // above accepts only taps, so a drag at the same point falls through to below.
    EXPECT_EQ(world->root()->hitTest(space, HitTesting::drag, {6, 6}), below);
    // nested lies outside below's box, yet it is still found through below's children.
    EXPECT_EQ(world->root()->hitTest(space, HitTesting::drag, {-1, -1}), nested);
    EXPECT_EQ(world->root()->hitTest(space, HitTesting::any, {50, 50}), nullptr);

    const std::shared_ptr<Draggable> dragging = below;
    world->root()->onGesture(dragging, space);
    // The broadcast reaches shapes across the tree, not just the dragged shape's own subtree.
    EXPECT_THAT(nested->gestures, ElementsAre(dragging.get()));
    EXPECT_THAT(above->gestures, ElementsAre(dragging.get()));
}

TEST(AnimWorld, SizeRuleKeepsUnitsSquare) {
    struct Case {
        const char* name;
        bool recalculate;
        Size size;
        Range y;
    };
    // x stays -100...100, and y is scaled so units are square: at 300 x 150 the y span is 200 ×
    // 150 / 300 = 100, hence ±50; at 100 x 300 it is 600, hence ±300. A zero width or
    // recalculation switched off leaves y unchanged.
    const Case cases[] = {
        {"300 x 150", true, {300, 150}, {-50, 50}},
        {"without recalculation", false, {300, 150}, {-100, 100}},
        {"square", true, {200, 200}, {-100, 100}},
        {"tall", true, {100, 300}, {-300, 300}},
        {"not laid out", true, {0, 150}, {-100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimWorld world;
        world.setRecalculateY(c.recalculate);
        world.setSize(c.size);
        EXPECT_TRUE(world.yRange().approxEquals(c.y));
        EXPECT_EQ(world.xRange(), (Range{-100, 100}));
        EXPECT_EQ(world.size(), c.size);
    }
    // An off-centre y range is recentred on 0 when the aspect changes.
    AnimWorld world;
    world.setYRange({0, 10});
    world.setSize({300, 150});
    // The recalculated y range is centred on 0 whatever its previous centre.
    EXPECT_TRUE(world.yRange().approxEquals({-50, 50}));
}

TEST(AnimWorld, PixelSpaceMapsRangesOntoTheView) {
    AnimWorld world;
    world.setSize({300, 150});
    const PixelSpace space = world.pixelSpace();
    // View y grows with world y, with world (-100, -50) at view (0, 0).
    EXPECT_TRUE(space.toView({-100, -50}).approxEquals({0, 0}));
    EXPECT_TRUE(space.toView({100, 50}).approxEquals({300, 150}));
    EXPECT_TRUE(space.affine().apply(Point{0, 0}).approxEquals({150, 75}));
    EXPECT_TRUE(space.toWorld({150, 75}).approxEquals({0, 0}));
}

TEST(AnimWorld, AddAndRemoveByIdentity) {
    AnimWorld world;
    const auto s = TestShape::create();
    world.add(s);
    world.add(s);
    EXPECT_EQ(world.root()->children().size(), 1u);
    EXPECT_EQ(s->parent(), world.root());
    // Removing a shape that is not a child does nothing.
    world.remove(TestShape::create()); // not a child: ignored
    EXPECT_EQ(world.root()->children().size(), 1u);
    world.remove(s);
    EXPECT_TRUE(world.root()->children().empty());
    EXPECT_EQ(s->parent(), nullptr);
}

TEST(AnimWorld, FirstTickOnlyRecordsTheTime) {
    AnimWorld world;
    std::vector<double> dts;
    world.addUpdater([&](double dt) { dts.push_back(dt); });
    // The first tick has no earlier time, so it only stores 10.
    world.tick(10);
    EXPECT_TRUE(dts.empty());
    world.tick(10.25);
    // A repeated timestamp gives dt 0 and updates nothing.
    world.tick(10.25); // dt 0: nothing
    world.tick(11);
    EXPECT_THAT(dts, ElementsAre(0.25, 0.75));
    EXPECT_EQ(world.lastDate(), 11);
}

TEST(AnimWorld, ZeroDtStartsNothing) {
    AnimWorld world;
    std::vector<std::string> log;
    world.play(std::make_shared<LogAnimation>("a", log, 1));
    // Zero and negative dt leave animations idle and unstarted.
    world.update(0);
    world.update(-1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.animations().front().animation->state(), AnimationState::idle);
}

TEST(AnimWorld, FrameStepRunsItsPassesInOrder) {
    AnimWorld world;
    std::vector<std::string> log;
    world.play(std::make_shared<LogAnimation>("a", log, 1), [&] { log.push_back("done a"); });
    world.play(std::make_shared<LogAnimation>("b", log, 2), [&] { log.push_back("done b"); });
    world.addUpdater([&](double) { log.push_back("updater"); });
    world.update(1);
    // a has one step and finishes in this frame, so its end and completion come before the
    // updater, while b needs a second frame.
    EXPECT_THAT(log, ElementsAre("start a", "start b", "update a 1.000000", "update b 1.000000",
                                 "end a", "done a", "updater"));
    EXPECT_EQ(world.animations().size(), 1u);
    log.clear();
    world.update(1);
    EXPECT_THAT(log, ElementsAre("update b 1.000000", "end b", "done b", "updater"));
    EXPECT_TRUE(world.animations().empty());
}

TEST(AnimWorld, AnimationQueuedByACompletionStartsNextFrame) {
    const auto world = AnimWorld::create();
    std::vector<std::string> log;
    // The completion plays b in the middle of the frame, and b waits idle until the next update
    // starts it.
    world->play(std::make_shared<LogAnimation>("a", log, 1), [&] {
        world->play(std::make_shared<LogAnimation>("b", log, 1));
        log.push_back("queued b");
    });
    world->update(0.5);
    EXPECT_THAT(log, ElementsAre("start a", "update a 0.500000", "end a", "queued b"));
    ASSERT_EQ(world->animations().size(), 1u);
    EXPECT_EQ(world->animations().front().animation->state(), AnimationState::idle);
    log.clear();
    world->update(0.5);
    EXPECT_THAT(log, ElementsAre("start b", "update b 0.500000", "end b"));
}

TEST(AnimWorld, ShapesUpdateBeforeAnimationsAndBoxesUnite) {
    AnimWorld world;
    const auto group = BaseShape::create();
    const auto leaf = TestShape::create();
    leaf->fixedBox = Rect{-1, -1, 1, 1};
    leaf->transform().setPosition({10, 0});
    leaf->transform().setScale(2);
    group->addChild(leaf);
    group->transform().setAngle(Rad::halfPi);
    world.add(group);
    world.update(0.1);
    // The leaf's -1...1 box, doubled and moved to (10, 0), becomes 8...12 x -2...2 in the group;
    // the group's quarter turn makes it -2...2 x 8...12 under the root.
    EXPECT_TRUE(group->boundingBox().approxEquals({8, -2, 12, 2}));
    EXPECT_TRUE(world.root()->boundingBox().approxEquals({-2, 8, 2, 12}));
    // An empty BaseShape has a zero bounding box.
    EXPECT_EQ(BaseShape::create()->boundingBox(), Rect::zero);
}

} // namespace
