/*
 * Tests nickname normalisation and the leaderboard repository over a real store in a per-test
 * temporary folder. The cases cover signing in once across a reopened store, ranking each player's
 * best score with shared ranks, and a score write that fails after its table is dropped. Each
 * store's log lines land in console for checking.
 */
#include "Data/LeaderboardRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Data;
namespace fs = std::filesystem;

class LeaderboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quennet-board-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The store is opened in SetUp, so every test starts from an empty store whose log lines
        // go to console.
        store = std::make_shared<ObjectStore>(
            folder, [this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder;
    std::vector<std::string> console;
    std::shared_ptr<ObjectStore> store;
};

TEST(Nickname, TrimmedAndRefusedWhenEmptyControlOrTooLong) {
    struct Case {
        std::string text;
        std::optional<std::string> kept;
    };
    // Surrounding whitespace is trimmed, 24 characters is the longest kept, and any control
    // character, including the two-byte C1 one, or invalid UTF-8 refuses the name.
    const Case cases[] = {
        {"  Ada \n", "Ada"},
        {"Bo'); DROP TABLE x;--", "Bo'); DROP TABLE x;--"},
        {"Zoë 👩‍👩‍👧", "Zoë 👩‍👩‍👧"},
        {std::string(24, 'x'), std::string(24, 'x')},
        {std::string(25, 'x'), std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {"a\tb", std::nullopt},
        {"a\xC2\x85" "b", std::nullopt}, // NEL, a C1 control
        {"\xFF\xFE", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normalizedNickname(c.text), c.kept);
    }
}

TEST_F(LeaderboardTest, SignInOnceAndItStaysAcrossLaunches) {
    LeaderboardRepository board(store);
    EXPECT_EQ(board.localPlayer(), std::nullopt);
    // A score cannot be submitted before anyone is signed in, and a blank name signs in nobody.
    EXPECT_FALSE(board.submitScore(trophiesLeaderboardId, 5, 100)); // nobody signed in
    EXPECT_FALSE(board.signIn("  "));
    EXPECT_EQ(board.localPlayer(), std::nullopt);

    ASSERT_TRUE(board.signIn(" Ada "));
    // The first store is released before reopening, so the name must come from the file rather
    // than from memory.
    store.reset();
    LeaderboardRepository later(std::make_shared<ObjectStore>(folder));
    EXPECT_EQ(later.localPlayer(), "Ada");
}

TEST_F(LeaderboardTest, RanksEachPlayersBestScoreAllTime) {
    LeaderboardRepository board(store);
    ASSERT_TRUE(board.signIn("Ada"));
    ASSERT_TRUE(board.submitScore(trophiesLeaderboardId, 10'000, 100));
    ASSERT_TRUE(board.submitScore(trophiesLeaderboardId, 1'000'000, 200));
    // Matching an earlier best at a later time must keep the earlier time 200, as ranking[1]
    // expects.
    ASSERT_TRUE(board.submitScore(trophiesLeaderboardId, 1'000'000, 300)); // same best, later
    ASSERT_TRUE(board.signIn("Bo'); DROP TABLE x;--"));
    ASSERT_TRUE(board.submitScore(trophiesLeaderboardId, 1'000'000, 150));
    ASSERT_TRUE(board.signIn("Cleo"));
    ASSERT_TRUE(board.submitScore(trophiesLeaderboardId, 3, 400));
    // A score on another board must not show up in the trophies ranking.
    ASSERT_TRUE(board.submitScore("another.board", 99'000'000, 400));
    ASSERT_TRUE(board.signIn("Ada")); // an existing player signs in again

    const auto ranking = board.ranking(trophiesLeaderboardId);
    ASSERT_EQ(ranking.size(), 3u);
    // Both scores of 1'000'000 share rank 1 with the earlier time first, the third player gets
    // rank 3 rather than 2, and only the signed-in player's entry is flagged true.
    EXPECT_EQ(ranking[0], (LeaderboardEntry{1, "Bo'); DROP TABLE x;--",
                                            1'000'000, 150, false}));
    EXPECT_EQ(ranking[1], (LeaderboardEntry{1, "Ada", 1'000'000, 200, true}));
    EXPECT_EQ(ranking[2], (LeaderboardEntry{3, "Cleo", 3, 400, false}));
    EXPECT_TRUE(board.ranking("unknown.board").empty());
    EXPECT_TRUE(console.empty());
}

TEST_F(LeaderboardTest, FailedWriteIsReportedAndNothingKept) {
    LeaderboardRepository board(store);
    ASSERT_TRUE(board.signIn("Ada"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store->storePath().string().c_str(), &db), SQLITE_OK);
    // The score table is dropped over a separate connection, so the repository's next insert
    // fails.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE LeaderboardScore", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    EXPECT_FALSE(board.submitScore(trophiesLeaderboardId, 42, 1));
    ASSERT_FALSE(console.empty());
    // The failure is reported with a fixed line, and the ranking afterwards shows that nothing was
    // kept.
    EXPECT_EQ(console.back(), "error submitting score");
    EXPECT_TRUE(board.ranking(trophiesLeaderboardId).empty());
}

} // namespace
