/*
 * Tests the free trophy helpers and the settings readers of AppContext. `trophyTally` turns stored
 * level texts into four counts, and `trophyScore` folds those counts into one number. The fixture
 * builds an AppContext over in-memory stores, with the remaining services null or empty. It keeps
 * a handle on the settings store so each test can write a raw value and then read it back through
 * the context.
 */
#include "Velquor/AppContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using namespace Velquor;

// Only the exact lowercase names of the four levels are counted. "Gold" with a capital, "none",
// "completed" and a missing level (nullopt) add nothing, and an empty map gives an all-zero tally.
TEST(TrophyTally, CountsTheFourLevelsAndDropsOtherTexts) {
    const Common::LevelCounts counts = {{"platinum", 1}, {"gold", 2},      {"silver", 3},
                                        {"bronze", 4},   {"none", 5},      {"completed", 6},
                                        {"Gold", 7},     {std::nullopt, 8}};
    EXPECT_EQ(trophyTally(counts), (TrophyTally{1, 2, 3, 4}));
    EXPECT_EQ(trophyTally({}), (TrophyTally{}));
}

TEST(TrophyTally, ScoreWeighsEachLevelAHundredTimesTheNext) {
    EXPECT_EQ(trophyScore({}), 0);
    EXPECT_EQ(trophyScore({1, 0, 0, 0}), 1'000'000);
    EXPECT_EQ(trophyScore({0, 1, 0, 0}), 10'000);
    EXPECT_EQ(trophyScore({0, 0, 1, 0}), 100);
    EXPECT_EQ(trophyScore({0, 0, 0, 1}), 1);
    // Worked: 2 x 1,000,000 + 3 x 10,000 + 4 x 100 + 5 = 2,030,405.
    EXPECT_EQ(trophyScore({2, 3, 4, 5}), 2'030'405);
    // Counts beyond the place value carry into the next one, as the formula says.
    EXPECT_EQ(trophyScore({0, 0, 1, 150}), 250);
    // A tenth of the int64 maximum platinum trophies, times 1,000,000, would overflow. The
    // expected value is the maximum itself, so the score stops at that ceiling instead of
    // wrapping.
    EXPECT_EQ(trophyScore({std::numeric_limits<std::int64_t>::max() / 10, 0, 0, 0}),
              std::numeric_limits<std::int64_t>::max());
}

// The settings store is a member so tests can seed it directly. The object store's folder under
// the temp directory is not touched by these tests.
class AppContextSettings : public ::testing::Test {
protected:
    std::shared_ptr<Common::InMemoryKeyValueStore> settings =
        std::make_shared<Common::InMemoryKeyValueStore>();
    AppContext context{
        AppServices{settings,
                    std::make_shared<Common::InMemoryKeyValueStore>(),
                    std::make_shared<Data::ObjectStore>(std::filesystem::temp_directory_path() /
                                                        "quennet-context-test-unused"),
                    nullptr,
                    {},
                    nullptr,
                    nullptr,
                    nullptr}};
};

// With nothing stored, the context gives the system appearance and a font scale of 1. Only the
// exact lowercase words map to a choice, so "Dark" or a stored integer falls back to system.
TEST_F(AppContextSettings, AppearanceAndFontScaleFallBackOnAnythingUnreadable) {
    EXPECT_EQ(context.appearanceSetting(), AppearanceChoice::system);
    EXPECT_EQ(context.fontScaleSetting(), 1);

    const std::vector<std::pair<Common::SettingValue, AppearanceChoice>> appearances = {
        {std::string("dark"), AppearanceChoice::dark},
        {std::string("light"), AppearanceChoice::light},
        {std::string("system"), AppearanceChoice::system},
        {std::string("Dark"), AppearanceChoice::system},
        {std::int64_t(1), AppearanceChoice::system},
    };
    for (const auto& [value, expected] : appearances) {
        settings->setValue(Common::SettingsKeys::appearance, value);
        EXPECT_EQ(context.appearanceSetting(), expected);
    }

    // The scale may be stored as text or as an integer. 0.5 is kept, but 0.1 and 40 fall back to
    // 1, so values outside an accepted range are refused. Not-a-number, non-numeric text, text
    // with trailing characters and a boolean all fall back to 1 as well.
    const std::vector<std::pair<Common::SettingValue, double>> scales = {
        {std::string("1.5"), 1.5}, {std::int64_t(2), 2},     {std::string("0.5"), 0.5},
        {std::string("0.1"), 1},   {std::string("40"), 1},   {std::string("nan"), 1},
        {std::string("big"), 1},   {std::string("1.5x"), 1}, {true, 1},
    };
    for (const auto& [value, expected] : scales) {
        settings->setValue(Common::SettingsKeys::fontScale, value);
        EXPECT_EQ(context.fontScaleSetting(), expected);
    }
}

TEST_F(AppContextSettings, CompanionLinkWithoutAnOpenerReportsFailure) {
    // The fixture supplies no opener for the companion app, so the attempt reports false instead
    // of failing elsewhere.
    EXPECT_FALSE(context.openCompanionApp());
}

} // namespace
