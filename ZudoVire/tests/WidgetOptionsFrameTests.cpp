/*
 * Checks fit, which takes optional FrameConstraints, a content and an offered size, and returns
 * the frame size, the content's fitted size and its offsets. The content is either a fixed
 * FrameSize or a callable that sizes itself for the size it is offered. Every result is checked to
 * centre the content in the frame.
 */
#include "ZudoVire/FrameConstraints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using ZudoVire::FrameConstraints;
using ZudoVire::FrameFit;
using ZudoVire::FrameSize;
using ZudoVire::unbounded;

namespace {

// Text-like content: as wide as offered up to its natural width, taller when it wraps.
struct WrappingText {
    double naturalWidth;
    double lineHeight;
    std::vector<FrameSize>* offers;
    // Each offer is recorded so the test can check what fit asked for. Width is the offer capped
    // at the natural width, and height is one line per wrap. For example, a natural width of 120
    // at width 56 needs ceil(2.14), or 3 lines, giving 60.
    FrameSize operator()(FrameSize offered) const {
        offers->push_back(offered);
        const double width = std::min(offered.width, naturalWidth);
        return {width, lineHeight * std::ceil(naturalWidth / width)};
    }
};

void expectFit(const FrameFit& fit, FrameSize frame, FrameSize content) {
    EXPECT_EQ(fit.frame, frame);
    EXPECT_EQ(fit.content, content);
    // Offsets are half the spare room. They turn negative when the content is larger than the
    // frame: content 20 high in a frame 15 high gives -2.5.
    EXPECT_EQ(fit.contentX, (frame.width - content.width) / 2);
    EXPECT_EQ(fit.contentY, (frame.height - content.height) / 2);
}

} // namespace

TEST(FrameConstraintsFit, MaxWidthAloneOnlyCapsTheWidth) {
    // The counting objects' setting: no ratio, nothing but a maximum width of 56.
    const FrameConstraints counting{.maxWidth = 56};
    std::vector<FrameSize> offers;
    // The offered width of 300 is capped to 56 before the content sees it, and the offered height
    // of 500 passes through unchanged.
    const FrameFit wide = fit(counting, WrappingText{120, 20, &offers}, {300, 500});
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0], (FrameSize{56, 500}));
    expectFit(wide, {56, 60}, {56, 60}); // wraps onto three lines; height is the content's

    // Narrow content keeps its size; the frame may still widen up to the cap, centring it.
    expectFit(fit(counting, FrameSize{30, 20}, {300, 500}), {56, 20}, {30, 20});
    // When the offer of 40 is below the cap of 56, the frame takes the offer. Its height is still
    // the content's 20.
    expectFit(fit(counting, FrameSize{30, 20}, {40, 10}), {40, 20}, {30, 20});
    // Offered no bound at all, the frame hugs the content.
    expectFit(fit(counting, FrameSize{30, 20}, {unbounded, unbounded}), {30, 20}, {30, 20});
}

TEST(FrameConstraintsFit, Cases) {
    struct Case {
        const char* name;
        std::optional<FrameConstraints> constraints;
        FrameSize content;
        FrameSize offered;
        FrameSize frame;
        FrameSize fitted;
    };
    // With a ratio, the frame is the largest one of that ratio inside the offer. For example, 300
    // by 100 at ratio 2 is limited by the height, giving 200 by 100. With no bound at all, the
    // content's 80 width sets 80 by 40. With a width minimum and maximum, the offer of 300 is
    // clamped to 200 while the frame's height stays the content's.
    const Case cases[] = {
        {"absent constraints change nothing",
         std::nullopt,
         {30, 40},
         {300, 300},
         {30, 40},
         {30, 40}},
        {"empty constraints change nothing",
         FrameConstraints{},
         {30, 40},
         {300, 300},
         {30, 40},
         {30, 40}},
        {"ratio fits a wide offer",
         FrameConstraints{.aspectRatio = 2},
         {10, 10},
         {300, 100},
         {200, 100},
         {200, 100}},
        {"ratio fits a tall offer",
         FrameConstraints{.aspectRatio = 2},
         {10, 10},
         {100, 300},
         {100, 50},
         {100, 50}},
        {"ratio with unbounded height",
         FrameConstraints{.aspectRatio = 2},
         {10, 10},
         {120, unbounded},
         {120, 60},
         {120, 60}},
        {"ratio with unbounded width",
         FrameConstraints{.aspectRatio = 0.5},
         {10, 10},
         {unbounded, 80},
         {40, 80},
         {40, 80}},
        {"ratio with no bound fits the content's own size",
         FrameConstraints{.aspectRatio = 2},
         {80, 80},
         {unbounded, unbounded},
         {80, 40},
         {80, 40}},
        {"ratio first, then the cap",
         FrameConstraints{.maxWidth = 50, .aspectRatio = 1},
         {10, 10},
         {300, 300},
         {50, 50},
         {50, 50}},
        {"unusable ratio is ignored",
         FrameConstraints{.aspectRatio = 0},
         {30, 40},
         {300, 300},
         {30, 40},
         {30, 40}},
        {"min and max take the clamped offer",
         FrameConstraints{.minWidth = 100, .maxWidth = 200},
         {30, 20},
         {300, 300},
         {200, 20},
         {30, 20}},
        {"min and max with a small offer",
         FrameConstraints{.minWidth = 100, .maxWidth = 200},
         {30, 20},
         {50, 300},
         {100, 20},
         {30, 20}},
        {"min alone raises a small content",
         FrameConstraints{.minHeight = 40},
         {30, 20},
         {300, 300},
         {30, 40},
         {30, 20}},
        {"min alone leaves a larger content",
         FrameConstraints{.minHeight = 10},
         {30, 20},
         {300, 300},
         {30, 20},
         {30, 20}},
        {"max alone clips an oversized content",
         FrameConstraints{.maxHeight = 15},
         {30, 20},
         {300, 300},
         {30, 15},
         {30, 20}},
        {"crossed min and max: the min wins",
         FrameConstraints{.minWidth = 80, .maxWidth = 50},
         {30, 20},
         {300, 300},
         {80, 20},
         {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFit(fit(c.constraints, c.content, c.offered), c.frame, c.fitted);
    }
}
