// Drag and drop of the orderer and the matcher: hit testing, the placeholder, the end-of-row
// rule, nearest entries, pruning, the empty placeholder's size, and the models' answer rules.

#include "ZudoVireView/rules/OrdererWidgetModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ZudoVireView;
using Geometry::Point;
using Geometry::Rect;
using S = ScoredWidgetState;

namespace {

// Items are 40 x 40; the source row is at the top and the drop area below it, both left
// aligned with 8 points of padding and 8 between entries, as the horizontal layout puts them.
constexpr double side = 40;
const Rect dropArea{0, 64, 300, 140};

Rect sourceRect(std::size_t i) {
    const double x = 8 + static_cast<double>(i) * (side + 8);
    return {x, 0, x + side, side};
}
Rect placedRect(std::size_t i) {
    const double x = 8 + static_cast<double>(i) * (side + 8);
    return {x, 80, x + side, 80 + side};
}

// What the view does after every change: report the frames of what it shows.
void layOut(OrdererState& state) {
    for (std::size_t i = 0; i < state.items().size(); ++i)
        state.setItemRect(state.items()[i].id, sourceRect(i));
    for (std::size_t i = 0; i < state.orderedItems().size(); ++i)
        state.setItemRect(state.orderedItems()[i].id(), placedRect(i));
    state.setDropArea(dropArea);
}

// A drag as the gesture reports it: start, the moves on the way, the end; the view lays out
// again after each.
void drag(OrdererState& state, std::vector<Point> path) {
    state.dragStarted(path.front());
    layOut(state);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        state.dragMoved(path[i]);
        layOut(state);
    }
    state.dragEnded(path.back());
    layOut(state);
}

std::vector<ZudoVire::ZudoVire> docs(std::initializer_list<const char*> texts) {
    std::vector<ZudoVire::ZudoVire> out;
    for (const char* t : texts)
        out.emplace_back(t);
    return out;
}

std::vector<std::string> placedTexts(const OrdererState& state) {
    std::vector<std::string> out;
    for (const auto& entry : state.orderedItems())
        out.push_back((entry.isPlaceholder() ? "_" : "") + entry.orderedItem().value.content());
    return out;
}

struct OrdererFixture : ::testing::Test {
    std::vector<ZudoVire::ZudoVire> values = docs({"1", "2"});
    std::shared_ptr<OrdererWidgetModel> model = OrdererWidgetModel::make(
        "orderer-0",
        ZudoVire::OrdererWidgetOptions{.items = values, .answer = {values[1], values[0]}});
    OrdererState& state = model->ordererState();
    void SetUp() override { layOut(state); }
};

} // namespace

TEST_F(OrdererFixture, CopyIntoTheEmptyAreaThenAppendAtTheEndOfTheRow) {
    drag(state, {sourceRect(0).center(), {100, 60}, {100, 100}});
    ASSERT_EQ(placedTexts(state), std::vector<std::string>{"1"});
    EXPECT_NE(state.orderedItems()[0].id(), state.items()[0].id); // a copy, not the source
    EXPECT_EQ(model->state(), S::answering());

    // Dropped right of the first entry: the nearest entry is the first, but the point past its
    // end is nearer still, so the copy goes after it, not in front.
    drag(state, {sourceRect(1).center(), {70, 60}, {70, 100}});
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"1", "2"}));
    // Dropped on the left half of the first entry it goes in front.
    drag(state, {sourceRect(1).center(), {20, 60}, {20, 100}});
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"2", "1", "2"}));
    EXPECT_FALSE(state.draggingItem());
}

// A fast finger (touch moves arrive a frame at a time): the gap opens at the end of the row,
// and the finger moves on past it before the view has laid the gap out. The item stays last
// rather than jumping in front of the last entry.
TEST_F(OrdererFixture, AFastDragPastTheEndStaysLastBeforeTheGapIsLaidOut) {
    drag(state, {sourceRect(0).center(), {100, 60}, {100, 100}});
    drag(state, {sourceRect(1).center(), {100, 60}, {100, 100}});
    ASSERT_EQ(placedTexts(state), (std::vector<std::string>{"1", "2"}));
    state.dragStarted(sourceRect(0).center());
    state.dragMoved({120, 90});
    state.dragMoved({120, 92}); // just past the end: the gap opens last
    ASSERT_EQ(placedTexts(state), (std::vector<std::string>{"1", "2", "_1"}));
    state.dragMoved({280, 100}); // on, with no layout in between
    state.dragEnded({280, 100});
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"1", "2", "1"}));
}

TEST_F(OrdererFixture, DraggingOutRemovesAndTheLastRemovalReturnsToShowing) {
    drag(state, {sourceRect(0).center(), {100, 60}, {100, 100}});
    ASSERT_EQ(model->state(), S::answering());
    const Point placed = placedRect(0).center();
    state.dragStarted(placed);
    // While lifted, the item leaves a placeholder in its slot.
    EXPECT_EQ(placedTexts(state), std::vector<std::string>{"_1"});
    ASSERT_TRUE(state.draggingItem());
    EXPECT_TRUE(state.draggingItem()->isOrderedItem);
    state.dragMoved({28, 20});
    state.dragMoved({28, 10}); // now outside: the placeholder goes
    EXPECT_TRUE(placedTexts(state).empty());
    state.dragEnded({28, 10});
    EXPECT_TRUE(state.orderedItems().empty());
    EXPECT_EQ(model->state(), S::showing());
}

TEST_F(OrdererFixture, ACopyDroppedOutsideDisappearsAndDragsFromNothingDoNothing) {
    drag(state, {sourceRect(0).center(), {28, 30}, {200, 20}});
    EXPECT_TRUE(state.orderedItems().empty());
    int ended = 0;
    state.onDragEnded = [&] { ++ended; };
    drag(state, {{290, 30}, {100, 100}, {100, 100}});
    EXPECT_TRUE(state.orderedItems().empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(OrdererFixture, ItemsWithoutFramesAreIgnored) {
    OrdererState fresh(state.items(), {}, state.behaviour());
    fresh.setDropArea(dropArea);
    fresh.dragStarted(sourceRect(0).center());
    EXPECT_FALSE(fresh.draggingItem());
    const auto [index, distance] = fresh.nearestIndex({0, 0});
    EXPECT_EQ(index, 0u);
    EXPECT_TRUE(std::isinf(distance));
}

TEST_F(OrdererFixture, ThePlaceholderFollowsTheNearestEntry) {
    for (int i = 0; i < 3; ++i)
        drag(state, {sourceRect(0).center(), {200, 60}, {200, 100}});
    ASSERT_EQ(state.orderedItems().size(), 3u);
    state.dragStarted(placedRect(0).center());
    layOut(state);
    ASSERT_TRUE(state.orderedItems()[0].isPlaceholder());
    // Over the third entry the placeholder moves to index 2, then back to 1 over the second.
    state.dragMoved(placedRect(2).center());
    EXPECT_TRUE(state.orderedItems()[2].isPlaceholder());
    layOut(state);
    state.dragMoved(placedRect(1).center());
    layOut(state);
    EXPECT_TRUE(state.orderedItems()[1].isPlaceholder());
    const auto lifted = state.draggingItem()->item.id;
    state.dragEnded(placedRect(1).center());
    EXPECT_EQ(state.orderedItems()[1].id(), lifted); // the item itself, not a copy
}

TEST_F(OrdererFixture, NearestIndexTakesTheFirstOnTies) {
    drag(state, {sourceRect(0).center(), {200, 60}, {200, 100}});
    drag(state, {sourceRect(0).center(), {200, 60}, {200, 100}});
    // Exactly between the two centres.
    const auto [index, distance] = state.nearestIndex({52, 100});
    EXPECT_EQ(index, 0u);
    EXPECT_DOUBLE_EQ(distance, 24);
}

TEST_F(OrdererFixture, PruningAndTheEmptyPlaceholderSize) {
    EXPECT_EQ(state.emptyPlaceholderSize(), (Geometry::Size{side, side}));
    state.setItemRect(state.items()[0].id, {0, 0, 60, 30});
    EXPECT_EQ(state.emptyPlaceholderSize(), (Geometry::Size{60, 40})); // component-wise maximum
    const auto stray = ZudoVire::Uuid::random();
    state.setItemRect(stray, {0, 0, 10, 10});
    state.pruneRects();
    EXPECT_FALSE(state.itemRects().contains(stray));
    EXPECT_EQ(state.itemRects().size(), 2u);

    OrdererState none({}, {}, {});
    none.updateEmptyPlaceholderSize();
    EXPECT_FALSE(none.emptyPlaceholderSize()); // zero is never stored
}

TEST_F(OrdererFixture, AnswerRuleRevealAndReset) {
    drag(state, {sourceRect(1).center(), {100, 60}, {100, 100}});
    drag(state, {sourceRect(0).center(), {200, 60}, {200, 100}});
    model->check();
    EXPECT_EQ(model->state(), S::answered(true));
    // Drags after a check rearrange but leave the state alone.
    drag(state, {placedRect(0).center(), {28, 20}, {28, 10}, {28, 10}});
    EXPECT_EQ(state.orderedItems().size(), 1u);
    EXPECT_EQ(model->state(), S::answered(true));
    model->check();
    EXPECT_EQ(model->state(), S::answered(false)); // lengths differ
    model->reveal();
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(model->state(), S::revealed());
    model->resetToShow();
    EXPECT_TRUE(state.orderedItems().empty());
    EXPECT_EQ(model->state(), S::showing());
}

TEST(OrdererModelTest, CountingAnswerIsAnyNCopiesOfTheOneSource) {
    const auto values = docs({"🍎"});
    auto model = OrdererWidgetModel::make(
        "orderer-0", ZudoVire::OrdererWidgetOptions{.items = values,
                                                    .answer = {values[0], values[0], values[0]}});
    for (int i = 0; i < 3; ++i)
        model->ordererState().appendCopyOf(0);
    model->check();
    EXPECT_EQ(model->state(), S::answered(true));
}

TEST(MatcherModelTest, StartsAnsweringKeepsItemsInsideAndGuidelinesFollowThem) {
    const auto left = docs({"a", "b"});
    const auto right = docs({"B", "A"});
    auto model = OrdererWidgetModel::make(
        "matcher-0", ZudoVire::MatcherWidgetOptions{
                         .left = left, .right = right, .answer = {right[1], right[0]}});
    OrdererState& state = model->ordererState();
    EXPECT_EQ(model->state(), S::answering());
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(state.behaviour().showMatchingGuidelines);
    layOut(state);
    auto lines = state.guidelines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], std::make_pair(sourceRect(1), placedRect(1)));

    // Sources cannot be dragged; a placed item released far outside stays in the area.
    drag(state, {sourceRect(0).center(), {100, 100}, {100, 100}});
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"B", "A"}));
    drag(state, {placedRect(0).center(), {200, -50}, {200, -50}});
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"A", "B"}));
    lines = state.guidelines();
    EXPECT_EQ(lines[0].second, placedRect(0)); // now the frame of the item placed first
    model->check();
    EXPECT_EQ(model->state(), S::answered(true));
    model->resetToShow();
    EXPECT_EQ(placedTexts(state), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(model->state(), S::answering());
}
