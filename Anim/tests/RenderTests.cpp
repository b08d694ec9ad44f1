/*
 * Checks how AnimRender turns an AnimWorld into calls on a RecordingContext. It covers the y flip
 * that opens each frame, alpha and clipping down the shape tree, and how path, point, text, image
 * and clip shapes pick their draw mode, style and geometry. Each Scene pairs a 200 by 200 point
 * world with a recording context. render clears the recording first so each check sees a single
 * frame, and modes lists the draw mode of every recorded path in order. A custom RenderProvider
 * shows ArrayRenderProvider taking, for each shape, the first provider that answers, and the last
 * test covers the RenderContext alpha stack alone.
 */
#include "Anim/AnimWorld.h"
#include "Anim/Render.h"
#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "geometry/RecordingContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
        // Without the clear, calls from an earlier frame would be counted again by the next check.
        context.clear();
        AnimRender().render(*world, context);
    }
    const std::vector<Drawing>& drawings() const { return context.drawings(); }
    std::vector<DrawMode> modes() const {
        std::vector<DrawMode> out;
        // Only DrawPath calls carry a draw mode, so other calls are skipped.
        for (const auto& call : context.callsOf<Call::DrawPath>()) {
            out.push_back(call.mode);
        }
        return out;
    }
};

// The stroke defaults to absent, so style(x) alone gives a fill-only style.
PathProps style(OptionalColor fill, OptionalColor stroke = std::nullopt) {
    PathProps props;
    props.fillColor = std::move(fill);
    props.strokeColor = std::move(stroke);
    return props;
}

// A 10 by 10 square at the origin, filled black unless other props are given.
std::shared_ptr<PathShape> square(PathProps props = style(Color::black)) {
    return PathShape::create(Path::rect({0, 0, 10, 10}), std::move(props));
}

TEST(AnimRender, NothingUntilTheViewIsLaidOutThenAFlippedBalancedFrame) {
    Scene scene;
    scene.world->add(square());
    // A view one point high records nothing at all, not even a save, so the expectations below
    // only hold once both sides are larger.
    scene.world->setSize({1, 1});
    scene.render();
    EXPECT_TRUE(scene.context.calls().empty());
    scene.world->setSize({200, 1});
    scene.render();
    EXPECT_TRUE(scene.context.calls().empty());

    scene.world->setSize({200, 100});
    scene.render();
    const auto& calls = scene.context.calls();
    ASSERT_GE(calls.size(), 3u);
    // Each frame opens with a save, then flips: a translate by the view height of 100, then a
    // scale of y by -1.
    EXPECT_EQ(calls[0], DrawCall(Call::SaveGState{}));
    EXPECT_EQ(calls[1], DrawCall(Call::TranslateBy{0, 100}));
    EXPECT_EQ(calls[2], DrawCall(Call::ScaleBy{1, -1}));
    // Every save has been matched by a restore, and no restore ran without a save before it.
    EXPECT_EQ(scene.context.saveDepth(), 0u);
    EXPECT_EQ(scene.context.unbalancedRestores(), 0);
    ASSERT_EQ(scene.drawings().size(), 1u);
    // The flip maps world y up onto the screen's y down.
    const Drawing& d = scene.drawings()[0];
    // Under the flip, y = 10 goes to 100 - 10 = 90.
    EXPECT_TRUE(d.state.transform.apply(Point{100, 10}).approxEquals({100, 90}));
}

TEST(AnimRender, AlphaMultipliesDownTheTreeAndAnInvisibleGroupHidesItsSubtree) {
    Scene scene;
    const auto group = BaseShape::create();
    const auto inner = BaseShape::create();
    const auto leaf = square();
    group->setAlpha(0.5);
    inner->addChild(leaf);
    // Alpha 0.5 on group, times 1 on inner, times 0.5 on leaf gives 0.25 for the leaf's drawing.
    group->addChild(inner);
    leaf->setAlpha(0.5);
    const auto sibling = square();
    scene.world->add(group);
    scene.world->add(sibling);
    scene.render();
    ASSERT_EQ(scene.drawings().size(), 2u);
    EXPECT_DOUBLE_EQ(scene.drawings()[0].state.alpha, 0.25);
    EXPECT_DOUBLE_EQ(scene.drawings()[1].state.alpha, 1); // restored after the group

    // At alpha 0 the whole group subtree is skipped, so only the sibling is drawn.
    group->setAlpha(0);
    scene.render();
    ASSERT_EQ(scene.drawings().size(), 1u);
    EXPECT_DOUBLE_EQ(scene.drawings()[0].state.alpha, 1);
}

TEST(PathRender, DrawModeFromTheColoursThatShow) {
    // A fill counts only when it is set and not clear, and fillStroke needs both colours to show.
    // Every case without a showing fill is stroked, even when the stroke is absent or clear as
    // well.
    const std::vector<std::pair<PathProps, DrawMode>> cases{
        {style(Color::black, Color::white), DrawMode::fillStroke},
        {style(Color::black), DrawMode::fill},
        {style(Color::black, Color::clear), DrawMode::fill},
        {style(std::nullopt, Color::white), DrawMode::stroke},
        {style(Color::clear, Color::clear), DrawMode::stroke}, // invisible, yet never filled
        {style(std::nullopt), DrawMode::stroke},
    };
    for (const auto& [props, mode] : cases) {
        Scene scene;
        scene.world->add(square(props));
        scene.render();
        EXPECT_THAT(scene.modes(), ElementsAre(mode));
    }
}

TEST(PathRender, StyleInViewPointsScaledByTheWorldScaleAndResolvedForTheAppearance) {
    Scene scene;
    const auto group = BaseShape::create();
    // Group scale 3 and position (10, 0) put the segment's end (1, 0) at world (13, 0), which is
    // (113, 100) after the view origin is added.
    group->transform().setScale(3);
    group->transform().setPosition({10, 0});
    const DynamicColor label = semanticColor(SemanticColor::label);
    SegmentProps props;
    props.color = label;
    // Line width is given in view points, yet it comes out multiplied by the group's scale: 2 × 3
    // = 6.
    props.lineWidth = 2;
    props.lineCap = LineCap::round;
    props.lineDash = LineDash{1, {4, 2}};
    const auto segment = SegmentShape::create({{0, 0}, {1, 0}}, props);
    group->addChild(segment);
    scene.world->add(group);
    scene.render();
    ASSERT_EQ(scene.drawings().size(), 1u);
    const GraphicsState& s = scene.drawings()[0].state;
    EXPECT_DOUBLE_EQ(s.lineWidth, 6);
    EXPECT_EQ(s.lineCap, LineCap::round);
    EXPECT_EQ(s.lineDash, (LineDash{1, {4, 2}}));
    // The default recording uses the light appearance, so the semantic colour resolves to its
    // light value.
    EXPECT_EQ(s.strokeColor, label.light);
    const auto& draw = std::get<Call::DrawPath>(scene.drawings()[0].call);
    EXPECT_EQ(std::get<Path::LineTo>(draw.path.elements()[1]).to, (Point{113, 100}));

    // A context in the dark appearance resolves the same colour to its dark value.
    RecordingContext dark(Appearance::dark);
    AnimRender().render(*scene.world, dark);
    EXPECT_EQ(dark.drawings().at(0).state.strokeColor, label.dark);

    // No dash asked for, none set.
    segment->props().lineDash.reset();
    scene.render();
    // A missing dash records no SetLineDash call at all, rather than setting an empty dash.
    EXPECT_TRUE(scene.context.callsOf<Call::SetLineDash>().empty());
}

TEST(PathRender, AnEmptyOutlineDrawsNothing) {
    Scene scene;
    // At progress 0 the arrow's outline is empty and records no drawing; at progress 1 it draws
    // once.
    const auto arrow = ArrowShape::create({0, 0}, {10, 0}, ArrowProps::standard(), 0);
    scene.world->add(arrow);
    scene.render();
    EXPECT_TRUE(scene.drawings().empty());
    arrow->setProgress(1);
    scene.render();
    EXPECT_EQ(scene.drawings().size(), 1u);
}

TEST(PointRender, HaloThenDotAtTheWorldPositionInViewPoints) {
    Scene scene;
    PointProps props;
    props.radius = 8;
    props.fillColor = Color{1, 0, 0, 1};
    props.strokeColor = Color::clear;
    props.lineWidth = 0;
    // World (5, -5) lands at (105, 95) before the flip, and radius 8 gives a 16 by 16 ellipse.
    const auto point = PointShape::create(props, std::nullopt, {5, -5});
    scene.world->add(point);
    scene.render();
    EXPECT_THAT(scene.context.callsOf<Call::AddEllipse>(),
                ElementsAre(Call::AddEllipse{Rect::withCenter({105, 95}, {16, 16})}));
    // The dot is filled and stroked even with a clear stroke of width 0.
    EXPECT_THAT(scene.modes(), ElementsAre(DrawMode::fillStroke));

    point->beginDrag(); // halo of twice the radius
    point->setFlashOuterFillColor(Color::clear);
    // The halo comes first, then the dot, about the same centre: 32 by 32, then 16 by 16.
    scene.render();
    EXPECT_THAT(scene.context.callsOf<Call::AddEllipse>(),
                ElementsAre(Call::AddEllipse{Rect::withCenter({105, 95}, {32, 32})},
                            Call::AddEllipse{Rect::withCenter({105, 95}, {16, 16})}));
    // A halo whose fill does not show is only stroked.
    EXPECT_THAT(scene.modes(), ElementsAre(DrawMode::stroke, DrawMode::fillStroke));
}

TEST(TextRender, PutsTheAnchorOfTheLineOnTheWorldPosition) {
    Scene scene;
    const auto text = TextShape::create("ab", Font{"", 10}, semanticColor(SemanticColor::label),
                                        {10, 20}, UnitPoint::center);
    // The quarter turn shows up as a RotateBy after the move and before the text is placed.
    text->transform().setAngle(Rad::halfPi);
    scene.world->add(text);
    scene.render();
    const auto& calls = scene.context.calls();
    // Position (10, 20) plus the origin (100, 100) gives the move to (110, 120).
    const auto at = std::find(calls.begin(), calls.end(), DrawCall(Call::TranslateBy{110, 120}));
    ASSERT_NE(at, calls.end());
    EXPECT_EQ(*(at + 1), DrawCall(Call::RotateBy{Rad::halfPi}));
    EXPECT_EQ(*(at + 2), DrawCall(Call::ScaleBy{1, 1}));
    // Glyph bounds (0, -2) ... (12, 8): the centre (6, 3) goes to the position.
    EXPECT_EQ(*(at + 3), DrawCall(Call::SetTextPosition{{-6, -3}}));
    EXPECT_EQ(*(at + 4), DrawCall(Call::DrawTextLine{"ab"}));
}

TEST(ImageRender, AnchoredAndSizedOrTintedThroughAMask) {
    Scene scene;
    const Image picture{"pizza", {100, 50}};
    // The drawn rectangle is 40 by 20, half as high as it is wide like the 100 by 50 picture, and
    // starts at the local origin for the bottom-left anchor.
    const auto image = ImageShape::create(
        picture, {{10, 0}, 1, 40, std::nullopt, UnitPoint::bottomLeft, std::nullopt});
    scene.world->add(image);
    scene.render();
    EXPECT_THAT(scene.context.callsOf<Call::DrawImage>(),
                ElementsAre(Call::DrawImage{picture, {0, 0, 40, 20}}));
    // The first move is the frame flip over the 200 point height, and the second places world (10,
    // 0) at (110, 100).
    EXPECT_THAT(scene.context.callsOf<Call::TranslateBy>(),
                ElementsAre(Call::TranslateBy{0, 200}, Call::TranslateBy{110, 100}));

    // With a mask colour the picture only clips, and a white FillRect over the same rectangle, the
    // second drawing, supplies the colour.
    image->setMaskColor(Color::white);
    scene.render();
    EXPECT_TRUE(scene.context.callsOf<Call::DrawImage>().empty());
    EXPECT_THAT(scene.context.callsOf<Call::ClipToMask>(),
                ElementsAre(Call::ClipToMask{picture, {0, 0, 40, 20}}));
    ASSERT_EQ(scene.drawings().size(), 2u);
    EXPECT_EQ(scene.drawings()[1].call, DrawCall(Call::FillRect{{0, 0, 40, 20}}));
    EXPECT_EQ(scene.drawings()[1].state.fillColor, Color::white);
}

TEST(ClipRender, ChildrenDrawInsideTheClipOnly) {
    Scene scene;
    // The clip rectangle 0...5 becomes 100...105 in view points.
    const auto clip = ClipShape::create(Path::rect({0, 0, 5, 5}));
    clip->addChild(square());
    scene.world->add(clip);
    scene.world->add(square());
    scene.render();
    EXPECT_THAT(scene.context.callsOf<Call::Clip>(),
                ElementsAre(Call::Clip{Path::rect({100, 100, 105, 105})}));
    ASSERT_EQ(scene.drawings().size(), 2u);
    // The child inside the clip draws with one clip active, and the later sibling with none, so
    // the clip is undone before the sibling draws.
    EXPECT_EQ(scene.drawings()[0].state.clipCount, 1);
    EXPECT_EQ(scene.drawings()[1].state.clipCount, 0);
}

// Draws every circle as a rectangle, and nothing else.
class CircleAsRectProvider final : public RenderProvider {
public:
    using RenderProvider::renderable;
    // Answers only for circle shapes; any other shape gets nullptr, and in the test below the next
    // provider in the array then draws it.
    RenderablePtr renderable(const ShapePtr& shape, const PixelSpace&,
                             const RenderProvider&) const override {
        struct Box final : Renderable {
            void render(RenderContext& context) const override {
                // Fills a fixed 0...1 square, whatever the circle's size or place.
                context.context().fillRect({0, 0, 1, 1});
            }
        };
        if (dynamic_cast<CircleShape*>(shape.get())) {
            return std::make_unique<Box>();
        }
        return nullptr;
    }
};

TEST(ArrayRenderProvider, FirstAnswerWinsAllTheWayDownTheTree) {
    Scene scene;
    const auto group = BaseShape::create();
    CircleProps black;
    black.fillColor = Color::black;
    group->addChild(CircleShape::create({{0, 0}, 1}, black));
    scene.world->add(group);
    AnimRender render;
    // The default provider draws the group, yet the circle under it still goes through the whole
    // array, so the first provider's rectangle replaces the default's path.
    render.renderProvider = ArrayRenderProvider(
        {std::make_shared<CircleAsRectProvider>(), std::make_shared<DefaultRenderProvider>()});
    render.render(*scene.world, scene.context);
    EXPECT_THAT(scene.context.callsOf<Call::FillRect>(), ElementsAre(Call::FillRect{{0, 0, 1, 1}}));
    EXPECT_TRUE(scene.context.callsOf<Call::DrawPath>().empty());

    // An array with no providers answers nullptr.
    const ArrayRenderProvider none({});
    EXPECT_EQ(none.renderable(group, scene.world->pixelSpace()), nullptr);
}

TEST(RenderContext, AlphaStackFollowsPushAndPop) {
    RecordingContext recording;
    RenderContext context(recording);
    // push saves the current alpha and setAlpha changes only the current value, so the stack lists
    // the saved 1 and 0.4 but not the current 0.1.
    context.push();
    context.setAlpha(0.4);
    context.push();
    context.setAlpha(0.1);
    EXPECT_THAT(context.alphaStack(), ElementsAre(1, 0.4));
    context.pop();
    EXPECT_DOUBLE_EQ(context.alpha(), 0.4);
    // pop restores the alpha on the recording context as well, not only in the stack.
    EXPECT_DOUBLE_EQ(recording.state().alpha, 0.4);
    context.pop();
    EXPECT_DOUBLE_EQ(context.alpha(), 1);
    // Two pushes allow two pops, and a third pop aborts with this message.
    EXPECT_DEATH(context.pop(), "Popping an empty alpha stack");
}

} // namespace
