#pragma once

#include "ProblemView/rules/Progress.h"
#include "ProblemView/rules/Scheduler.h"
#include "common/types/Level.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ProblemView {

// Delays of the answer rule.
inline constexpr Milliseconds nextProblemDelay{1000}; // after a correct answer
inline constexpr Milliseconds resetDelay{900};        // after a wrong answer
inline constexpr Milliseconds revealDelay{1000};      // after the wrong answer on the last life

// What a practice run asks of the practice screen.
class PracticeRunScreen {
public:
    virtual ~PracticeRunScreen() = default;
    // Replaces the shown problem by a fresh one from the variation's generator, at once.
    virtual void generate() = 0;
    // The same inside a 0.5 s flip-from-right transition.
    virtual void animatedGenerate() = 0;
    // Sends resetToShow to the statement: the learner answers the same problem again.
    virtual void reset() = 0;
    // Sends reveal to the statement, offers the next problem (and the explanation when the
    // problem has one) and logs "answer_revealed".
    virtual void revealAnswer() = 0;
    // Offers the explanation of the shown problem, if it has one.
    virtual void showExplanationButton() = 0;
    // Stores `level` for the variation, logs "trophy_win" and presents the congratulation
    // screen; closing it must end in PracticeRun::congratulationClosed().
    virtual void showCongrats(Common::Level level) = 0;
    virtual void redrawLives(std::int64_t lives) = 0;
    virtual void redrawProgress(const Progress& progress) = 0;
    // The heavy impact of a wrong answer.
    virtual void playWrongAnswerHaptic() = 0;
    // Runs the review-request rule (it counts, and may ask the system for a review).
    virtual void requestReviewIfNeeded() = 0;
    // Logs "open_problem_view" for the variation.
    virtual void logOpenProblemView() = 0;
};

// One practice run of one problem variation: lives, the level window and the timers between
// problems. The screen owns the run; the run and its timers refer to the screen and to the run
// weakly, so whichever goes first, late timers find nothing to do.
class PracticeRun : public std::enable_shared_from_this<PracticeRun> {
public:
    static std::shared_ptr<PracticeRun> create(std::weak_ptr<PracticeRunScreen> screen,
                                               std::shared_ptr<Scheduler> scheduler);

    // Starts the run at the level after the stored one (never won: `none`, played for bronze),
    // shows the first problem and logs "open_problem_view".
    void start(Common::Level storedLevel);
    // The same from the stored level text: absent, or any text that is none of the six level
    // names, counts as `none`.
    void start(const std::optional<std::string>& storedLevelText);

    // The learner's checked answer on the shown problem.
    void didAnswer(bool correct);
    // The learner asked for the next problem after a revealed answer.
    void nextProblem();
    // The congratulation screen has faded out: move on to the next level with a new problem.
    // Without a congratulation screen showing this does nothing.
    void congratulationClosed();

    std::shared_ptr<const Progress> progress() const { return progress_; }
    std::int64_t lives() const { return lives_; }

private:
    PracticeRun(std::weak_ptr<PracticeRunScreen> screen, std::shared_ptr<Scheduler> scheduler);

    void newProblem(bool animated);
    void showCongrats();
    void reset();
    void revealAnswer();
    // Runs `step` on this run after `delay`, if the run still exists then.
    void after(Milliseconds delay, void (PracticeRun::*step)());

    std::weak_ptr<PracticeRunScreen> screen_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    std::int64_t lives_ = fullLives;
    bool congratulating_ = false;
};

} // namespace ProblemView
