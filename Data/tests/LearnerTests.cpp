/*
 * Tests storage for several learners. The cases cover migrating a first-schema fixture into
 * learner 1, creating a learner on the first write, refusing a newer schema without touching the
 * file, keeping each learner's levels, videos, pins and settings apart, name rules and removal.
 * AttemptRecorder is driven against a recording sink and a hand-moved clock. The background
 * AttemptWriter is checked for order, for its changes and across a child process killed with
 * SIGKILL. isoTime is compared with the C library's calendar. Stores live in a per-test temporary
 * folder, and their log lines gather in console.
 */
#include "Data/Attempts.h"
#include "Data/LeaderboardRepository.h"
#include "Data/LearnerSettings.h"
#include "Data/Learners.h"
#include "Data/ProblemLevelRepository.h"
#include "Data/VideoVariationRepository.h"
#include "common/types/SettingsKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Data;
using ::testing::HasSubstr;
namespace fs = std::filesystem;
namespace Keys = Common::SettingsKeys;

// QUENNET_DATA_FIXTURES is a macro the build has to define with the fixtures' folder.
fs::path fixture(const char* name) { return fs::path(QUENNET_DATA_FIXTURES) / name; }

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode, so comparing before and after sees every byte unchanged.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string pragma(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string value;
    // Stays empty when the statement returns no row.
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

class LearnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quennet-learners-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::shared_ptr<ObjectStore> open() {
        return std::make_shared<ObjectStore>(
            folder, [this](const std::string& line) { console.push_back(line); });
    }

    fs::path folder;
    std::vector<std::string> console;
};

TEST_F(LearnerTest, StoreOfTheSingleLearnerSchemaBecomesTheFirstLearners) {
    // The fixture is copied, so the migration runs on a scratch file and never on the fixture
    // itself.
    fs::copy_file(fixture("schema1/Velquor.sqlite"), folder / "Velquor.sqlite");
    // What the device's settings held before learners existed.
    auto deviceSuite = std::make_shared<Common::InMemoryKeyValueStore>();
    deviceSuite->setValue("Fraction", false);
    deviceSuite->setValue("Arithmetic", true);
    auto deviceSettings = std::make_shared<Common::InMemoryKeyValueStore>();
    deviceSettings->setValue(Keys::notificationRemindAt, std::string("07:30"));

    auto store = open();
    LearnerRepository learners(store);
    const auto all = learners.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, 1);
    // The leaderboard name signed in then is the learner's name.
    EXPECT_EQ(all[0].name, std::optional<std::string>("Mira"));
    // The migrated learner is the one flagged for the device's settings; the checks below show
    // pins and the reminder time coming from the device stores only for this learner.
    EXPECT_TRUE(all[0].deviceSettings);

    auto current = std::make_shared<CurrentLearner>(store);
    StoreProblemLevelRepository levels(store, current);
    StoreVideoVariationRepository videos(store, current);
    StorePinnedSubjectsRepository pins(store, current, deviceSuite);
    LearnerSettingsStore settings(store, current, deviceSettings);
    EXPECT_EQ(levels.level("Arithmetic.Addition.two digit positive numbers"), "gold");
    // The three levels of the old store now belong to learner 1.
    EXPECT_EQ(levels.levelCounts(), (Common::LevelCounts{{std::string("bronze"), 1},
                                                         {std::string("gold"), 1},
                                                         {std::string("platinum"), 1}}));
    EXPECT_TRUE(videos.isCompleted("Fraction.Lessons.What is a fraction"));
    EXPECT_TRUE(pins.isPinned("Arithmetic"));
    EXPECT_FALSE(pins.isPinned("Fraction"));
    EXPECT_EQ(settings.stringValue(Keys::notificationRemindAt), "07:30");
    EXPECT_EQ(LeaderboardRepository(store).localPlayer(), "Mira");

    // A second learner starts from nothing and the device's choices are not theirs.
    auto added = learners.add("Jonas");
    ASSERT_TRUE(added.learner);
    // The four repositories share this CurrentLearner, so one choose call switches all of them.
    current->choose(added.learner->id);
    EXPECT_EQ(levels.level("Arithmetic.Addition.two digit positive numbers"), std::nullopt);
    EXPECT_FALSE(videos.isCompleted("Fraction.Lessons.What is a fraction"));
    // Fraction is pinned again: a learner without the device flag falls back to the default pins
    // and ignores the device suite.
    EXPECT_TRUE(pins.isPinned("Fraction"));
    EXPECT_FALSE(pins.isPinned("Arithmetic"));
    EXPECT_EQ(settings.stringValue(Keys::notificationRemindAt), std::nullopt);

    // The migrated file carries the current schema version and runs in WAL journal mode.
    EXPECT_EQ(pragma(store->storePath(), "PRAGMA user_version"),
              std::to_string(ObjectStore::schemaVersion));
    EXPECT_EQ(pragma(store->storePath(), "PRAGMA journal_mode"), "wal");
    // The streamed front() is only evaluated when the check fails, that is when console holds a
    // line.
    EXPECT_TRUE(console.empty()) << console.front();
}

// A read must not create a learner, while the first write creates one with no name and without the
// device flag.
TEST_F(LearnerTest, FreshStoreHasNoLearnerUntilTheFirstWrite) {
    auto store = open();
    LearnerRepository learners(store);
    StoreProblemLevelRepository levels(store);
    EXPECT_TRUE(learners.all().empty());
    EXPECT_EQ(levels.level("k"), std::nullopt);
    EXPECT_TRUE(learners.all().empty()) << "a read adds nobody";
    levels.setLevel("k", "bronze");
    const auto all = learners.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, std::nullopt);
    EXPECT_FALSE(all[0].deviceSettings);
    EXPECT_EQ(levels.level("k"), "bronze");
}

TEST_F(LearnerTest, StoreOfANewerSchemaIsRefusedAndNeverChanged) {
    fs::copy_file(fixture("schema1/Velquor.sqlite"), folder / "Velquor.sqlite");
    {
        sqlite3* db = nullptr;
        sqlite3_open((folder / "Velquor.sqlite").string().c_str(), &db);
        // The version is raised over a raw connection, above what this build knows.
        sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string before = bytesOf(folder / "Velquor.sqlite");
    // The schema is refused for both access modes, and even the attempted write below must not
    // reach the file.
    for (auto access : {ObjectStore::Access::readWrite, ObjectStore::Access::readOnly}) {
        console.clear();
        auto store = std::make_shared<ObjectStore>(
            folder, [this](const std::string& line) { console.push_back(line); },
            std::string(ObjectStore::defaultName), access);
        StoreProblemLevelRepository levels(store);
        levels.setLevel("k", "gold");
        EXPECT_FALSE(store->isLoaded());
        ASSERT_FALSE(console.empty());
        EXPECT_THAT(console[0], HasSubstr("schema version 9 is not one this version of the app "
                                          "knows"));
    }
    // Identical bytes and no WAL file show that opening neither migrated the file nor switched it
    // to WAL mode.
    EXPECT_EQ(bytesOf(folder / "Velquor.sqlite"), before);
    EXPECT_FALSE(fs::exists(folder / "Velquor.sqlite-wal"));
}

TEST_F(LearnerTest, EachLearnerKeepsTheirOwnProgress) {
    auto store = open();
    LearnerRepository learners(store);
    const auto ana = learners.add("Ana").learner;
    const auto ben = learners.add("Ben").learner;
    ASSERT_TRUE(ana && ben);
    auto device = std::make_shared<Common::InMemoryKeyValueStore>();
    auto current = std::make_shared<CurrentLearner>(store);
    StoreProblemLevelRepository levels(store, current);
    StoreVideoVariationRepository videos(store, current);
    StorePinnedSubjectsRepository pins(store, current, device);
    LearnerSettingsStore settings(store, current, device);

    current->choose(ana->id);
    levels.setLevel("Fraction.Addition.like denominators", "gold");
    videos.markCompleted("v");
    pins.setPinned("Decimal", true);
    settings.setValue(Keys::appearance, std::string("dark"));
    settings.setValue(Keys::requestReviewCount, std::int64_t{3}); // the device's, not Ana's

    current->choose(ben->id);
    EXPECT_EQ(levels.level("Fraction.Addition.like denominators"), std::nullopt);
    EXPECT_TRUE(levels.levelCounts().empty());
    EXPECT_TRUE(levels.allProblemLevels().empty());
    EXPECT_FALSE(videos.isCompleted("v"));
    EXPECT_EQ(videos.completedCount(), 0);
    EXPECT_FALSE(pins.isPinned("Decimal"));
    EXPECT_EQ(settings.stringValue(Keys::appearance), std::nullopt);
    // The device-wide counter written while Ana was chosen still reads 3 for Ben.
    EXPECT_EQ(settings.integerValue(Keys::requestReviewCount), 3);
    // Ben's bronze must leave Ana's gold on the same key untouched, as the next checks show.
    levels.setLevel("Fraction.Addition.like denominators", "bronze");

    current->choose(ana->id);
    EXPECT_EQ(levels.level("Fraction.Addition.like denominators"), "gold");
    EXPECT_EQ(videos.completedCount(), 1);
    EXPECT_TRUE(pins.isPinned("Decimal"));
    EXPECT_EQ(settings.stringValue(Keys::appearance), "dark");
    EXPECT_FALSE(device->value(Keys::appearance)) << "a personal setting stays off the device";
}

TEST_F(LearnerTest, NamesAreCheckedAndTakenNamesRefused) {
    struct Case {
        std::string input;
        std::optional<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"  Ana \t", "Ana"},
        {"Łucja", "Łucja"},
        {"さくら", "さくら"},
        {"👨‍👩‍👧 family", "👨‍👩‍👧 family"},
        {"Bo'); DROP TABLE Learner", "Bo'); DROP TABLE Learner"},
        {std::string(24, 'x'), std::string(24, 'x')},
        {std::string(25, 'x'), std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {"a\nb", std::nullopt},
        {"a\x7f" "z", std::nullopt},
        {"a\xc2\x85" "z", std::nullopt}, // C1 control
        {"\xff\xfe", std::nullopt},  // not UTF-8
    };
    auto store = open();
    LearnerRepository learners(store);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(normalizedLearnerName(c.input), c.kept);
        // Every case is also added as a learner, so each kept name ends up stored.
        auto added = learners.add(c.input);
        if (c.kept) {
            ASSERT_TRUE(added.learner);
            EXPECT_EQ(added.learner->name, c.kept);
        } else {
            EXPECT_EQ(added.error, LearnerError::invalidName);
        }
    }
    // Names collide regardless of letter case, so ANA is refused next to Ana.
    EXPECT_EQ(learners.add("ANA").error, LearnerError::nameTaken);
    const auto all = learners.all();
    // Six cases keep a name, so six learners exist.
    EXPECT_EQ(all.size(), 6u);
    // A rename is checked like an add: a name held by another learner in any case, a blank name
    // and an unknown id are each refused with their own error.
    EXPECT_EQ(learners.rename(all[1].id, "ana"), LearnerError::nameTaken);
    EXPECT_EQ(learners.rename(all[1].id, " "), LearnerError::invalidName);
    EXPECT_EQ(learners.rename(999, "Zoe"), LearnerError::notFound);
    EXPECT_EQ(learners.rename(all[1].id, "Zoe"), LearnerError::none);
    EXPECT_EQ(learners.learner(all[1].id)->name, "Zoe");
    // Unnamed learners do not collide with each other.
    EXPECT_TRUE(learners.add(std::nullopt).learner);
    EXPECT_TRUE(learners.add(std::nullopt).learner);
}

TEST_F(LearnerTest, RemovingALearnerTakesAllTheirsAndNothingElse) {
    auto store = open();
    LearnerRepository learners(store);
    const auto ana = *learners.add("Ana", "🦊", "#ff8800").learner;
    const auto ben = *learners.add("Ben").learner;
    auto current = std::make_shared<CurrentLearner>(store);
    StoreProblemLevelRepository levels(store, current);
    StoreVideoVariationRepository videos(store, current);
    AttemptRepository attempts(store);
    // Each learner writes the same two levels, one video mark and one attempt, so removing one
    // learner can be told apart from removing rows by key.
    for (const auto& learner : {ana, ben}) {
        current->choose(learner.id);
        levels.setLevel("a", "gold");
        levels.setLevel("b", "bronze");
        videos.markCompleted("v");
        Attempt attempt;
        attempt.learner = learner.id;
        attempt.variationKey = "Arithmetic.Addition.x";
        attempt.subject = "Arithmetic";
        attempt.chapter = "Addition";
        ASSERT_TRUE(attempts.insert(attempt));
    }
    // The footprint matches the two levels, one video mark and one attempt written for each
    // learner.
    EXPECT_EQ(learners.footprint(ana.id), (LearnerFootprint{2, 1, 1}));
    EXPECT_EQ(learners.remove(ana.id), LearnerError::none);
    EXPECT_EQ(learners.footprint(ana.id), (LearnerFootprint{0, 0, 0}));
    // A second removal finds nothing, and the other learner's footprint and row are unchanged.
    EXPECT_EQ(learners.remove(ana.id), LearnerError::notFound);
    EXPECT_EQ(learners.footprint(ben.id), (LearnerFootprint{2, 1, 1}));
    ASSERT_EQ(learners.all().size(), 1u);
    EXPECT_EQ(learners.all()[0].name, "Ben");
}

// A clock the test moves by hand.
struct FakeClock {
    // Starts with a UTC offset of 60 minutes, which the writer test reads back from a stored
    // attempt.
    LocalTime now{1'765'000'000'000, 60};
    void advance(std::int64_t ms) { now.unixMs += ms; }
};

// Records what a recorder sends, in order.
struct SinkLog final : AttemptSink {
    std::vector<std::string> events;
    std::vector<Attempt> inserted;
    // The leading id argument is ignored, since the events are only checked in order.
    void insert(std::uint64_t, Attempt attempt) override {
        events.push_back("insert");
        inserted.push_back(std::move(attempt));
    }
    void markExplanationOpened(std::uint64_t) override { events.push_back("explanation"); }
    void setTrophy(std::uint64_t, std::string level) override {
        events.push_back("trophy:" + level);
    }
};

TEST(AttemptRecorder, OneAttemptPerProblemWithActiveTimeAndLaterChanges) {
    auto sink = std::make_shared<SinkLog>();
    FakeClock clock;
    AttemptRecorder recorder(sink, 7, {"Arithmetic.Addition.x", "Arithmetic", "Addition"},
                             [&] { return clock.now; });
    const LocalTime start = clock.now;
    recorder.problemStarted(42, "What is $2+3$?");
    // Active time: the 4'000 ms are counted, the five-minute gap is dropped entirely, and the gap
    // of exactly 60'000 ms counts, giving 64'000 ms.
    clock.advance(4'000);
    recorder.answered(false);
    clock.advance(5 * 60'000); // away from the screen: not counted
    recorder.answered(false);
    clock.advance(60'000); // exactly a minute still counts
    recorder.answered(true);
    // Nothing is sent for wrong answers; the single insert comes with the correct answer.
    ASSERT_EQ(sink->events, std::vector<std::string>{"insert"});
    const Attempt& first = sink->inserted[0];
    EXPECT_EQ(first.learner, 7);
    EXPECT_EQ(first.seed, 42u);
    EXPECT_EQ(first.statement, "What is $2+3$?");
    EXPECT_EQ(first.startedAt, start);
    // finishedAtMs is wall-clock time, so unlike activeMs it includes the five-minute gap.
    EXPECT_EQ(first.finishedAtMs, start.unixMs + 4'000 + 5 * 60'000 + 60'000);
    EXPECT_EQ(first.activeMs, 64'000);
    EXPECT_EQ(first.mistakes, 2);
    EXPECT_FALSE(first.revealed);
    // The explanation and the trophy come after the answer: changes to the same attempt.
    recorder.explanationOpened();
    // Opening the explanation twice sends a single event, as the event list below shows.
    recorder.explanationOpened();
    recorder.trophyWon("bronze");
    EXPECT_EQ(sink->events,
              (std::vector<std::string>{"insert", "explanation", "trophy:bronze"}));

    // Three wrong answers and the reveal, explanation opened before.
    recorder.problemStarted(43, "b");
    recorder.explanationOpened();
    for (int i = 0; i < 3; ++i)
        recorder.answered(false);
    recorder.revealed();
    ASSERT_EQ(sink->inserted.size(), 2u);
    EXPECT_TRUE(sink->inserted[1].revealed);
    EXPECT_TRUE(sink->inserted[1].explanationOpened);
    EXPECT_EQ(sink->inserted[1].mistakes, 3);

    // Left after a wrong answer: kept when the next starts; never answered: not an attempt.
    recorder.problemStarted(44, "c");
    recorder.answered(false);
    recorder.problemStarted(45, "d");
    // The answered problem 44 is inserted when 45 starts, while 45, never answered, is not
    // inserted by finished.
    recorder.finished();
    ASSERT_EQ(sink->inserted.size(), 3u);
    EXPECT_EQ(sink->inserted[2].seed, 44u);
    EXPECT_EQ(sink->inserted[2].mistakes, 1);
}

TEST_F(LearnerTest, WriterKeepsAttemptsInOrderWithTheirChanges) {
    auto store = open();
    const auto learner = *LearnerRepository(store).add("Ana").learner;
    auto writer = std::make_shared<AttemptWriter>(folder);
    FakeClock clock;
    {
        AttemptRecorder recorder(writer, learner.id,
                                 {"Fraction.Addition.like denominators", "Fraction", "Addition"},
                                 [&] { return clock.now; });
        // Fifty problems with one second each; every fifth answer is wrong and then revealed, so
        // seed 5 ends with one mistake and a reveal.
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            recorder.problemStarted(seed, "statement " + std::to_string(seed));
            clock.advance(1'000);
            recorder.answered(seed % 5 != 0);
            if (seed % 5 == 0)
                recorder.revealed();
            if (seed == 50) {
                recorder.explanationOpened();
                recorder.trophyWon("silver");
            }
        }
        // The largest seed survives the trip through a signed column.
        recorder.problemStarted(~std::uint64_t{0}, "last");
        recorder.answered(true);
    }
    // The recorder's scope has ended; flush waits until the writer's queue is empty before the
    // store is read.
    writer->flush();
    EXPECT_EQ(writer->failures(), 0);
    const auto attempts = AttemptRepository(store).attempts(learner.id);
    ASSERT_EQ(attempts.size(), 51u);
    // Attempts come back in the order they were written, seeds 1 through 50.
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(attempts[i].seed, i + 1);
    EXPECT_EQ(attempts[4].revealed, true);
    EXPECT_EQ(attempts[4].mistakes, 1);
    EXPECT_EQ(attempts[49].explanationOpened, true);
    EXPECT_EQ(attempts[49].trophy, "silver");
    EXPECT_EQ(attempts[48].trophy, std::nullopt);
    EXPECT_EQ(attempts[50].seed, ~std::uint64_t{0});
    EXPECT_EQ(attempts[0].startedAt.utcOffsetMinutes, 60);
}

// A child process practises and is killed (SIGKILL: nothing flushed, nothing closed); the store
// is then opened as the next start of the app would. `settleWrites` waits for the writer after
// each settled problem, as the one second before the next problem gives it time to; without it
// the kill lands while writes are still queued or in flight.
void practiseAndKill(const fs::path& folder, int problems, bool settleWrites) {
    // Everything after fork up to _exit runs in the child only; the parent waits and then inspects
    // the store.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = std::make_shared<ObjectStore>(folder);
        const auto learner = LearnerRepository(store).add("Ana").learner;
        // _exit with distinct codes skips the test framework's exit handling, and the parent's
        // check reports any status other than SIGKILL as a failure.
        if (!learner)
            _exit(3);
        auto writer = std::make_shared<AttemptWriter>(folder);
        AttemptRecorder recorder(writer, learner->id, {"Arithmetic.Addition.x", "Arithmetic",
                                                       "Addition"});
        for (int i = 1; i <= problems; ++i) {
            recorder.problemStarted(static_cast<std::uint64_t>(i), "problem");
            recorder.answered(true);
            if (settleWrites)
                writer->flush();
        }
        // The problem in progress when the process dies.
        recorder.problemStarted(9999, "in progress");
        recorder.answered(false);
        // SIGKILL cannot be caught, so no destructor, flush or close runs; _exit(4) is reached
        // only if the signal does not end the process.
        std::raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died from SIGKILL and not from an exit code.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

TEST_F(LearnerTest, AttemptsOutliveAKilledProcess) {
    // One run flushes after each problem, while the other is killed with writes possibly queued.
    for (bool settle : {true, false}) {
        SCOPED_TRACE(settle ? "killed between problems" : "killed while writing");
        const fs::path at = folder / (settle ? "settled" : "writing");
        practiseAndKill(at, 40, settle);
        auto store = std::make_shared<ObjectStore>(at);
        ASSERT_TRUE(store->isLoaded());
        // SQLite's integrity check must report ok for a file left by a killed writer.
        auto check = store->fetch("PRAGMA integrity_check");
        ASSERT_FALSE(check.rows.empty());
        EXPECT_EQ(check.rows[0].at(0), SqlValue(std::string("ok")));
        const auto learners = LearnerRepository(store).all();
        ASSERT_EQ(learners.size(), 1u);
        const auto attempts = AttemptRepository(store).attempts(learners[0].id);
        // With settled writes all 40 attempts exist; the wrong answer to problem 9999 was never
        // inserted.
        if (settle) {
            // Everything settled is there; only the problem in progress is lost.
            ASSERT_EQ(attempts.size(), 40u);
        } else {
            // Whole attempts only, in order, with nothing half-written.
            EXPECT_LE(attempts.size(), 40u);
        }
        // Seeds run from 1 without gaps, so any attempts that were lost are at the end, never in
        // the middle.
        for (std::size_t i = 0; i < attempts.size(); ++i)
            EXPECT_EQ(attempts[i].seed, i + 1);
        // The store still takes new attempts.
        EXPECT_TRUE(AttemptRepository(store).insert(attempts.empty() ? Attempt{} : attempts[0]));
    }
}

TEST(IsoTime, OffsetsAndMilliseconds) {
    // Milliseconds are omitted when zero and the offset is always written as sign, hours and
    // minutes.
    EXPECT_EQ(isoTime({0, 0}), "1970-01-01T00:00:00+00:00");
    EXPECT_EQ(isoTime({1'765'000'000'250, 60}), "2025-12-06T06:46:40.250+01:00");
    // An offset of -330 minutes is written as -05:30 and shifts the wall-clock time back from UTC.
    EXPECT_EQ(isoTime({1'765'000'000'000, -330}), "2025-12-06T00:16:40-05:30");
    EXPECT_EQ(isoTime({951'782'400'000, 0}), "2000-02-29T00:00:00+00:00");
    // One millisecond before zero falls on the previous second with .999, so negative times round
    // down rather than toward zero.
    EXPECT_EQ(isoTime({-1, 0}), "1969-12-31T23:59:59.999+00:00");
    // The hand-made calendar against the C library's, every 61 hours and 7 seconds over four
    // centuries.
    for (std::int64_t seconds = -2'208'988'800; seconds < 10'413'792'000;
         seconds += 61 * 3600 + 7) {
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm tm{};
        gmtime_r(&t, &tm);
        char expected[32];
        // Whole seconds only, so the expected text has no milliseconds, and gmtime_r gives UTC to
        // match offset 0.
        std::strftime(expected, sizeof expected, "%Y-%m-%dT%H:%M:%S+00:00", &tm);
        ASSERT_EQ(isoTime({seconds * 1000, 0}), expected);
    }
}

} // namespace
