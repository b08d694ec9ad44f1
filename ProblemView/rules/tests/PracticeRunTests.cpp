/*
 * Drives whole practice runs with a VirtualClock and a screen that writes each command down as
 * text, so each test compares the exact commands after an answer and after moving the clock. The
 * traced timings: a correct answer brings the next problem or the congratulation card 1 s later, a
 * wrong one resets the statement after 0.9 s, and the last life also reveals the answer at 1.0 s.
 * Timers that fire after the screen or the run has gone send nothing.
 */
#include "ProblemView/rules/PracticeRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ProblemView;
using Common::Level;
using namespace std::chrono_literals;

// Oldest first, T for correct and F for wrong: four first-try successes then a miss read TTTTF.
std::string windowText(const Progress& progress) {
    std::string text;
    for (bool entry : progress.attempts())
        text += entry ? 'T' : 'F';
    return text;
}

// Writes down every command of the run, in order.
class RecordingScreen final : public PracticeRunScreen {
public:
    std::vector<std::string> commands;
    // Weak, so the screen never keeps the fixture's run alive; requestReviewIfNeeded locks it to
    // read the run's level.
    std::weak_ptr<PracticeRun> run;

    void generate() override { commands.push_back("generate"); }
    void animatedGenerate() override { commands.push_back("animatedGenerate"); }
    void reset() override { commands.push_back("reset"); }
    void revealAnswer() override { commands.push_back("revealAnswer"); }
    void showExplanationButton() override { commands.push_back("showExplanationButton"); }
    void showCongrats(Level level) override {
        commands.push_back("showCongrats " + std::string(Common::levelText(level)));
    }
    void redrawLives(std::int64_t lives) override {
        commands.push_back("lives " + std::to_string(lives));
    }
    // Reads, for example, progress 5/0 TTTTT bronze: correct count, wrong count, window, level.
    void redrawProgress(const Progress& progress) override {
        commands.push_back("progress " + std::to_string(progress.correct()) + "/" +
                           std::to_string(progress.wrong()) + " " + windowText(progress) + " " +
                           std::string(Common::levelText(progress.level())));
    }
    void playWrongAnswerHaptic() override { commands.push_back("haptic"); }
    void requestReviewIfNeeded() override {
        // The review rule runs while the run is still at the level just won.
        commands.push_back("requestReview at " +
                           std::string(Common::levelText(run.lock()->progress()->level())));
    }
    void logOpenProblemView() override { commands.push_back("open_problem_view"); }

    // The commands since the last call.
    std::vector<std::string> take() { return std::exchange(commands, {}); }
};

using Commands = std::vector<std::string>;

class PracticeRunTest : public testing::Test {
protected:
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    // Members initialise in declaration order, so the clock and screen exist when the run is
    // created with them.
    std::shared_ptr<PracticeRun> run = PracticeRun::create(screen, clock);

    void SetUp() override { screen->run = run; }

    // Drops the start commands so a test sees only what its own steps cause.
    void start(std::optional<std::string> stored = std::nullopt) {
        run->start(stored);
        screen->take();
    }
    const Progress& progress() const { return *run->progress(); }

    // A correct first-try answer and the second until the next problem is on screen.
    void firstTryCorrect() {
        run->didAnswer(true);
        clock->advance(1s);
        screen->take();
    }
    // Answers wrong and waits until the statement is reset.
    void wrongThenReset() {
        run->didAnswer(false);
        // resetDelay is the 900 ms that the timing test below checks.
        clock->advance(resetDelay);
        screen->take();
    }
};

TEST_F(PracticeRunTest, StartShowsTheFirstProblemAndLogsTheVisit) {
    run->start(std::nullopt);
    EXPECT_EQ(screen->take(), (Commands{"lives 3", "generate", "open_problem_view"}));
    EXPECT_EQ(progress().level(), Level::bronze);
    EXPECT_EQ(run->lives(), 3);
    // Starting schedules nothing; every timer comes from an answer.
    EXPECT_EQ(clock->pending(), 0u);
}

TEST_F(PracticeRunTest, RunStartsAtTheLevelAfterTheStoredOne) {
    // Each case starts a new run on the same screen and clock; the stored level is the last one
    // won, so the run plays for the one after it, and completed has no successor.
    const std::vector<std::pair<std::optional<std::string>, Level>> cases = {
        {std::nullopt, Level::bronze},
        {"none", Level::bronze},
        {"bronze", Level::silver},
        {"silver", Level::gold},
        {"gold", Level::platinum},
        {"platinum", Level::completed},
        {"completed", Level::completed},
        // Text that is none of the six names reads as none.
        {"Gold", Level::bronze},
        {"diamond", Level::bronze},
        {"", Level::bronze},
        {" gold", Level::bronze}};
    for (const auto& [stored, expected] : cases) {
        auto fresh = PracticeRun::create(screen, clock);
        fresh->start(stored);
        EXPECT_EQ(fresh->progress()->level(), expected) << stored.value_or("(nothing)");
    }
}

TEST_F(PracticeRunTest, FiveFirstTryCorrectAnswersWinBronzeOneSecondLater) {
    start();
    for (int i = 0; i < 4; ++i) {
        run->didAnswer(true);
        EXPECT_EQ(screen->take(), (Commands{"progress " + std::to_string(i + 1) + "/0 " +
                                            std::string(i + 1, 'T') + " bronze"}));
        // The next problem comes exactly at 1000 ms, first redrawing full lives.
        clock->advance(999ms);
        EXPECT_EQ(screen->take(), Commands{});
        clock->advance(1ms);
        EXPECT_EQ(screen->take(), (Commands{"lives 3", "animatedGenerate"}));
    }
    run->didAnswer(true);
    // The fifth first-try correct fills the bronze window of 5, so the 1 s timer shows the card
    // instead of a new problem.
    EXPECT_EQ(screen->take(), (Commands{"progress 5/0 TTTTT bronze"}));
    clock->advance(999ms);
    EXPECT_EQ(screen->take(), Commands{});
    clock->advance(1ms);
    EXPECT_EQ(screen->take(), (Commands{"showCongrats bronze"}));
    // No timer is left: the run waits for the card to be closed.
    EXPECT_EQ(clock->pending(), 0u);

    // Closing the card moves on to silver with a new problem; the window carries over.
    run->congratulationClosed();
    EXPECT_EQ(screen->take(),
              (Commands{"progress 5/0 TTTTT silver", "lives 3", "animatedGenerate"}));
    for (int i = 0; i < 4; ++i)
        firstTryCorrect();
    EXPECT_FALSE(progress().isLevelWindowComplete());
    run->didAnswer(true);
    clock->advance(1s);
    EXPECT_EQ(screen->take(), (Commands{"progress 10/0 TTTTTTTTTT silver", "showCongrats silver"}));

    // A second close, or a stray one, does not skip a level.
    run->congratulationClosed();
    run->congratulationClosed();
    // Only the first close moves on, from silver to gold.
    EXPECT_EQ(progress().level(), Level::gold);
}

TEST_F(PracticeRunTest, AMistakeSpoilsTheWindowUntilItHasSlidPast) {
    start();
    for (int i = 0; i < 4; ++i)
        firstTryCorrect();
    wrongThenReset();
    EXPECT_EQ(windowText(progress()), "TTTTF");
    // A correct second try counts but leaves the window alone, and goes on to the next problem.
    run->didAnswer(true);
    clock->advance(1s);
    EXPECT_EQ(screen->take(),
              (Commands{"progress 5/0 TTTTF bronze", "lives 3", "animatedGenerate"}));

    // Each further first try slides the window by one, moving the F toward the front until it
    // drops out on the fifth.
    const std::vector<std::string> windows = {"TTTFT", "TTFTT", "TFTTT", "FTTTT"};
    for (const auto& expected : windows) {
        firstTryCorrect();
        EXPECT_EQ(windowText(progress()), expected);
        EXPECT_FALSE(progress().isLevelWindowComplete());
    }
    run->didAnswer(true);
    // The window is complete as soon as the answer is recorded, before the 1 s timer; correct is
    // 10 as 4 + 1 retry + 5.
    EXPECT_TRUE(progress().isLevelWindowComplete());
    clock->advance(1s);
    EXPECT_EQ(screen->take(), (Commands{"progress 10/0 TTTTT bronze", "showCongrats bronze"}));
}

TEST_F(PracticeRunTest, ThreeWrongAnswersResetAndThenRevealTheProblem) {
    start();
    run->didAnswer(false);
    EXPECT_EQ(screen->take(),
              (Commands{"progress 0/0 F bronze", "showExplanationButton", "haptic", "lives 2"}));
    clock->advance(899ms);
    EXPECT_EQ(screen->take(), Commands{});
    clock->advance(1ms);
    EXPECT_EQ(screen->take(), (Commands{"reset"}));

    // Later mistakes neither enter the window nor offer the explanation again.
    run->didAnswer(false);
    EXPECT_EQ(screen->take(), (Commands{"progress 0/0 F bronze", "haptic", "lives 1"}));
    clock->advance(900ms);
    EXPECT_EQ(screen->take(), (Commands{"reset"}));

    // The last life: failed once, reset at 0.9 s and revealed at 1.0 s.
    run->didAnswer(false);
    // Lives before was 1, so this answer fails the problem and wrong becomes 1, while the window
    // keeps only the first F.
    EXPECT_EQ(screen->take(), (Commands{"progress 0/1 F bronze", "haptic", "lives 0"}));
    EXPECT_EQ(run->lives(), 0);
    clock->advance(900ms);
    EXPECT_EQ(screen->take(), (Commands{"reset"}));
    // The reveal timer runs 100 ms after the reset, 1 s after the answer.
    clock->advance(99ms);
    EXPECT_EQ(screen->take(), Commands{});
    clock->advance(1ms);
    EXPECT_EQ(screen->take(), (Commands{"revealAnswer"}));

    // The next-problem button brings the lives back.
    run->nextProblem();
    EXPECT_EQ(screen->take(), (Commands{"lives 3", "animatedGenerate"}));
    EXPECT_EQ(run->lives(), 3);
}

TEST_F(PracticeRunTest, CorrectAfterTwoMistakesCountsButLeavesTheWindow) {
    start();
    firstTryCorrect();
    wrongThenReset();
    wrongThenReset();
    run->didAnswer(true);
    // The third-try correct answer, with 1 life before, counts beside the first problem's first
    // try; the window keeps T from that and F from the first mistake.
    EXPECT_EQ(progress().correct(), 2);
    EXPECT_EQ(progress().wrong(), 0);
    EXPECT_EQ(windowText(progress()), "TF");
    clock->advance(1s);
    EXPECT_EQ(screen->take(), (Commands{"progress 2/0 TF bronze", "lives 3", "animatedGenerate"}));
}

TEST_F(PracticeRunTest, PlatinumAsksForAReviewThenCompletedNeverCongratulates) {
    // The stored gold means the run plays for platinum, whose window is 30.
    start("gold");
    EXPECT_EQ(progress().level(), Level::platinum);
    for (int i = 0; i < 29; ++i)
        firstTryCorrect();
    run->didAnswer(true);
    clock->advance(1s);
    EXPECT_EQ(screen->take().back(), "showCongrats platinum");

    run->congratulationClosed();
    // The review request comes before the level moves on, so the screen still reads platinum.
    EXPECT_EQ(screen->take(), (Commands{"requestReview at platinum",
                                        "progress 30/0 " + std::string(30, 'T') + " completed",
                                        "lives 3", "animatedGenerate"}));

    // Full windows at completed go straight on to the next problem.
    for (int i = 0; i < 40; ++i) {
        // At completed the window keeps sliding but never counts as complete, so no card appears.
        run->didAnswer(true);
        EXPECT_FALSE(progress().isLevelWindowComplete());
        clock->advance(1s);
        EXPECT_EQ(screen->take().back(), "animatedGenerate");
    }
    // The window stays capped at completed's size of 30.
    EXPECT_EQ(progress().attempts().size(), 30u);
    EXPECT_EQ(progress().level(), Level::completed);
}

TEST_F(PracticeRunTest, OnlyPlatinumRunsTheReviewRule) {
    start("silver");
    for (int i = 0; i < 15; ++i)
        firstTryCorrect();
    // Still gold after fifteen first tries: the level only changes when the card is closed.
    EXPECT_EQ(progress().level(), Level::gold);
    run->congratulationClosed();
    for (const auto& command : screen->take())
        EXPECT_EQ(command.find("requestReview"), std::string::npos) << command;
    EXPECT_EQ(progress().level(), Level::platinum);
}

TEST_F(PracticeRunTest, TimersOutlivingTheRunOrTheScreenDoNothing) {
    start();
    run->didAnswer(false);
    run->didAnswer(false);
    run->didAnswer(false);
    screen->take();
    EXPECT_EQ(clock->pending(), 4u);
    // The screen went away: its run may still fire timers, which find no screen.
    screen.reset();
    clock->advance(1s);
    EXPECT_EQ(clock->pending(), 0u);

    auto other = std::make_shared<RecordingScreen>();
    auto orphan = PracticeRun::create(other, clock);
    orphan->start(std::nullopt);
    orphan->didAnswer(true);
    other->take();
    std::weak_ptr<PracticeRun> weak = orphan;
    orphan.reset();
    EXPECT_TRUE(weak.expired()); // the pending timer does not keep the run alive
    clock->advance(1s);
    // The timer fired with its run gone and sent nothing to the screen.
    EXPECT_EQ(other->take(), Commands{});
}

} // namespace
