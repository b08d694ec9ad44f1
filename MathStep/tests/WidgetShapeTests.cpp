/*
 * Google Test cases for the three fraction widgets: a chocolate bar, pizzas and a number line. A
 * small scene puts each widget in a 200 by 200 world and sends taps and pans through the gesture
 * handler at view coordinates. The tests check what the widgets take or dim, seeded shuffles
 * against the same generator, rounding when the number of divisions changes, drag snapping, the
 * hint animation, and a fade transition with its reversal. The last test checks that `copySelf`
 * and `restore` bring a fraction back after its divisions change.
 */
#include "Anim/AnimGestureHandler.h"
#include "Anim/AnimWorld.h"
#include "Anim/AnimationGroup.h"
#include "Anim/FadeTransition.h"
#include "Anim/FractionShape.h"
#include "Anim/TextShape.h"
#include "MathStep/FractionWidgetShapes.h"
#include "fraction-kit/Xoshiro256PlusPlus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace MathStep;
using namespace Geometry;
using Anim::AnimGestureHandler;
using Anim::AnimGestureProps;
using Rerodi::Fraction;
using State = Anim::AnimGestureState;
using testing::ElementsAre;

namespace {

// The widgets' world: x -100...100 on a 200 x 200 point view, one unit per point.
struct Scene {
    std::shared_ptr<Anim::AnimWorld> world = Anim::AnimWorld::create();
    explicit Scene(const Anim::ShapePtr& shape) {
        world->setSize({200, 200});
        world->add(shape);
    }
    // World y points up from the centre; view y points down from the top left. World (0, 50) maps
    // to view (100, 50).
    static Point view(Point world) { return {world.x + 100, 100 - world.y}; }
    // A tap as the gesture view reports it.
    void tap(Point at, bool enabled = true) {
        // Only the last props flag varies, taken from the `enabled` argument. A tap with it false
        // leaves the fraction unchanged.
        AnimGestureHandler(world, {false, false, false, false, enabled})
            .handleTap(State::ended, view(at));
    }
};

bool identical(const Fraction& a, const Fraction& b) {
    // Wrapped as a plain function so that `EXPECT_PRED2` can print both fractions when a check
    // fails.
    return a.isIdentical(b);
}

std::vector<std::size_t> takenPieces(const FractionChocoWidgetShape& shape) {
    std::vector<std::size_t> taken;
    const auto pieces = shape.chocoShape()->pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A piece at alpha 1 counts as taken. Any other piece must be at exactly 0.5.
        if (pieces[i]->alpha() == 1) {
            taken.push_back(i);
        } else {
            EXPECT_EQ(pieces[i]->alpha(), 0.5);
        }
    }
    return taken;
}

// The centre of piece i of a one-row bar, in world units.
Point pieceCenter(const FractionChocoWidgetShape& shape, std::size_t i) {
    auto piece = shape.chocoShape()->pieces().at(i);
    // The piece's rectangle centre is mapped through its world transform, so taps land on the
    // piece wherever the bar has been moved.
    return piece->worldTransform().affine().apply(piece->rect().center());
}

TEST(FractionChocoWidgetShape, TakesTheFirstPiecesOrASeededShuffleOfThem) {
    const auto plain = FractionChocoWidgetShape::create({0, 3, 5});
    EXPECT_THAT(takenPieces(*plain), ElementsAre(0, 1, 2));
    const auto& bar = plain->chocoShape();
    EXPECT_EQ(bar->piecesGrid().size(), 1u);
    // Five 28-wide pieces make a bar 140 by 24. Moving it to (-70, -12) centres it on the origin.
    EXPECT_EQ(bar->transform().position(), (Point{-70, -12})); // centred on the origin
    EXPECT_EQ(bar->pieces()[0]->rect(), (Rect{0, 0, 28, 24}));
    EXPECT_EQ(bar->pieces()[0]->edgeWidth(), 4);

    const auto seeded = FractionChocoWidgetShape::create({0, 3, 5}, 42);
    const auto again = FractionChocoWidgetShape::create({0, 3, 5}, 42);
    EXPECT_EQ(takenPieces(*seeded), takenPieces(*again));
    std::vector<std::size_t> order{0, 1, 2, 3, 4};
    // The expected pieces come from running the same generator, with the same seed, over the piece
    // indices and keeping the first three, sorted.
    Rerodi::Xoshiro256PlusPlus(42).shuffle(order);
    std::vector<std::size_t> expected(order.begin(), order.begin() + 3);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(takenPieces(*seeded), expected);

    // More than the bar holds takes every piece; the whole part is not drawn.
    EXPECT_THAT(takenPieces(*FractionChocoWidgetShape::create({2, 7, 5})),
                ElementsAre(0, 1, 2, 3, 4));
    // A zero denominator gives a bar with no pieces.
    EXPECT_TRUE(FractionChocoWidgetShape::create({0, 1, 0})->chocoShape()->pieces().empty());
}

TEST(FractionChocoWidgetShape, TappingAPieceTogglesIt) {
    const auto shape = FractionChocoWidgetShape::create({0, 3, 5});
    Scene scene(shape);
    // Tapping a taken piece gives it back: 3/5 becomes 2/5 with pieces 0 and 2 left. Tapping it
    // again takes it, and tapping the free piece 4 makes 4/5.
    scene.tap(pieceCenter(*shape, 1));
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 5));
    EXPECT_THAT(takenPieces(*shape), ElementsAre(0, 2));
    scene.tap(pieceCenter(*shape, 1));
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 3, 5));
    scene.tap(pieceCenter(*shape, 4));
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 4, 5));

    // Off the bar, or with taps disabled, nothing changes.
    scene.tap({0, 50});
    scene.tap(pieceCenter(*shape, 0), false);
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 4, 5));
    const Anim::PixelSpace space = scene.world->pixelSpace();
    // The widget is not a drag target, so a drag hit test finds nothing.
    EXPECT_EQ(shape->hitTest(space, Anim::HitTesting::drag, pieceCenter(*shape, 0)), nullptr);
    // Piece edges count.
    EXPECT_EQ(shape->hitTest(space, Anim::HitTesting::any, {-70, -12}), shape);
}

TEST(FractionChocoWidgetShape, DivisionsRoundTheValue) {
    const auto shape = FractionChocoWidgetShape::create({0, 1, 2});
    // 1/2 at 4 divisions is 2/4. At 3 divisions, 1.5 rounds to 2, giving 2/3.
    shape->setDivisions(4);
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 4));
    EXPECT_EQ(shape->chocoShape()->pieces().size(), 4u);
    shape->setDivisions(3); // round(1.5) = 2
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 3));

    const auto bar = shape->chocoShape();
    // Asking for the same count, or for 0 or a negative count, keeps the same bar and one child.
    shape->setDivisions(3);
    shape->setDivisions(0);
    shape->setDivisions(-2);
    EXPECT_EQ(shape->chocoShape(), bar);
    EXPECT_EQ(shape->children().size(), 1u);

    shape->setFraction({1, 1, 2});
    // The value 1.5 times 4 is 6, so the whole part folds into the numerator as 6/4.
    shape->setDivisions(4); // 1.5 * 4
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 6, 4));
}

std::vector<double> sliceAlphas(const FractionPizzaWidgetShape& shape) {
    std::vector<double> out;
    // Alphas of every slice, pizza by pizza.
    for (const auto& slice : shape.pizzaShape()->slices()) {
        out.push_back(slice->alpha());
    }
    return out;
}

TEST(FractionPizzaWidgetShape, OneBigPizzaOrSeveralSmallOnesWithASeededShuffle) {
    const auto one = FractionPizzaWidgetShape::create({0, 3, 4});
    ASSERT_EQ(one->pizzaShape()->pizzas().size(), 1u);
    // One pizza is drawn with radius 90. Two pizzas are drawn with radius 45 each.
    EXPECT_EQ(one->pizzaShape()->pizzas()[0]->circle().radius, 90);
    EXPECT_THAT(sliceAlphas(*one), ElementsAre(1, 1, 1, 0.6));

    const auto two = FractionPizzaWidgetShape::create({0, 5, 4});
    ASSERT_EQ(two->pizzaShape()->pizzas().size(), 2u);
    EXPECT_EQ(two->pizzaShape()->pizzas()[0]->circle().radius, 45);
    // The step is 2 * 45 + 1 = 91. Two columns centred on the origin put the second pizza at 91 -
    // 45.5 = 45.5.
    EXPECT_EQ(two->pizzaShape()->pizzas()[1]->transform().position(), (Point{45.5, 0}));

    const auto seeded = FractionPizzaWidgetShape::create({0, 5, 4}, 7);
    EXPECT_EQ(sliceAlphas(*seeded), sliceAlphas(*FractionPizzaWidgetShape::create({0, 5, 4}, 7)));
    std::vector<std::size_t> order{0, 1, 2, 3};
    Rerodi::Xoshiro256PlusPlus(7).shuffle(order);
    std::vector<double> expected{1, 1, 1, 1, 0.6, 0.6, 0.6, 0.6};
    // Under seed 7 the one taken slice of the second pizza is the first index of the same
    // generator's shuffle of 0 to 3.
    expected[4 + order[0]] = 1;
    EXPECT_EQ(sliceAlphas(*seeded), expected);

    // A multiple of the denominator is not shuffled.
    EXPECT_THAT(sliceAlphas(*FractionPizzaWidgetShape::create({0, 4, 4}, 7)),
                ElementsAre(1, 1, 1, 1));
}

// The middle of slice k of pizza p.
Point sliceCenter(const FractionPizzaWidgetShape& shape, std::size_t p, std::size_t k) {
    const auto& pizza = shape.pizzaShape()->pizzas().at(p);
    const auto& sector = pizza->pizzaSectors().at(k)->sector();
    // Steps half the radius along the slice's middle angle, which gives a point well inside the
    // slice.
    const Vec to = Vec::fromAngle(sector.startAngle + sector.angle / 2, sector.circle.radius / 2);
    return pizza->worldTransform().affine().apply(sector.circle.center + to);
}

TEST(FractionPizzaWidgetShape, TappingASliceTogglesIt) {
    const auto shape = FractionPizzaWidgetShape::create({0, 3, 4});
    Scene scene(shape);
    // Tapping taken slice 2 of 3/4 frees it, giving 2/4. Tapping free slice 3 then takes it,
    // giving 3/4 again.
    scene.tap(sliceCenter(*shape, 0, 2));
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 4));
    EXPECT_THAT(sliceAlphas(*shape), ElementsAre(1, 1, 0.6, 0.6));
    scene.tap(sliceCenter(*shape, 0, 3));
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 3, 4));
    // (95, 95) is about 134 from the centre, outside the radius of 90.
    scene.tap({95, 95}); // outside the pizza
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 3, 4));

    // With a whole part the uncut pizza stays a whole and the slices make the numerator.
    const auto mixed = FractionPizzaWidgetShape::create({1, 1, 4});
    Scene mixedScene(mixed);
    // Taking slice 1 of the cut pizza gives 1 2/4. Tapping the uncut pizza's single slice drops
    // the whole part, giving 2/4.
    mixedScene.tap(sliceCenter(*mixed, 1, 1));
    EXPECT_PRED2(identical, mixed->fraction(), Fraction(1, 2, 4));
    mixedScene.tap(sliceCenter(*mixed, 0, 0));
    EXPECT_PRED2(identical, mixed->fraction(), Fraction(0, 2, 4));
}

TEST(FractionPizzaWidgetShape, DivisionsRoundTheValueAndKeepAWholePart) {
    const auto shape = FractionPizzaWidgetShape::create({0, 1, 2});
    // 1/2 at 3 divisions: 1.5 rounds to 2, giving 2/3.
    shape->setDivisions(3);
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 3));
    EXPECT_EQ(shape->pizzaShape()->slices().size(), 3u);
    const auto pizzas = shape->pizzaShape();
    shape->setDivisions(3);
    shape->setDivisions(0);
    EXPECT_EQ(shape->pizzaShape(), pizzas);

    const auto mixed = FractionPizzaWidgetShape::create({1, 1, 4});
    // Here the whole part is kept. For an improper fraction with no whole part, 5/4 at 2 divisions
    // rounds 2.5 up to 3, giving 3/2.
    mixed->setDivisions(2); // 1.25 * 2 = 2.5, rounded to 3
    EXPECT_PRED2(identical, mixed->fraction(), Fraction(1, 1, 2));
    const auto improper = FractionPizzaWidgetShape::create({0, 5, 4});
    improper->setDivisions(2);
    EXPECT_PRED2(identical, improper->fraction(), Fraction(0, 3, 2));
}

std::shared_ptr<FractionNumLineWidgetShape>
numberLine(Fraction fraction, std::optional<std::string> text = std::nullopt,
           bool showPoint = true) {
    // Every helper line runs over the range 0 to 1.
    return FractionNumLineWidgetShape::create(fraction, {0, 1}, std::move(text), showPoint);
}

// World x of a value on the widget's line: -93 + 180 value.
double xOf(double value) {
    // Example: xOf(0.25) = -93 + 45 = -48, and xOf(1) = 87.
    return -93 + 180 * value;
}

TEST(FractionNumLineWidgetShape, BuildsTheLineAndPutsThePointOnTheFraction) {
    const auto shape = numberLine({0, 1, 4});
    const auto& line = shape->numLine();
    EXPECT_EQ(line->transform().position(), (Point{-93, 0}));
    EXPECT_EQ(line->length(), 186);
    // A range of 0 to 1 in quarters gives five tick values.
    EXPECT_EQ(line->values(), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(line->tickProps().height, 5);
    EXPECT_EQ(line->majorTickProps().height, 10);
    EXPECT_EQ(line->majorTickProps().lineWidth, 3);
    EXPECT_EQ(line->majorTickProps().lineCap, LineCap::round);
    EXPECT_EQ(shape->point()->position(), (Point{xOf(0.25), 0}));
    EXPECT_EQ(shape->point()->props().radius, 8);
    EXPECT_EQ(shape->point()->props().sensitiveRadius, 40);
    EXPECT_EQ(shape->point()->dragProps().outerRadius, 16);
    EXPECT_THAT(shape->children(), ElementsAre(line, shape->point()));

    // Only the current fraction's tick has a top label; wholes have bottom labels.
    const auto& tops = line->topLabels();
    // Only tick 1, the value 1/4, carries a top label, and the other four are null.
    EXPECT_NE(std::dynamic_pointer_cast<Anim::FractionShape>(tops[1]), nullptr);
    EXPECT_EQ(std::count(tops.begin(), tops.end(), nullptr), 4);
    EXPECT_NE(line->bottomLabels()[0], nullptr);
    EXPECT_EQ(line->bottomLabels()[1], nullptr);

    // A text replaces the fraction label on the current tick, which is index 2 for 2/4.
    const auto text = numberLine({0, 2, 4}, "half");
    const auto label = std::dynamic_pointer_cast<Anim::TextShape>(text->numLine()->topLabels()[2]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->attributedText().string(), "half");
    EXPECT_EQ(label->attributedText().spans[0].attributes.font, (Font{"Verdana", 16}));
    // A whole without a text of its own gets no top label.
    const auto whole = numberLine({0, 4, 4});
    EXPECT_EQ(whole->numLine()->topLabels()[4], nullptr);

    const auto hidden = numberLine({0, 1, 4}, std::nullopt, false);
    EXPECT_THAT(hidden->children(), ElementsAre(hidden->numLine()));

    // The range 0 to 2 in thirds gives 2 * 3 + 1 = 7 values.
    const ZudoVire::FractionNumLineWidgetOptions options(
        {0, 1, 3}, std::nullopt, {0, 2}, std::nullopt, true, std::nullopt, false, 10, false);
    const auto fromOptions = FractionNumLineWidgetShape::create(options);
    EXPECT_EQ(fromOptions->numLine()->values().size(), 7u);
    EXPECT_TRUE(fromOptions->showsPoint());
}

TEST(FractionNumLineWidgetShape, DraggingThePointSnapsItToTheNearestDivision) {
    const auto shape = numberLine({0, 0, 4});
    Scene scene(shape);
    AnimGestureHandler handler(scene.world, {false, false, false, false, false});
    const auto dragTo = [&](double value, State state = State::changed) {
        handler.handlePan(state, {}, Scene::view({xOf(value), 0}));
    };
    // The pan begins on the point itself, so the handler picks it up for dragging.
    handler.handlePan(State::began, {}, Scene::view(shape->point()->worldTransform().position()));
    ASSERT_NE(handler.dragging(), nullptr);

    // 0.37 * 4 = 1.48 rounds to 1, so the point snaps to 1/4 and the top label moves with it.
    dragTo(0.37); // round(1.48) = 1
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 1, 4));
    EXPECT_TRUE(shape->point()->worldTransform().position().approxEquals({xOf(0.25), 0}));
    EXPECT_NE(shape->numLine()->topLabels()[1], nullptr); // the label follows

    dragTo(0.38); // round(1.52) = 2
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 4));
    EXPECT_TRUE(shape->point()->worldTransform().position().approxEquals({xOf(0.5), 0}));
    EXPECT_EQ(shape->numLine()->topLabels()[1], nullptr);
    EXPECT_NE(shape->numLine()->topLabels()[2], nullptr);

    // Past either end the point stays on the line's last division.
    dragTo(1.4);
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 4, 4));
    dragTo(-0.3, State::ended);
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 0, 4));
    EXPECT_TRUE(shape->point()->worldTransform().position().approxEquals({xOf(0), 0}));
    // Once the pan ends, the point's drag state props are back to its resting props.
    EXPECT_EQ(shape->point()->stateProps(), shape->point()->props());
    EXPECT_EQ(scene.world->xRange(), (Range{-100, 100})); // the world never pans

    // A pan that misses the point leaves the fraction alone.
    handler.handlePan(State::began, {}, Scene::view({xOf(1), 50}));
    handler.handlePan(State::changed, {}, Scene::view({xOf(0.5), 50}));
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 0, 4));
}

TEST(FractionNumLineWidgetShape, DivisionsSnapThePointAndFlashesHint) {
    const auto shape = numberLine({0, 2, 4});
    // 2/4 is 0.5, and 0.5 * 3 = 1.5 rounds to 2, giving 2/3 on a line with four ticks.
    shape->setDivisions(3); // round(1.5) = 2
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 3));
    EXPECT_EQ(shape->numLine()->values().size(), 4u);
    EXPECT_TRUE(shape->point()->position().approxEquals({xOf(2.0 / 3), 0}));
    shape->setDivisions(3);
    shape->setDivisions(0);
    EXPECT_PRED2(identical, shape->fraction(), Fraction(0, 2, 3));

    // Setting a fraction with a new denominator re-ticks the line, to 11 values for tenths.
    shape->setFraction({0, 1, 10}); // as reveal shows the answer
    EXPECT_EQ(shape->numLine()->values().size(), 11u);
    EXPECT_TRUE(shape->point()->position().approxEquals({xOf(0.1), 0}));

    Scene scene(shape);
    const auto hint = shape->flashHint();
    EXPECT_DOUBLE_EQ(hint->duration(), 2.4);
    // The hint is a sequence of three animations lasting 2.4 in total.
    EXPECT_EQ(std::dynamic_pointer_cast<Anim::AnimationSeq>(hint)->animations().size(), 3u);
    scene.world->play(hint);
    scene.world->update(0.4);
    EXPECT_DOUBLE_EQ(shape->point()->stateProps().outerRadius, 16); // halfway: r + 0.5 * 2r
    // Ten more steps of 0.4 bring the total to 4.4, past the 2.4 duration, so the outer radius is
    // back to 0.
    for (int i = 0; i < 10; ++i) {
        scene.world->update(0.4);
    }
    EXPECT_EQ(hint->state(), Anim::AnimationState::done);
    EXPECT_EQ(shape->point()->stateProps().outerRadius, 0);
}

TEST(FractionWidgetShapes, FadeTransitionChangesTheFractionAndItsReversalShowsItAgain) {
    const auto choco = FractionChocoWidgetShape::create({0, 3, 5});
    Scene scene(choco);
    const auto transition = std::make_shared<Anim::FadeTransition>(
        choco, Anim::EasingMode::linear, 1, [](const Anim::ShapePtr& s) {
            // Runs halfway through the transition: 3/5 at 10 divisions is 6/10.
            std::static_pointer_cast<FractionChocoWidgetShape>(s)->setDivisions(10);
        });
    scene.world->play(transition);
    scene.world->update(0.5);
    scene.world->update(0.5);
    EXPECT_TRUE(identical(choco->fraction(), {0, 6, 10}));
    // Playing the reversal brings back 3/5 with pieces 0 to 2 taken.
    scene.world->play(transition->reversed(1));
    scene.world->update(0.5);
    scene.world->update(0.5);
    EXPECT_TRUE(identical(choco->fraction(), {0, 3, 5}));
    EXPECT_THAT(takenPieces(*choco), ElementsAre(0, 1, 2));

    const auto pizza = FractionPizzaWidgetShape::create({0, 1, 4});
    const auto line = FractionNumLineWidgetShape::create({0, 1, 4}, {0, 1}, std::nullopt, true);
    const auto pizzaCopy = pizza->copySelf();
    const auto lineCopy = line->copySelf();
    pizza->setDivisions(8);
    line->setDivisions(8);
    // `restore` from a copy taken before the change brings back 1/4 after the switch to 8
    // divisions.
    pizza->restore(*pizzaCopy);
    line->restore(*lineCopy);
    EXPECT_TRUE(identical(pizza->fraction(), {0, 1, 4}));
    EXPECT_TRUE(identical(line->fraction(), {0, 1, 4}));
}

} // namespace
