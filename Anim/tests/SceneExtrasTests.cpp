/*
 * Checks scene pieces beyond plain shapes: LaTeX and text shapes that lay themselves out during a
 * world update, fade transitions and their reversal, shape snapshots, Circumscribe, per-glyph text
 * lines, and axes with their tick generators. Scene pairs a 200 by 200 point world with a
 * recording context. step advances the world by one 1/30 s update, and render records one fresh
 * frame. Tests first step or update the world, then read shape state or the recorded calls.
 */
#include "Anim/AnimWorld.h"
#include "Anim/AxesShape.h"
#include "Anim/FadeTransition.h"
#include "Anim/LatexShape.h"
#include "Anim/Render.h"
#include "Anim/TextCharShape.h"
#include "Anim/TextShape.h"
#include "geometry/RecordingContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Anim;
using namespace Geometry;
using testing::ElementsAre;

namespace {

// A 200 x 200 point view of x and y -100...100: one unit per point, the origin at (100, 100).
struct Scene {
    std::shared_ptr<AnimWorld> world = AnimWorld::create();
    RecordingContext context;

    Scene() { world->setSize({200, 200}); }
    void render() {
        context.clear();
        AnimRender().render(*world, context);
    }
    // Several tests need this one update before a shape has its display or its characters.
    void step() { world->update(1.0 / 30); }
    template <class C> std::vector<C> calls() const { return context.callsOf<C>(); }
};

TEST(LatexShape, TypesetsItselfAndDrawsWithItsAnchorOnThePosition) {
    Scene scene;
    const auto formula = LatexShape::create("\\frac{1}{2}", {}, {10, 20}, UnitPoint::center);
    scene.world->add(formula);
    // Typesetting happens in the update, so display is only checked after step.
    scene.step();
    ASSERT_TRUE(formula->display());
    EXPECT_TRUE(formula->display()->error.empty());
    const Rect b = formula->screenBounds();
    EXPECT_GT(b.width(), 0);
    EXPECT_GT(b.height(), 0);
    // One unit per point: the box in world units is the screen box around the anchor.
    EXPECT_NEAR(formula->boundingBox().width(), b.width(), 1e-9);
    // With the centre anchor the box is centred on x 0, and the render offset is minus the
    // vertical middle of the screen box, y0 + height / 2.
    EXPECT_NEAR(formula->boundingBox().center().x, 0, 1e-9);
    EXPECT_NEAR(formula->renderOffset().y, -(b.y0 + b.height() / 2), 1e-9);

    scene.render();
    const auto& calls = scene.context.calls();
    // Position (10, 20) plus the view origin (100, 100).
    const auto at =
        std::find(calls.begin(), calls.end(), DrawCall(Call::TranslateBy{110, 120}));
    ASSERT_NE(at, calls.end());
    // The fraction draws its glyph outlines and its rule after the move.
    EXPECT_EQ(scene.calls<Call::FillRect>().size(), 1u);
    EXPECT_FALSE(scene.calls<Call::DrawPath>().empty());
}

TEST(LatexShape, BadLatexShowsTheErrorLineAndAnEqualTextIsNotTypesetAgain) {
    Scene scene;
    const auto formula = LatexShape::create("\\frac{1}");
    scene.world->add(formula);
    scene.step();
    EXPECT_FALSE(formula->display()->error.empty());
    int changes = 0;
    // changes counts the calls of onChange.
    const auto counted = LatexShape::create("x", LatexProps{.onChange = [&] { ++changes; }});
    scene.world->add(counted);
    // Setting the same text again leaves the shape clean, so nothing is typeset again.
    counted->setLatex("x");
    EXPECT_FALSE(counted->isDirty());
    counted->setLatex("y");
    EXPECT_TRUE(counted->isDirty());
    scene.step();
    // The step typesets once, for "y", so onChange has run once and the dirty flag is cleared.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(counted->isDirty());
}

TEST(LatexShape, FadeTransitionChangesTheFormulaAndItsReversalPutsItBack) {
    const auto world = AnimWorld::create();
    world->setSize({200, 200});
    const auto formula = LatexShape::create("1");
    world->add(formula);
    const auto transition = std::make_shared<FadeTransition>(
        formula, EasingMode::linear, 1,
        [](const ShapePtr& s) { std::static_pointer_cast<LatexShape>(s)->setLatex("2"); });
    // The transition lasts 1 s, and two half-second updates run it to the end, where the change
    // has been applied and alpha is back at 1.
    world->play(transition);
    world->update(0.5);
    world->update(0.5);
    EXPECT_EQ(formula->latex(), "2");
    EXPECT_EQ(formula->alpha(), 1);
    // Played reversed, the same transition brings back "1".
    world->play(transition->reversed(1));
    world->update(0.5);
    world->update(0.5);
    EXPECT_EQ(formula->latex(), "1");
}

TEST(TextShape, FadeTransitionRestoresTextAnchorAndAlpha) {
    const auto world = AnimWorld::create();
    world->setSize({200, 200});
    const auto text = TextShape::create("3", Font{"", 10}, semanticColor(SemanticColor::label));
    world->add(text);
    const auto transition = std::make_shared<FadeTransition>(
        text, EasingMode::linear, 1, [](const ShapePtr& s) {
            auto t = std::static_pointer_cast<TextShape>(s);
            t->setText("4");
            // Both the text and its anchor change, and the reversal must undo both.
            t->setPositionAnchor(UnitPoint::left);
        });
    world->play(transition);
    world->update(0.5);
    world->update(0.5);
    EXPECT_EQ(text->attributedText().string(), "4");
    world->play(transition->reversed(1));
    world->update(0.5);
    world->update(0.5);
    EXPECT_EQ(text->attributedText().string(), "3");
    // The reversal returns the anchor to center, its value before the change.
    EXPECT_EQ(text->positionAnchor(), UnitPoint::center);
}

TEST(PathShape, CopiesSelfKeepsOutlineStyleAndAlpha) {
    const auto shape = PathShape::create(Path::rect({0, 0, 1, 1}), {});
    shape->setAlpha(0.3);
    // The copy is taken at alpha 0.3 with the 1 by 1 path, and restore later brings back the path,
    // props and alpha from it.
    const auto copy = shape->copySelf();
    shape->setPath(Path::rect({0, 0, 5, 5}));
    shape->props().lineWidth = 9;
    shape->setAlpha(1);
    shape->restore(*copy);
    EXPECT_EQ(shape->localPath(), Path::rect({0, 0, 1, 1}));
    EXPECT_NE(shape->props().lineWidth, 9);
    EXPECT_EQ(shape->alpha(), 0.3);
}

TEST(Circumscribe, BuildsItsOwnOutlineAroundTheShapes) {
    Scene scene;
    const auto square = PathShape::create(Path::rect({0, 0, 10, 10}), {});
    scene.world->add(square);
    CircumferenceProps props;
    props.padding = 0;
    props.strokeColor = DynamicColor(Color::black);
    // The outline shape already exists and tracks the square before the animation is played.
    const auto circumscribe = std::make_shared<Circumscribe>(
        std::vector<ShapePtr>{square}, props, EasingMode::linear, AddOrRemoveShapeFrom::world(),
        true, false, 1);
    const auto outline = std::dynamic_pointer_cast<CircumferenceShape>(
        circumscribe->circumferenceShape());
    ASSERT_TRUE(outline);
    EXPECT_THAT(outline->shapes(), ElementsAre(square));
    EXPECT_EQ(outline->unitLength(), 1);
    EXPECT_EQ(outline->props(), props);
    scene.world->play(circumscribe);
    scene.world->update(0.5);
    // Half way through, the outline is in the world at progress 0.5 with a non-empty path.
    EXPECT_EQ(outline->parent(), scene.world->root());
    EXPECT_DOUBLE_EQ(outline->progress(), 0.5);
    EXPECT_FALSE(outline->localPath().isEmpty());
    scene.world->update(0.5);
    // After 1.1 s in all, the outline has been taken out of the world again.
    scene.world->update(0.1);
    EXPECT_EQ(outline->parent(), nullptr); // cleaned up
}

TEST(TextLineShape, OneShapePerGlyphEachDrawingOnlyItsGlyphWhereTheLinePutsIt) {
    Scene scene;
    AttributedText text("ab", {Font{"", 10}, semanticColor(SemanticColor::label)});
    text.spans.push_back({"c", {Font{"", 10}, semanticColor(SemanticColor::label)}});
    // Two spans, "ab" and "c", give three glyph shapes in two runs.
    const auto line = TextLineShape::create(text, {0, 0}, UnitPoint::center);
    scene.world->add(line);
    scene.step();
    ASSERT_EQ(line->chars().size(), 3u);
    EXPECT_THAT(line->runLengths(), ElementsAre(2u, 1u));
    // Fake glyphs are 6 x 10 from y -2, three side by side: the line's centre is (9, 3), so
    // the first glyph's centre (3, 3) lies 6 points left of the anchor.
    EXPECT_EQ(line->chars()[0]->anchorOffset(), (Point{-6, 0}));
    scene.render();
    // Each glyph shape draws only its own glyph, giving one DrawGlyphRun per character: the second
    // from run 0, the third from run 1.
    const auto runs = scene.calls<Call::DrawGlyphRun>();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].run, 0u);
    EXPECT_EQ(runs[1].glyphs, (GlyphRange{1, 1}));
    EXPECT_EQ(runs[2].run, 1u);

    // A turned glyph turns about its own centre.
    line->chars()[0]->transform().setAngle(Rad::halfPi);
    scene.render();
    const auto& calls = scene.context.calls();
    const auto at = std::find(calls.begin(), calls.end(), DrawCall(Call::TranslateBy{-6, 0}));
    ASSERT_NE(at, calls.end());
    EXPECT_EQ(*(at + 1), DrawCall(Call::RotateBy{Rad::halfPi}));
    // The glyph's own centre (3, 3) goes to the moved origin, hence the text position (-3, -3).
    EXPECT_EQ(*(at + 3), DrawCall(Call::SetTextPosition{{-3, -3}}));

    // Shorter text rebuilds the glyph shapes on the next update, down to two.
    line->setText("ab");
    scene.step();
    EXPECT_EQ(line->chars().size(), 2u);
}

TEST(LinearAxisGenerator, RoundStepsWithinTheTickBudget) {
    struct Case {
        double min, max;
        int maxTicks;
        double minStep;
        double step;
    };
    // For example, -3...3 with 4 ticks needs a step of at least 6 / 4 = 1.5 and gets 2, a minimum
    // step of 2 beats the 1 chosen for 0...7, and the empty span 5...5 gives step 0.
    for (const Case& c : {Case{-100, 100, 10, 0, 20}, Case{0, 1, 10, 0, 0.1},
                          Case{0, 7, 10, 0, 1}, Case{0, 7, 10, 2, 2}, Case{-3, 3, 4, 0, 2},
                          Case{5, 5, 10, 0, 0}}) {
        LinearAxisGenerator g;
        g.maxTicks = c.maxTicks;
        g.minStep = c.minStep;
        EXPECT_DOUBLE_EQ(g.step(c.min, c.max), c.step) << c.min << " " << c.max;
    }
    LinearAxisGenerator g;
    g.maxTicks = 4;
    // Step 2 over -3...3 gives ticks at -2, 0 and 2.
    const auto ticks = g.ticks(-3, 3, 100);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0], (AxisTick{-2, "-2"}));
    EXPECT_EQ(ticks[1], (AxisTick{0, std::nullopt})); // no label at zero unless asked
    g.labelAtZero = true;
    EXPECT_EQ(g.ticks(-3, 3, 100)[1].label, "0");
    // Labels are rounded to the step, which hides floating-point noise and negative zero.
    EXPECT_EQ(axisLabel(0.30000000000000004, 0.1), "0.3");
    EXPECT_EQ(axisLabel(-0.0, 1), "0");
}

TEST(StickyAxisGenerator, KeepsTheAxisLineInsideTheView) {
    const StickyAxisGenerator start(std::make_shared<LinearAxisGenerator>(), 10, true);
    const StickyAxisGenerator end(std::make_shared<LinearAxisGenerator>(), 10, false);
    // Zero inside -50...50 keeps the axis at 0. With zero outside 20...120, at one unit per point,
    // the 10 point inset keeps it at 20 + 10 = 30 from the start or at 120 - 10 = 110 from the
    // end.
    EXPECT_EQ(start.axisPosition({-50, 50}, 100), 0);
    EXPECT_EQ(start.axisPosition({20, 120}, 100), 30);
    EXPECT_EQ(end.axisPosition({20, 120}, 100), 110);
    // A plain linear generator answers 0 even with zero outside the range.
    EXPECT_EQ(LinearAxisGenerator().axisPosition({20, 120}, 100), 0);
}

TEST(AxesRender, GridsAxisLinesWithHeadsAndLabelsAcrossTheView) {
    Scene scene;
    AxisProps x;
    AxisProps y;
    y.enabled = false;
    const auto axes = AxesShape::create(x, y);
    scene.world->add(axes);
    scene.render();
    // The x axis at y = 0 (100 points up), ticks every 20 units: 11 grid lines, one shaft,
    // one head, and 10 labels (none at zero).
    const auto paths = scene.calls<Call::DrawPath>();
    // One path holds all the grid lines, then the shaft is stroked and the head filled.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[1].mode, DrawMode::stroke);
    EXPECT_EQ(paths[2].mode, DrawMode::fill);
    EXPECT_EQ(scene.calls<Call::DrawTextLine>().size(), 10u);
    AxesRender render(axes, scene.world->pixelSpace());
    // World y 0 sits 100 points up the 200 point view.
    EXPECT_EQ(render.xAxis, 100);
    EXPECT_EQ(render.xTicks.size(), 11u);
    // The first label sits at the left edge, x 0, and 4 points from the axis line at 100.
    EXPECT_EQ(render.xLabels.front().at, (Point{0, 96}));
}

} // namespace
