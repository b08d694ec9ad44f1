/*
 * Unit tests for the recording context, the fake text layout and attributed text. Each test drives
 * an object through a short series of calls, then checks what it recorded or returned. The
 * recording context keeps a list of drawings, each paired with the graphics state in force when it
 * was made, beside the raw list of calls.
 */
#include "geometry/FakeTextLayout.h"
#include "geometry/RecordingContext.h"

#include <gtest/gtest.h>

using namespace Geometry;

namespace {

TEST(RecordingContext, KeepsTheStateAcrossSaveAndRestore) {
    RecordingContext ctx;
    ctx.translateBy(0, 100);
    ctx.scaleBy(1, -1);
    ctx.saveGState();
    ctx.setAlpha(0.5);
    ctx.setFillColor(Color::white);
    ctx.translateBy(10, 10);
    ctx.beginPath();
    ctx.addPath(Path::rect({0, 0, 1, 1}));
    ctx.drawPath(DrawMode::fill);
    ctx.restoreGState();
    ctx.fillRect({0, 0, 5, 5});

    // Only drawPath and fillRect count as drawings here; state changes, beginPath and addPath do
    // not.
    ASSERT_EQ(ctx.drawings().size(), 2u);
    const Drawing& first = ctx.drawings()[0];
    EXPECT_EQ(first.call, DrawCall(Call::DrawPath{DrawMode::fill, Path::rect({0, 0, 1, 1})}));
    EXPECT_EQ(first.state.alpha, 0.5);
    EXPECT_EQ(first.state.fillColor, Color::white);
    // The expected (10, 90) traces the stacked transforms with the latest applied first: (0, 0)
    // moves by (10, 10), flips to (10, -10), then moves by (0, 100).
    EXPECT_TRUE(first.state.transform.apply(Point{0, 0}).approxEquals({10, 90}));
    const Drawing& second = ctx.drawings()[1];
    EXPECT_EQ(second.state.alpha, 1);
    EXPECT_EQ(second.state.fillColor, Color::black);
    // The save came after the flip, so restore returns to the flipped, moved state: (0, 0) stays
    // (0, 0) through the flip, then moves to (0, 100).
    EXPECT_TRUE(second.state.transform.apply(Point{0, 0}).approxEquals({0, 100}));
    EXPECT_EQ(ctx.saveDepth(), 0u);
    EXPECT_TRUE(ctx.currentPath().isEmpty());
    EXPECT_EQ(ctx.callsOf<Call::SetAlpha>().size(), 1u);
}

// A restore with nothing saved is both counted and kept in the call list.
TEST(RecordingContext, CountsRestoresWithoutSave) {
    RecordingContext ctx;
    ctx.restoreGState();
    EXPECT_EQ(ctx.unbalancedRestores(), 1);
    EXPECT_EQ(describe(ctx.calls().front()), "restoreGState");
}

TEST(FakeTextLayout, BoxesPerCharacter) {
    const FakeTextLayout layout;
    TextAttributes attributes;
    attributes.font.size = 10;
    const auto line = layout.typeset(AttributedText("ab c", attributes));
    EXPECT_EQ(line->runCount(), 1u);
    EXPECT_EQ(line->glyphCount(0), 4u);
    // Four characters at size 10 give a width of 24, so each box is 6 wide; the blank at index 2
    // gets no glyph path.
    EXPECT_DOUBLE_EQ(line->width(), 24);
    EXPECT_TRUE(line->glyphPathBounds().approxEquals({0, -2, 24, 8}));
    EXPECT_TRUE(line->glyphPath(0, 2).isEmpty());
    EXPECT_EQ(layout.typeset(AttributedText("", attributes))->glyphPathBounds(), Rect::zero);

    RecordingContext ctx;
    ctx.drawGlyphRun(*line, 0, {1, 2});
    EXPECT_EQ(ctx.calls().back(), DrawCall(Call::DrawGlyphRun{"ab c", 0, {1, 2}}));
}

// setText leaves a single span that keeps the first span's attributes.
TEST(AttributedText, SetTextKeepsTheFirstAttributes) {
    TextAttributes attributes;
    attributes.font.family = "Verdana";
    AttributedText text("1", attributes);
    text.spans.push_back({"2", {}});
    text.setText("7");
    ASSERT_EQ(text.spans.size(), 1u);
    EXPECT_EQ(text.spans[0].attributes.font.family, "Verdana");
    text.setColor(Color::white);
    EXPECT_EQ(text.spans[0].attributes.color, DynamicColor(Color::white));
    EXPECT_EQ(text.string(), "7");
    EXPECT_EQ(TextAttributes{}.color, semanticColor(SemanticColor::label));
}

} // namespace
