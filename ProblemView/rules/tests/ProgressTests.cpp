/*
 * Checks the scoring rules in Progress with tables and step-by-step windows, and the order in
 * which VirtualClock runs its actions, including actions scheduled while it runs and negative
 * delays.
 */
#include "ProblemView/rules/Progress.h"
#include "ProblemView/rules/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ProblemView;
using Common::Level;
using namespace std::chrono_literals;

TEST(Progress, NextLevelAndWindowSizes) {
    struct Row {
        Level level;
        Level next;
        std::size_t window;
    };
    const std::vector<Row> rows = {
        {Level::none, Level::bronze, 0},         {Level::bronze, Level::silver, 5},
        {Level::silver, Level::gold, 10},        {Level::gold, Level::platinum, 15},
        {Level::platinum, Level::completed, 30}, {Level::completed, Level::completed, 30}};
    for (const auto& row : rows) {
        EXPECT_EQ(next(row.level), row.next) << Common::levelText(row.level);
        EXPECT_EQ(windowSize(row.level), row.window) << Common::levelText(row.level);
    }
    // A value outside the named levels also gives completed.
    EXPECT_EQ(next(static_cast<Level>(42)), Level::completed);
}

TEST(Progress, RecordingAnswers) {
    struct Row {
        bool correct;
        std::int64_t livesBefore;
        std::int64_t correctCount;
        std::int64_t wrongCount;
        std::size_t window;
    };
    // Each row starts from a fresh progress.
    const std::vector<Row> rows = {
        {true, 3, 1, 0, 1},  {false, 3, 0, 0, 1}, {true, 2, 1, 0, 0},
        {false, 2, 0, 0, 0}, {true, 1, 1, 0, 0},  {false, 1, 0, 1, 0},
    };
    // Only answers with all 3 lives before enter the window; a wrong one counts as wrong only with
    // 1 life before, and a wrong one with 2 counts nowhere.
    for (const auto& row : rows) {
        Progress progress;
        EXPECT_EQ(progress.level(), Level::bronze);
        progress.record(row.correct, row.livesBefore);
        EXPECT_EQ(progress.correct(), row.correctCount) << row.correct << row.livesBefore;
        EXPECT_EQ(progress.wrong(), row.wrongCount) << row.correct << row.livesBefore;
        EXPECT_EQ(progress.attempts().size(), row.window) << row.correct << row.livesBefore;
    }
}

TEST(Progress, TheWindowSlidesAtTheLevelsSizeAndGrowsAfterALevelUp) {
    Progress progress;
    progress.record(false, 3);
    for (int i = 0; i < 4; ++i)
        progress.record(true, 3);
    EXPECT_EQ(progress.attempts().size(), 5u);
    EXPECT_FALSE(progress.isLevelWindowComplete());
    // The sixth first-try answer slides the early F out, leaving five T.
    progress.record(true, 3);
    EXPECT_EQ(progress.attempts().size(), 5u);
    EXPECT_TRUE(progress.isLevelWindowComplete());

    // Silver's window of 10 makes the same five entries incomplete; five more grow it to 10
    // without sliding.
    progress.setLevel(Level::silver);
    EXPECT_FALSE(progress.isLevelWindowComplete());
    for (int i = 0; i < 5; ++i)
        progress.record(true, 3);
    EXPECT_EQ(progress.attempts().size(), 10u);
    EXPECT_TRUE(progress.isLevelWindowComplete());

    // At completed the window slides at 30 yet never completes.
    progress.setLevel(Level::completed);
    for (int i = 0; i < 40; ++i)
        progress.record(true, 3);
    EXPECT_EQ(progress.attempts().size(), 30u);
    EXPECT_FALSE(progress.isLevelWindowComplete());
}

TEST(VirtualClock, RunsActionsInDueOrderAndTiesInScheduleOrder) {
    VirtualClock clock;
    std::vector<std::string> ran;
    // Due times: a and d at 1000 ms in that order, b at 900 ms scheduling c for 950 ms, and e at 0
    // since a negative delay means now.
    clock.schedule(1000ms, [&] { ran.push_back("a@" + std::to_string(clock.now().count())); });
    clock.schedule(900ms, [&] {
        ran.push_back("b@" + std::to_string(clock.now().count()));
        // Scheduled while running and due within the same advance: runs in it.
        clock.schedule(50ms, [&] { ran.push_back("c@" + std::to_string(clock.now().count())); });
    });
    clock.schedule(1000ms, [&] { ran.push_back("d@" + std::to_string(clock.now().count())); });
    clock.schedule(-5ms, [&] { ran.push_back("e@" + std::to_string(clock.now().count())); });
    clock.advance(999ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"e@0", "b@900", "c@950"}));
    // The clock ends at the requested time even though the last action ran at 950 ms.
    EXPECT_EQ(clock.now(), 999ms);
    clock.advance(1ms);
    // a and d tie at 1000 ms and run in schedule order.
    EXPECT_EQ(ran, (std::vector<std::string>{"e@0", "b@900", "c@950", "a@1000", "d@1000"}));
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(VirtualClockDeathTest, CannotGoBack) {
    VirtualClock clock;
    // Going back is fatal, not ignored.
    EXPECT_DEATH(clock.advance(-1ms), "A virtual clock cannot go back");
}

} // namespace
