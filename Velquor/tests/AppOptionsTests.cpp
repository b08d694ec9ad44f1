/*
 * Tests the command-line parser that fills AppOptions, including its route forms, seed, window
 * size and data folder. It also covers the one-line error given for every bad command line, the
 * checking of routes against the shared catalog, and the layout arithmetic of the variation grid.
 * Most tests go through `parsed`, which unwraps the parser's result variant and turns an error
 * into a recorded test failure.
 */
#include "Velquor/AppOptions.h"
#include "Velquor/VariationGrid.h"
#include "Velquor/catalog/Catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using namespace Velquor;

// `parseAppOptions` returns either AppOptions or OptionsError. On an error the message is added as
// a non-fatal failure and default options are returned, so the calling test keeps running and
// reports later mismatches too.
AppOptions parsed(const std::vector<std::string>& args) {
    auto result = parseAppOptions(args);
    if (const auto* error = std::get_if<OptionsError>(&result))
        ADD_FAILURE() << error->message;
    return std::get_if<AppOptions>(&result) ? std::get<AppOptions>(result) : AppOptions{};
}

TEST(AppOptions, DefaultsAndEveryOption) {
    // With no arguments every optional field stays empty and every flag false.
    const AppOptions none = parsed({});
    EXPECT_FALSE(none.offscreen);
    EXPECT_FALSE(none.screenshot);
    EXPECT_FALSE(none.route.isVariations());
    EXPECT_FALSE(none.appearance);
    EXPECT_FALSE(none.size);
    EXPECT_FALSE(none.dataDir);

    // Both the "--name value" and the "--name=value" forms are accepted, and they can be mixed on
    // one line.
    const AppOptions all =
        parsed({"--offscreen", "--screenshot", "out.png", "--route",
                "variations/Early math/Counting", "--appearance=dark", "--size", "1024x768",
                "--data-dir", "/tmp/q", "--report-startup", "--exit-after-first-frame"});
    EXPECT_TRUE(all.offscreen);
    EXPECT_EQ(all.screenshot, "out.png");
    EXPECT_EQ(all.route, (Route{"Early math", "Counting"}));
    EXPECT_EQ(all.appearance, AppearanceChoice::dark);
    EXPECT_EQ(all.size, (WindowSize{1024, 768}));
    EXPECT_EQ(all.dataDir, "/tmp/q");
    EXPECT_TRUE(all.reportStartup);
    EXPECT_TRUE(all.exitAfterFirstFrame);

    // "subjects" is a valid route, but it is not a variations route.
    EXPECT_FALSE(parsed({"--route", "subjects"}).route.isVariations());
    // A chapter may itself hold a slash; only the first one ends the subject.
    EXPECT_EQ(parsed({"--route=variations/A/b/c"}).route, (Route{"A", "b/c"}));
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"--version"}).version);
    const AppOptions remind = parsed({"--remind", "--data-dir", "/tmp/q"});
    EXPECT_TRUE(remind.remind);
    EXPECT_EQ(remind.dataDir, "/tmp/q");
    EXPECT_FALSE(none.remind || none.version);

    // Routes to screens without a subject leave the subject and chapter empty and only set the
    // screen.
    EXPECT_EQ(parsed({"--route", "info"}).route, (Route{{}, {}, RouteScreen::info}));
    EXPECT_EQ(parsed({"--route=leaderboard"}).route, (Route{{}, {}, RouteScreen::leaderboard}));
    // A key holds dots and blanks; everything after "video/" is the key.
    EXPECT_EQ(parsed({"--route", "video/Fraction.Simplify.a b/c.video"}).route,
              (Route{{}, {}, RouteScreen::video, "Fraction.Simplify.a b/c.video"}));
    EXPECT_EQ(parsed({"--route", "practice/Fraction.Simplify.a b"}).route,
              (Route{{}, {}, RouteScreen::practice, "Fraction.Simplify.a b"}));
    EXPECT_EQ(parsed({"--route", "report"}).route, (Route{{}, {}, RouteScreen::report}));
    EXPECT_EQ(parsed({"--route", "class"}).route, (Route{{}, {}, RouteScreen::classView}));
    EXPECT_EQ(parsed({"--route", "learners"}).route, (Route{{}, {}, RouteScreen::learners}));
    // The seed takes the whole uint64 range, so 2^64 - 1 is accepted. The next value up is
    // rejected in the bad-line cases.
    EXPECT_EQ(parsed({"--seed", "18446744073709551615"}).seed, UINT64_MAX);
    EXPECT_EQ(parsed({"--seed=0"}).seed, 0u);
    // The seed is optional, so "no seed" stays distinct from a seed of 0.
    EXPECT_FALSE(parsed({}).seed);
}

// A route needs both a non-empty subject and a non-empty chapter. A screen name must match exactly
// and takes no extra segment, and video and practice need a non-empty key. The seed must be all
// digits and fit in uint64. The size must be two positive numbers inside a range that excludes 100
// and 99999. Flags such as --offscreen take no "=value".
TEST(AppOptions, BadCommandLinesGiveOneLineEach) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},
        {"subjects"},
        {"--screenshot"},
        {"--screenshot="},
        {"--route", "variations"},
        {"--route", "variations/Fraction"},
        {"--route", "variations//Simplify"},
        {"--route", "variations/Fraction/"},
        {"--route", "settings"},
        {"--route", "info/more"},
        {"--route", "information"},
        {"--route", "leaderboard/"},
        {"--route", "video"},
        {"--route", "video/"},
        {"--route", "videos/x"},
        {"--route", "practice"},
        {"--route", "practice/"},
        {"--route", "report/Ana"},
        {"--route", "classes"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "12x"},
        {"--seed="},
        {"--appearance", "sepia"},
        {"--size", "100x800"},
        {"--size", "400x99999"},
        {"--size", "400"},
        {"--size", "x"},
        {"--size", "-400x800"},
        {"--size", "400x800x2"},
        {"--data-dir", ""},
        {"--offscreen=yes"},
        {"--remind=now"},
        {"--version=2"},
        {"--bad\nline"},
    };
    for (const auto& args : cases) {
        const auto result = parseAppOptions(args);
        const auto* error = std::get_if<OptionsError>(&result);
        // The first argument is streamed into the message so a failing case can be identified.
        ASSERT_NE(error, nullptr) << args.front();
        EXPECT_FALSE(error->message.empty());
        // The last case puts a newline inside the argument, so the error must stay one line even
        // when it echoes unusual input.
        EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
    }
}

// An empty Route passes, and the subject and chapter must match the catalog exactly, letter case
// included.
TEST(AppOptions, RoutesAreCheckedAgainstTheCatalog) {
    const auto& catalog = *sharedCatalog();
    EXPECT_FALSE(routeError(Route{}, catalog));
    EXPECT_FALSE(routeError(Route{"Fraction", "Simplify"}, catalog));
    EXPECT_FALSE(routeError(Route{"Early math", "Counting"}, catalog));
    EXPECT_TRUE(routeError(Route{"Chemistry", "Counting"}, catalog));
    EXPECT_TRUE(routeError(Route{"Fraction", "Counting"}, catalog));
    EXPECT_TRUE(routeError(Route{"fraction", "Simplify"}, catalog));

    EXPECT_FALSE(routeError(Route{{}, {}, RouteScreen::info}, catalog));
    EXPECT_FALSE(routeError(Route{{}, {}, RouteScreen::leaderboard}, catalog));
    // A video route names a video lesson, never a problem variation.
    std::string videoKey, problemKey;
    // Every variation is a variant of a video or a problem kind. Each assignment overwrites, so
    // the last key of each kind seen is kept. Only the video key is asserted to be non-empty.
    for (const auto& subject : catalog.subjects()) {
        for (const auto& variation : subject->variations()) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    (std::is_same_v<T, Common::VideoVariation> ? videoKey : problemKey) = v.key();
                },
                variation);
        }
    }
    ASSERT_FALSE(videoKey.empty());
    EXPECT_FALSE(routeError(Route{{}, {}, RouteScreen::video, videoKey}, catalog));
    EXPECT_TRUE(routeError(Route{{}, {}, RouteScreen::video, problemKey}, catalog));
    EXPECT_TRUE(routeError(Route{{}, {}, RouteScreen::video, "Fraction.Nope.nope.video"}, catalog));
    // A practice route names a problem variation, never a video lesson.
    EXPECT_FALSE(routeError(Route{{}, {}, RouteScreen::practice, problemKey}, catalog));
    EXPECT_TRUE(routeError(Route{{}, {}, RouteScreen::practice, videoKey}, catalog));
    EXPECT_TRUE(routeError(Route{{}, {}, RouteScreen::practice, "Fraction.Nope.nope"}, catalog));
}

// The expected values follow one rule: cards are 300 wide with 16 between them and 16 at each
// side. The most columns n with n x 300 + (n - 1) x 16 + 32 <= width are chosen, up to six, and
// the leftover is split between the two sides. For 1000, three columns need 964, and 36 left over
// gives 16 + 18 = 34 per side. Below 332 there is one column and the card shrinks to width - 32,
// stopping at 0.
TEST(VariationGrid, ColumnsAndCentringInsets) {
    struct Case {
        double width;
        int columns;
        double inset;
        double itemWidth;
    };
    const std::vector<Case> cases = {
        {1000, 3, 34, 300}, // 3 x 300 + 2 x 16 + 32 = 964
        {964, 3, 16, 300},  // exactly fits
        {963.9, 2, 16 + (963.9 - 648) / 2, 300},
        {332, 1, 16, 300}, // one card and its insets
        {390, 1, 45, 300}, // a phone
        {2000, 6, 16 + (2000 - 1912) / 2, 300},
        {4000, 6, 16 + (4000 - 1912) / 2, 300}, // never more than six
        // Narrower than one card: 16 at the sides and a narrower card, never a negative inset.
        {320, 1, 16, 288},
        {10, 1, 16, 0},
    };
    for (const auto& c : cases) {
        const VariationGrid grid = variationGrid(c.width);
        EXPECT_EQ(grid.columns, c.columns) << c.width;
        EXPECT_DOUBLE_EQ(grid.sideInset, c.inset) << c.width;
        EXPECT_DOUBLE_EQ(grid.itemWidth, c.itemWidth) << c.width;
    }
}

} // namespace
