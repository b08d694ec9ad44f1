/*
 * Tests the SQLite-backed repositories end to end against real store files in a fresh temporary
 * folder per test. The cases cover an empty first start, one row per key across rewrites and
 * reopening, keys bound as parameters, rows written by another connection, stores that cannot be
 * opened, a damaged file set aside, and queries failing after their table is dropped. Each store's
 * log lines are collected in console, so a test can check exactly what was reported and in which
 * order. The last test covers the pinned-subjects repository over an in-memory key-value store.
 */
#include "Data/ObjectStore.h"
#include "Data/PinnedSubjectsRepository.h"
#include "Data/ProblemLevelRepository.h"
#include "Data/VideoVariationRepository.h"
#include "common/types/SettingsKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Data;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards; every store here is a real SQLite file in it.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quennet-data-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so pattern becomes the created folder's
        // path; a null return means no folder was made, and the assertion ends SetUp.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during teardown.
        fs::remove_all(folder, ec);
    }

    std::shared_ptr<ObjectStore> openStore(const fs::path& at) {
        // The logger captures this, so a store must not outlive the fixture that collects its
        // lines.
        return std::make_shared<ObjectStore>(
            at, [this](const std::string& line) { console.push_back(line); });
    }
    // The Documents subfolder is not created beforehand; the first test relies on the store to
    // make it.
    std::shared_ptr<ObjectStore> openStore() { return openStore(folder / "Documents"); }

    // Runs SQL on the file behind the store's back, as another program would.
    static void execute(const fs::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        // An ASSERT in this void helper returns only from the helper, so the calling test keeps
        // running after a failed open.
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The SQLite error text, if any, goes into the failure message; sqlite3_free accepts null,
        // so it is called in either case.
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // Reads the header's user_version, which the tests compare with ObjectStore::schemaVersion or
    // with a value they set themselves.
    static std::int64_t userVersion(const fs::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.string().c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
        sqlite3_step(statement);
        std::int64_t version = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return version;
    }

    fs::path folder;
    std::vector<std::string> console;
};

// Reads on a store that has never been written must return empty results without logging, yet they
// still leave a file with the schema behind.
TEST_F(StoreTest, FreshInstallationReadsNothingAndCreatesTheSchema) {
    auto store = openStore();
    StoreProblemLevelRepository levels(store);
    StoreVideoVariationRepository videos(store);

    EXPECT_EQ(levels.level("Arithmetic.Addition.single digit positive numbers"), std::nullopt);
    EXPECT_EQ(levels.problemLevel("Arithmetic.Addition.single digit positive numbers"),
              std::nullopt);
    EXPECT_TRUE(levels.allProblemLevels().empty());
    EXPECT_TRUE(levels.levelCounts().empty());
    EXPECT_EQ(videos.completedCount(), 0);
    EXPECT_FALSE(videos.isCompleted("Fraction.Simplify.simplifying fractions.video"));
    EXPECT_EQ(videos.status("Fraction.Simplify.simplifying fractions.video"), std::nullopt);
    EXPECT_TRUE(console.empty());

    // The folder is made when missing; the file carries the schema version.
    EXPECT_EQ(store->storePath(), folder / "Documents" / "Velquor.sqlite");
    EXPECT_TRUE(fs::is_regular_file(store->storePath()));
    EXPECT_EQ(userVersion(store->storePath()), ObjectStore::schemaVersion);
}

TEST_F(StoreTest, OneRecordPerKeyAcrossRepeatedWritesAndRestarts) {
    const std::string addition = "Arithmetic.Addition.two digit positive numbers";
    const std::string video = "Fraction.Simplify.simplifying fractions.video";
    {
        auto store = openStore();
        StoreProblemLevelRepository levels(store);
        StoreVideoVariationRepository videos(store);
        levels.setLevel(addition, Common::Level::bronze);
        levels.setLevel("Decimal.Rounding.to integer", "gold");
        // Writing bronze and then silver to one key must leave a single silver row. Together with
        // the gold key, levelCounts becomes gold 1 and silver 1.
        levels.setLevel(addition, Common::Level::silver);
        videos.markCompleted(video);
        // A second mark of the same key must still count as one completed lesson after the
        // restart.
        videos.markCompleted(video);
        // A second repository over the same store sees the writes at once.
        EXPECT_EQ(StoreProblemLevelRepository(store).level(addition), "silver");
    }
    auto store = openStore();
    StoreProblemLevelRepository levels(store);
    StoreVideoVariationRepository videos(store);
    // ElementsAre checks order, so the rows are expected in the order their keys were first
    // written.
    EXPECT_THAT(levels.allProblemLevels(),
                ElementsAre(ProblemLevel{addition, "silver"},
                            ProblemLevel{"Decimal.Rounding.to integer", "gold"}));
    EXPECT_EQ(levels.levelCounts(),
              (Common::LevelCounts{{std::string("gold"), 1}, {std::string("silver"), 1}}));
    EXPECT_EQ(videos.completedCount(), 1);
    EXPECT_EQ(videos.status(video), (VideoVariationStatus{video, true}));
    EXPECT_TRUE(videos.isCompleted(video));
    EXPECT_TRUE(console.empty());
}

TEST_F(StoreTest, KeysAreBoundNeverSpliced) {
    auto store = openStore();
    StoreProblemLevelRepository levels(store);
    // The keys hold quotes, SQL text, non-ASCII text, an embedded NUL kept by the length-taking
    // constructor, and placeholder-like text; each must round-trip byte for byte.
    const std::vector<std::string> keys = {
        "Arithmetic.Addition.it's \"quoted\"",
        "x'); DROP TABLE ProblemLevel; --",
        "Bruchrechnung.Kürzen.bis 20 ✓",
        std::string("nul\0inside", 10),
        "%s %d ?1",
    };
    for (const auto& key : keys)
        levels.setLevel(key, "bronze");
    for (const auto& key : keys)
        EXPECT_EQ(levels.level(key), "bronze") << key;
    EXPECT_EQ(levels.allProblemLevels().size(), keys.size());
    // The prefix before the NUL must not match, which shows the full ten-byte key was bound rather
    // than cut at the NUL.
    EXPECT_EQ(levels.level("nul"), std::nullopt);
}

TEST_F(StoreTest, RecordsWrittenByOthersAreCountedAsTheyAre) {
    auto store = openStore();
    StoreProblemLevelRepository levels(store);
    levels.setLevel("a", "gold");
    // Plain SQL bypasses setLevel to store a NULL level, an unknown name, the integer 3 and the
    // text '3'.
    execute(store->storePath(),
            "INSERT INTO ProblemLevel (learnerId, problemKey, level) VALUES"
            " (1, 'b', NULL), (1, 'c', 'diamond'), (1, 'd', 'gold'), (1, 'e', 3), (1, 'f', '3')");
    EXPECT_EQ(levels.level("b"), std::nullopt);
    EXPECT_EQ(levels.level("c"), "diamond");
    // The NULL is counted under none, the integer 3 and the text '3' fall into one bucket of 2,
    // and gold counts a together with d.
    EXPECT_EQ(levels.levelCounts(), (Common::LevelCounts{{std::nullopt, 1},
                                                         {std::string("3"), 2},
                                                         {std::string("diamond"), 1},
                                                         {std::string("gold"), 2}}));
}

TEST_F(StoreTest, StoreThatFailsToOpenActsEmptyAndLosesWrites) {
    struct Case {
        const char* name;
        // Each case builds its broken situation under the test folder and returns the path to
        // open.
        std::function<fs::path(const fs::path&)> prepare; // returns the folder to open
    };
    const std::vector<Case> cases = {
        {"folder is a file",
         [](const fs::path& base) {
             // A regular file stands where the store's folder should be.
             std::ofstream(base / "file") << "not a folder";
             return base / "file";
         }},
        {"folder inside a file",
         [](const fs::path& base) {
             std::ofstream(base / "file2") << "x";
             // A folder path below a regular file cannot be created.
             return base / "file2" / "Documents";
         }},
        {"store from a newer version",
         [](const fs::path& base) {
             fs::create_directories(base / "newer");
             // The schema version is set above what this build knows, so the store must refuse the
             // file.
             execute(base / "newer" / "Velquor.sqlite",
                     "CREATE TABLE Future (x); PRAGMA user_version = 7");
             return base / "newer";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count of three below applies to that case alone.
        console.clear();
        fs::path at = c.prepare(folder);
        auto store = openStore(at);
        StoreProblemLevelRepository levels(store);
        StoreVideoVariationRepository videos(store);

        EXPECT_EQ(levels.level("k"), std::nullopt);
        levels.setLevel("k", "gold");
        videos.markCompleted("v");
        // The write was lost, so reading the same key again still finds nothing.
        EXPECT_EQ(levels.level("k"), std::nullopt);
        EXPECT_TRUE(levels.allProblemLevels().empty());
        EXPECT_TRUE(levels.levelCounts().empty());
        EXPECT_EQ(videos.completedCount(), 0);
        EXPECT_FALSE(videos.isCompleted("v"));
        EXPECT_FALSE(store->isLoaded());

        // The failure is reported once; each lost write once.
        ASSERT_EQ(console.size(), 3u);
        EXPECT_THAT(console[0], StartsWith("Failed to load persistent stores: "));
        EXPECT_THAT(console[1], StartsWith("Failed to save the view context: "));
        EXPECT_THAT(console[2], StartsWith("Failed to save the view context: "));
    }
    // A newer store is left as it was.
    EXPECT_EQ(userVersion(folder / "newer" / "Velquor.sqlite"), 7);
}

TEST_F(StoreTest, DamagedStoreIsKeptAsideAndAFreshOneSavesNewProgress) {
    // Content with no SQLite header, so the store cannot read it as a database.
    const std::string garbage = std::string(4096, 'Q') + "definitely not SQLite";
    fs::create_directories(folder / "garbage");
    std::ofstream(folder / "garbage" / "Velquor.sqlite") << garbage;
    {
        auto store = openStore(folder / "garbage");
        StoreProblemLevelRepository levels(store);
        levels.setLevel("k", "gold");
        EXPECT_EQ(levels.level("k"), "gold");
        // Names the path the unreadable file was set aside under, beside the fresh store that took
        // its place.
        const auto kept = store->damagedStoreKeptAs();
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->parent_path(), folder / "garbage");
        EXPECT_THAT(kept->filename().string(), StartsWith("Velquor.sqlite.damaged-"));
        // The damaged bytes are kept as they were, for whoever wants to look at them.
        std::ifstream in(*kept);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        // The damage is reported exactly once, although a write and a read followed.
        ASSERT_EQ(console.size(), 1u);
        EXPECT_THAT(console[0], StartsWith("The store could not be read ("));
    }
    // The next start finds the trophy and nothing more to report.
    console.clear();
    // The fresh file from the last start opens normally, keeps the gold level, and reports no
    // damaged file for this start.
    auto reopened = openStore(folder / "garbage");
    EXPECT_EQ(StoreProblemLevelRepository(reopened).level("k"), "gold");
    EXPECT_EQ(reopened->damagedStoreKeptAs(), std::nullopt);
    EXPECT_TRUE(console.empty());
}

TEST_F(StoreTest, FailedFetchesAndSavesAreLoggedAndReadAsNoRecord) {
    auto store = openStore();
    StoreProblemLevelRepository levels(store);
    StoreVideoVariationRepository videos(store);
    levels.setLevel("k", "gold");
    videos.markCompleted("v");
    ASSERT_EQ(levels.level("k"), "gold");
    ASSERT_TRUE(videos.isCompleted("v"));

    // Dropping both tables behind the store makes every later query fail while the store itself
    // stays open.
    execute(store->storePath(), "DROP TABLE ProblemLevel; DROP TABLE VideoVariationStatus");
    EXPECT_EQ(levels.level("k"), std::nullopt);
    EXPECT_FALSE(videos.isCompleted("v"));
    levels.setLevel("k", "platinum");
    ASSERT_EQ(console.size(), 3u);
    // Each repository formats its own fetch failure: this one has no period, while the video one
    // adds a comma and details starting with a brace.
    EXPECT_EQ(console[0], "Could not fetch no such table: ProblemLevel");
    EXPECT_THAT(console[1], StartsWith("Could not fetch. no such table: VideoVariationStatus, {"));
    // The store logs the failed save under its own prefix; a failed save is not counted as a
    // failed fetch.
    EXPECT_EQ(console[2], "Failed to save the view context: no such table: ProblemLevel");
}

TEST(PinnedSubjects, FractionByDefaultAndStoredChoicesStay) {
    auto suite = std::make_shared<Common::InMemoryKeyValueStore>();
    DefaultsPinnedSubjectsRepository pinned(suite);
    std::vector<std::string> pinnedNow;
    for (const char* subject :
         {"Early math", "Arithmetic", "Fraction", "Number theory", "Decimal", "Trigonometry"})
        if (pinned.isPinned(subject))
            pinnedNow.push_back(subject);
    // Of the six subjects only Fraction is pinned by default, and the lookup is case-sensitive, as
    // lowercase fraction shows.
    EXPECT_THAT(pinnedNow, ElementsAre("Fraction"));
    EXPECT_FALSE(pinned.isPinned("fraction"));

    pinned.setPinned("Fraction", false);
    pinned.setPinned("Decimal", true);
    // Choices are stored as Booleans under the subject's own name, so a new repository over the
    // same suite reads them back.
    EXPECT_EQ(suite->value("Fraction"), Common::SettingValue(false));
    EXPECT_EQ(suite->value("Decimal"), Common::SettingValue(true));
    DefaultsPinnedSubjectsRepository afterRestart(suite);
    EXPECT_FALSE(afterRestart.isPinned("Fraction"));
    EXPECT_TRUE(afterRestart.isPinned("Decimal"));

    // Something stored that is no Boolean is not a pin, not even for Fraction.
    suite->setValue("Fraction", std::string("maybe"));
    // A stored value that is not a Boolean falls back neither to true nor to the Fraction default.
    EXPECT_FALSE(afterRestart.isPinned("Fraction"));
}

} // namespace
