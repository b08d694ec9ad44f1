/*
 * Exercises the shape library: hit testing and drag styling of points, number-line tick generation
 * and label layout, arrow and circumference progress, text retypesetting, fraction stacking, path
 * outlines in view points, image sizing, and the engine animations that draw progressable shapes.
 * Most tests build a PixelSpace with spaceFor and pass it to update before reading bounding boxes,
 * because text, fraction and image sizes are measured in view points and converted to world units
 * through that space. Text sizes come from FakeTextLayout, so widths follow from glyph counts
 * alone.
 */
#include "Anim/AnimWorld.h"
#include "Anim/Animations.h"
#include "Anim/FractionShape.h"
#include "Anim/NumberLineShape.h"
#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "geometry/FakeTextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

using namespace Anim;
using namespace Geometry;
using testing::ElementsAre;

namespace {

// x -100...100 across `width` points, y alike (one world unit per point at 200 x 200).
PixelSpace spaceFor(double width, double height, Range x = {-100, 100}, Range y = {-100, 100}) {
    // Each axis is a LinearScale from the world range onto 0...extent, so a width of 400 over the
    // default 200-unit range gives 2 points per unit.
    return {LinearScale{{x.min, x.max}, {0, width}}, LinearScale{{y.min, y.max}, {0, height}}};
}

// A red dot whose 40-point touch radius is much larger than its 8-unit drawn radius, so the hit
// tests below measure the touch radius and not the drawn one.
PointProps dotProps() {
    PointProps p;
    p.radius = 8;
    p.fillColor = Color{1, 0, 0, 1};
    p.sensitiveRadius = 40;
    return p;
}

TEST(PointShape, HitOnlyWithinTheTouchRadiusInViewPointsAndWhenVisible) {
    // The same 40-point radius whatever the world's zoom.
    for (const double width : {200.0, 50.0, 2000.0}) {
        const PixelSpace space = spaceFor(width, width);
        // At width 50 one point is 4 world units, so the 40-point edge lies at x = 170; at width
        // 2000 it is 0.1, so the edge lies at x = 14.
        const double perPoint = 200 / width; // world units per view point
        const auto point = PointShape::create(dotProps(), std::nullopt, {10, 10});
        EXPECT_EQ(point->hitTest(space, HitTesting::drag, {10 + 40 * perPoint, 10}), point)
            << width;
        EXPECT_EQ(point->hitTest(space, HitTesting::drag, {10 + 41 * perPoint, 10}), nullptr)
            << width;
        EXPECT_EQ(point->hitTest(space, HitTesting::any, {10, 10}), point);
        // The dot answers drag and any but not tap, even at its centre.
        EXPECT_EQ(point->hitTest(space, HitTesting::tap, {10, 10}), nullptr);
        point->setAlpha(0);
        // A fully transparent dot is not hittable at all.
        EXPECT_EQ(point->hitTest(space, HitTesting::drag, {10, 10}), nullptr);
    }
}

TEST(PointShape, DragStyleHaloAndAlpha) {
    const auto point = PointShape::create(dotProps());
    // The default drag style adds a halo 16 across and the fill colour at 0.4 alpha.
    EXPECT_EQ(point->dragProps().outerRadius, 16);
    EXPECT_EQ(point->dragProps().outerFillColor, DynamicColor(Color{1, 0, 0, 0.4}));
    // beginDrag switches stateProps to the drag style and endDrag switches it back, while setAlpha
    // changes alpha in both.
    point->beginDrag();
    EXPECT_EQ(point->stateProps(), point->dragProps());
    point->endDrag();
    EXPECT_EQ(point->stateProps(), point->props());
    point->setAlpha(0.3);
    EXPECT_EQ(point->props().alpha, 0.3);
    EXPECT_EQ(point->stateProps().alpha, 0.3);

    PointProps custom = dotProps();
    custom.radius = 12;
    // A second argument replaces the default drag style outright.
    const auto withOwn = PointShape::create(dotProps(), custom);
    EXPECT_EQ(withOwn->dragProps(), custom);
}

TEST(PointShape, DraggingUnderAMovedTurnedAndScaledParentKeepsTheDotUnderTheFinger) {
    const auto world = AnimWorld::create();
    const auto parent = BaseShape::create();
    parent->transform().setPosition({10, 5});
    parent->transform().setAngle(Rad::fromDegrees(60));
    parent->transform().setScale(2);
    world->add(parent);
    const auto point = PointShape::create(dotProps());
    parent->addChild(point);
    // drag takes a world point, so the parent's move, 60-degree turn and doubling must be undone
    // to get the local position that puts the dot back at (3, -4) in the world.
    point->drag({3, -4});
    EXPECT_TRUE(point->worldTransform().position().approxEquals({3, -4}));

    const auto loose = PointShape::create(dotProps());
    loose->drag({3, -4});
    // Without a parent the world point becomes the position directly.
    EXPECT_EQ(loose->position(), (Point{3, -4}));
}

// One generator case: the range, the denominator, and the expected tick values with their major
// flags in order.
struct TickCase {
    Range range;
    std::int64_t denominator;
    std::vector<double> values;
    std::vector<bool> majors;
};

TEST(FractionNumberLineGenerator, TicksCoverTheWholeNumbersInsideTheRange) {
    // Ticks run in steps of 1/denominator only between whole numbers inside the range, so
    // 0.5...1.5 gives just 1 and 0.2...0.8 gives none; whole values are major. Non-positive
    // denominators, ranges needing a billion ticks, and infinite or enormous ranges give no ticks.
    const std::vector<TickCase> cases{
        {{0, 1}, 4, {0, 0.25, 0.5, 0.75, 1}, {true, false, false, false, true}},
        {{0.5, 1.5}, 4, {1}, {true}},
        {{-1, 0}, 2, {-1, -0.5, 0}, {true, false, true}},
        {{0.2, 0.8}, 4, {}, {}},
        {{0, 1}, 0, {}, {}},
        {{0, 1}, -3, {}, {}},
        {{0, 1e9}, 10, {}, {}}, // far more ticks than any screen shows
        {{0, std::numeric_limits<double>::infinity()}, 2, {}, {}},
        {{-1e300, 1e300}, 1, {}, {}},
    };
    for (const auto& c : cases) {
        // Null callbacks leave every tick without labels.
        const FractionNumberLineGenerator generator(c.denominator, nullptr, nullptr);
        std::vector<double> values;
        std::vector<bool> majors;
        for (const auto& tick : generator.ticks(c.range.min, c.range.max)) {
            values.push_back(tick.value);
            majors.push_back(tick.isMajorTick);
        }
        EXPECT_EQ(values, c.values) << c.range.min << "..." << c.range.max << " /" << c.denominator;
        EXPECT_EQ(majors, c.majors);
    }
}

TEST(FractionNumberLineGenerator, LabelCallbacksGetEveryFractionAndDefaultsLabelWholes) {
    std::vector<std::string> seen;
    const FractionNumberLineGenerator generator(
        3,
        [&](const Rerodi::Fraction& f) {
            seen.push_back(f.description());
            // Returning null leaves this tick without a top label.
            return nullptr;
        },
        FractionNumberLineGenerator::defaultBottomLabel);
    const auto ticks = generator.ticks(0, 1);
    // The callback sees unreduced fractions over the generator's denominator, including 0/3 and
    // 3/3 at the ends.
    EXPECT_THAT(seen, ElementsAre("0/3", "1/3", "2/3", "3/3"));
    ASSERT_EQ(ticks.size(), 4u);
    const auto first = std::dynamic_pointer_cast<TextShape>(ticks[0].bottomLabel);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->attributedText().string(), "0");
    // The default bottom label writes the whole number as text in Verdana 18 and leaves fractional
    // ticks unlabelled.
    EXPECT_EQ(first->attributedText().spans[0].attributes.font, (Font{"Verdana", 18}));
    EXPECT_EQ(ticks[1].bottomLabel, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<FractionShape>(
                  FractionNumberLineGenerator::defaultTopLabel({0, 1, 3})),
              nullptr);
}

TEST(NumberLineShape, BuildsTicksAndPlacesLabelsAboveAndBelow) {
    const auto topOf = [](const Rerodi::Fraction& f) -> ShapePtr {
        // With denominator 2 only 1/2 has numerator 1, so exactly one top label is made.
        return f.numerator == 1 ? TextShape::create("x", Font{"", 10}, labelColor()) : nullptr;
    };
    NumberLineShape::Options options;
    // Minor ticks are 5 long and major ticks 10, centred on the line, as the segment checks below
    // show.
    options.tickProps = {Color::black, std::nullopt, 3, 5, LineCap::round};
    options.majorTickProps = {Color::black, std::nullopt, 3, 10, LineCap::round};
    options.generator = std::make_shared<FractionNumberLineGenerator>(
        2, topOf, FractionNumberLineGenerator::defaultBottomLabel);
    // With length 186 and endMargin 6 the range 0...1 maps onto x 0...180, so 1/2 sits at x 90.
    options.length = 186;
    options.endMargin = 6;
    options.range = {0, 1};
    const auto line = NumberLineShape::create(options);

    EXPECT_EQ(line->values(), (std::vector<double>{0, 0.5, 1}));
    // Label vectors are indexed by tick, so topLabels()[1] belongs to the 1/2 tick and
    // bottomLabels()[2] to the tick at 1.
    ASSERT_EQ(line->children().size(), 1u + 3 + 1 + 2); // arrow, ticks, one top, two bottoms
    EXPECT_EQ(line->children()[0], line->arrow());
    EXPECT_EQ(line->children()[4], line->topLabels()[1]);
    EXPECT_EQ(line->ticks()[1]->segment(), (Segment{{0, -2.5}, {0, 2.5}}));
    EXPECT_EQ(line->ticks()[2]->segment(), (Segment{{0, -5}, {0, 5}}));
    EXPECT_EQ(line->ticks()[2]->transform().position(), (Point{180, 0}));
    EXPECT_DOUBLE_EQ(line->valueForX(90), 0.5);

    // Label placement happens in update, which needs the pixel space to size the text.
    line->update(spaceFor(200, 200), 0.1);
    // Bottom-centre of the top label on (x, 5 + 2); top-centre of the bottom labels on (x, -7).
    const auto placed = [](const ShapePtr& s) {
        return s->boundingBox().transformed(s->transform().affine());
    };
    const Rect top = placed(line->topLabels()[1]);
    // The 1/2 tick is minor (half-length 2.5), yet its label still sits at y 7, the height used
    // above a major tick.
    EXPECT_TRUE(UnitPoint::bottom.point(top).approxEquals({90, 7}));
    const Rect bottom = placed(line->bottomLabels()[2]);
    EXPECT_TRUE(UnitPoint::top.point(bottom).approxEquals({180, -7}));
    // The line's bounding box grows to include the labels hanging below it.
    EXPECT_TRUE(line->boundingBox().contains(UnitPoint::bottom.point(bottom)));

    // A rebuild with another generator starts over from the arrow.
    line->setGenerator(std::make_shared<EmptyNumberLineGenerator>());
    // setGenerator alone does not rebuild; rebuild clears every tick and label, leaving only the
    // arrow.
    line->rebuild();
    EXPECT_THAT(line->children(), ElementsAre(line->arrow()));
    EXPECT_TRUE(line->values().empty());
}

TEST(ArrowShape, ProgressShaftAndHead) {
    ArrowProps props;
    props.tipHeight = 3;
    props.tipBase = 2;
    const auto arrow = ArrowShape::create({0, 0}, {10, 0}, props);
    // Two elements draw the shaft (move and line), and four draw the head.
    EXPECT_EQ(arrow->localPath().elements().size(), 2u + 4); // shaft, then the closed head
    const Rect box = arrow->localPath().boundingBox();
    // The head's base of 2 sets the box's height to -1...1.
    EXPECT_TRUE(box.approxEquals({0, -1, 10, 1}));

    // Once the drawn length is below the 3-unit tip height, only the shaft is drawn.
    arrow->setProgress(0.25); // 2.5 long, shorter than the head
    EXPECT_THAT(arrow->localPath().elements(), ElementsAre(Path::Element{Path::MoveTo{{0, 0}}},
                                                           Path::Element{Path::LineTo{{2.5, 0}}}));
    arrow->setProgress(0);
    EXPECT_TRUE(arrow->localPath().isEmpty());
    EXPECT_TRUE(arrow->path(spaceFor(200, 200)).isEmpty());
}

// Counts how often it is asked to typeset.
class CountingLayout final : public TextLayout {
public:
    std::shared_ptr<const TextLine> typeset(const AttributedText& text) const override {
        ++count;
        return fake.typeset(text);
    }
    mutable int count = 0;
    FakeTextLayout fake;
};

TEST(TextShape, RetypesetsOnlyRealChangesAndSizesItsBoxInWorldUnits) {
    const auto layout = std::make_shared<CountingLayout>();
    const auto text = TextShape::create(AttributedText("12", {Font{"", 10}, labelColor()}), {5, 5},
                                        UnitPoint::center, 1, layout);
    // Creation typesets once.
    EXPECT_EQ(layout->count, 1);
    // Fake glyphs: 6 x 10 points each; at 2 points per unit the box is 6 x 5 units.
    const PixelSpace space = spaceFor(400, 400);
    text->update(space, 0.1);
    EXPECT_TRUE(text->boundingBox().approxEquals({-3, -2.5, 3, 2.5}));

    // Setting the same text and colour does not mark the line dirty, so the next update does not
    // typeset again.
    text->setText("12");
    text->setColor(labelColor());
    EXPECT_FALSE(text->isCTLineDirty());
    text->update(space, 0.1);
    EXPECT_EQ(layout->count, 1);

    // A real change marks the line dirty, and the next update typesets once more with the new
    // colour.
    text->setText("123");
    text->setColor(Color::white);
    EXPECT_TRUE(text->isCTLineDirty());
    text->update(space, 0.1);
    EXPECT_EQ(layout->count, 2);
    EXPECT_EQ(text->ctLine()->text().spans[0].attributes.color, DynamicColor(Color::white));
    // "123" is 18 points, 9 units wide, so it spans -4.5...4.5 around the centre anchor.
    EXPECT_TRUE(text->boundingBox().approxEquals({-4.5, -2.5, 4.5, 2.5}));

    text->setPositionAnchor(UnitPoint::bottomLeft);
    text->update(space, 0.1);
    // A bottom-left anchor moves the box so it starts at the origin.
    EXPECT_TRUE(text->boundingBox().approxEquals({0, 0, 9, 5}));
}

TEST(FractionShape, StacksTheNumeratorOverTheLineOverTheDenominatorWithTheWholeOnTheLeft) {
    // One unit per point; fake glyphs 0.6 em by 1 em.
    const FractionProps props{1, 2, 3, 4, labelColor(), 0};
    // Text size 10 makes each glyph 6 x 10 units here, so the two-glyph "12" is 12 wide, the
    // widest part.
    const auto fraction = FractionShape::fromTexts("1", "12", "5", labelColor(), props, 10, {0, 0},
                                                   UnitPoint::bottomLeft);
    fraction->update(spaceFor(200, 200), 0.1);
    const auto worldBox = [](const std::shared_ptr<BaseShape>& c) {
        return c->boundingBox().transformed(c->transform().affine());
    };
    const Rect num = worldBox(fraction->numeratorContainer());
    const Rect den = worldBox(fraction->denominatorContainer());
    const Rect whole = worldBox(fraction->wholeContainer());
    const Segment line = fraction->line()->segment();
    EXPECT_DOUBLE_EQ(line.length(), 12); // the wider part
    EXPECT_DOUBLE_EQ(num.center().x, line.point(0.5).x);
    EXPECT_DOUBLE_EQ(num.y0 - line.p.y, 1 + 3); // half the line width, then the spacing
    EXPECT_DOUBLE_EQ(line.p.y - den.y1, 1 + 3);
    EXPECT_DOUBLE_EQ(line.p.x - whole.x1, 4);
    EXPECT_DOUBLE_EQ(whole.center().y, line.p.y);
    // The box's bottom-left corner sits on the origin.
    EXPECT_TRUE(fraction->boundingBox().origin().approxEquals(Point::zero));
    EXPECT_TRUE(fraction->boundingBox().approxEquals(whole.unionWith(num).unionWith(den)));

    // A minimum line length wins over narrow parts.
    const auto wide = FractionShape::fromTexts(std::nullopt, "1", "2", labelColor(),
                                               FractionProps{1, 1, 2, 4, labelColor(), 30}, 10, {},
                                               UnitPoint::center);
    wide->update(spaceFor(200, 200), 0.1);
    EXPECT_DOUBLE_EQ(wide->line()->segment().length(), 30);
    EXPECT_TRUE(wide->boundingBox().center().approxEquals(Point::zero));
}

TEST(PathShapes, OutlinesInViewPoints) {
    // x: 2 points per unit, y: 1 point per unit.
    const PixelSpace space = spaceFor(400, 200);
    const auto world = AnimWorld::create();
    const auto group = BaseShape::create();
    group->transform().setPosition({10, 0});
    group->transform().setAngle(Rad::halfPi);
    world->add(group);

    const auto circle = CircleShape::create({{0, 0}, 5}, {});
    group->addChild(circle);
    // The circle's centre is world (10, 0), which maps to view (220, 100).
    const Path outline = circle->path(space);
    const auto& ellipse = std::get<Path::Ellipse>(outline.elements().at(0));
    // Round although the axes differ, and not squashed by the quarter turn.
    EXPECT_TRUE(ellipse.rect.approxEquals(Rect::withCenter({220, 100}, {20, 20})));

    const auto segment = SegmentShape::create({{0, 0}, {1, 0}}, SegmentProps{});
    group->addChild(segment);
    const Path seg = segment->path(space);
    // The local end (1, 0) turns a quarter to (0, 1), moves to world (10, 1), and maps to view
    // (220, 101).
    EXPECT_EQ(std::get<Path::LineTo>(seg.elements()[1]).to, (Point{220, 101}));

    const auto sector = SectorShape::create({{{0, 0}, 1}, Rad::zero, Rad::halfPi}, {});
    EXPECT_TRUE(sector->boundingBox().approxEquals({0, 0, 1, 1}));
    // A quarter sector of radius 1 from angle 0 fills the unit square's box.
    EXPECT_EQ(sector->path(space).elements().size(), 1u + 2 + 1); // centre, line, curve, close
}

TEST(CircleShape, CloneHasItsOwnStyleAndTapsNeedAHandler) {
    const PixelSpace space = spaceFor(200, 200);
    const auto circle = CircleShape::create({{1, 1}, 2}, CircleProps{});
    circle->transform().setPosition({5, 0});
    // The clone copies the transform but owns its own style, so changing its alpha leaves the
    // original at 1.
    const auto clone = std::dynamic_pointer_cast<CircleShape>(circle->clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform().position(), (Point{5, 0}));
    clone->setAlpha(0.1);
    EXPECT_EQ(circle->alpha(), 1);

    // Taps miss until onTap is set, and drags never hit a circle.
    EXPECT_EQ(circle->hitTest(space, HitTesting::tap, {6, 1}), nullptr);
    std::vector<Point> taps;
    circle->onTap = [&](Point at) { taps.push_back(at); };
    EXPECT_EQ(circle->hitTest(space, HitTesting::tap, {6, 1}), circle);
    EXPECT_EQ(circle->hitTest(space, HitTesting::drag, {6, 1}), nullptr);
    // The centre is local (1, 1) plus the position (5, 0), world (6, 1); x 9 is 3 away, beyond the
    // radius of 2.
    EXPECT_EQ(circle->hitTest(space, HitTesting::tap, {9, 1}), nullptr);
    circle->tap({6, 1});
    EXPECT_THAT(taps, ElementsAre(Point{6, 1}));
}

TEST(CircumferenceShape, OutlinesItsShapesUpToItsProgress) {
    const auto world = AnimWorld::create();
    const auto a = PathShape::create(Path::rect({0, 0, 4, 2}), {});
    const auto b = PathShape::create(Path::rect({0, 0, 2, 2}), {});
    b->transform().setPosition({6, 0});
    world->add(a);
    world->add(b);
    CircumferenceProps props;
    props.padding = 1;
    const auto outline = CircumferenceShape::create({a, b}, props);
    world->add(outline);
    // The shapes cover 0...8 x 0...2; padding 1 grows that to -1...9 x -1...3, a 10 x 4 box with a
    // perimeter of 28.
    EXPECT_TRUE(outline->localPath().boundingBox().approxEquals({-1, -1, 9, 3}));

    // 3/7 of 28 is 12, so the path runs the 10-unit top edge from (-1, 3) to (9, 3), then 2 units
    // down.
    outline->setProgress(3.0 / 7); // 12 of the 28 around: the top edge and 2 units down
    const Path quarter = outline->localPath();
    EXPECT_TRUE(quarter.currentPoint()->approxEquals({9, 1}));
    outline->setProgress(0);
    EXPECT_TRUE(outline->localPath().isEmpty());

    props.shape = CircumferenceKind::circle;
    const auto ring = CircumferenceShape::create({b}, props);
    const Rect ringBox = ring->localPath().boundingBox();
    EXPECT_TRUE(ringBox.center().approxEquals({7, 1}));
    // The circle passes through the corners of b's padded 4 x 4 box, 5...9 x -1...3, so its
    // diameter is that box's diagonal and its centre is (7, 1).
    EXPECT_NEAR(ringBox.width(), 4 * std::sqrt(2.0), 1e-6); // the padded box's diagonal
}

TEST(ImageShape, SizedByItsPreferredWidthAroundItsAnchor) {
    const Image picture{"pizza", {200, 100}};
    const auto image =
        ImageShape::create(picture, {{3, 4}, 2, 50, std::nullopt, UnitPoint::center, std::nullopt});
    // The 200 x 100 picture at preferred width 50 keeps its 2:1 aspect, giving a 50 x 25 box
    // around the centre anchor.
    EXPECT_EQ(image->transform().scale(), 2);
    EXPECT_TRUE(image->boundingBox().approxEquals({-25, -12.5, 25, 12.5}));
    // At 2 points per unit the 50 x 25 box is 100 x 50 view points.
    EXPECT_TRUE(image->viewSize(spaceFor(400, 400)).approxEquals({100, 50}));

    const auto natural = ImageShape::create(
        picture, {{}, 1, std::nullopt, std::nullopt, UnitPoint::bottomLeft, std::nullopt});
    // Without a preferred width, update sizes the box from the picture's 200 x 100 points, 100 x
    // 50 units at 2 points per unit.
    natural->update(spaceFor(400, 400), 0.1); // natural size in points: 100 x 50 units
    EXPECT_TRUE(natural->boundingBox().approxEquals({0, 0, 100, 50}));
}

TEST(ProgressableShapes, DrawnAndUndrawnByTheEngineAnimations) {
    // Both shapes must satisfy the ProgressableShape concept for the engine animations to drive
    // them.
    static_assert(ProgressableShape<ArrowShape> && ProgressableShape<CircumferenceShape>);
    const auto world = AnimWorld::create();
    const auto arrow = ArrowShape::create({0, 0}, {10, 0}, ArrowProps::standard(), 0);
    world->play(
        std::make_shared<Show>(arrow, EasingMode::linear, AddOrRemoveShapeFrom::world(), false, 1));
    world->update(0.5);
    EXPECT_EQ(arrow->parent(), world->root());
    // Show adds the arrow to the world and, with linear easing over 1 second, its progress is 0.5
    // after half a second.
    EXPECT_DOUBLE_EQ(arrow->progress(), 0.5);

    // The last argument starts the outline at progress 0, just as the arrow was created.
    const auto outline = CircumferenceShape::create({arrow}, CircumferenceProps{}, 0);
    world->play(std::make_shared<Circumscribe>(outline, EasingMode::linear,
                                               AddOrRemoveShapeFrom::world(), true, false, 1));
    world->update(0.5);
    EXPECT_EQ(outline->parent(), world->root());
    EXPECT_FALSE(outline->localPath().isEmpty());
    world->update(0.5);
    world->update(0.5);
    // By the third half-second update the circumscribe animation has removed the outline from the
    // world, and the arrow's Show, which ended at one second, left it fully drawn.
    EXPECT_EQ(outline->parent(), nullptr); // cleaned up
    EXPECT_DOUBLE_EQ(arrow->progress(), 1);
}

} // namespace
