/*
 * Drives one practice run: each checked answer updates the Progress, redraws the screen and
 * schedules the next step through the Scheduler. A correct answer leads after a delay to a new
 * problem, or to the congratulation when the level window is complete. A wrong one costs a life
 * and resets the problem, and at zero lives it also reveals the answer. The screen is held weakly,
 * and each delayed step holds the run weakly, so either may be gone when a step fires.
 */
#include "ProblemView/rules/PracticeRun.h"

#include "foundation/Fatal.h"

namespace ProblemView {

std::shared_ptr<PracticeRun> PracticeRun::create(std::weak_ptr<PracticeRunScreen> screen,
                                                 std::shared_ptr<Scheduler> scheduler) {
    // A null scheduler is rejected here, because after() calls it without a check.
    if (!scheduler)
        Common::fatal("A practice run needs a scheduler");
    // The constructor is private, so each run lives in a shared_ptr, which weak_from_this in
    // after() needs.
    return std::shared_ptr<PracticeRun>(new PracticeRun(std::move(screen), std::move(scheduler)));
}

PracticeRun::PracticeRun(std::weak_ptr<PracticeRunScreen> screen,
                         std::shared_ptr<Scheduler> scheduler)
    : screen_(std::move(screen)), scheduler_(std::move(scheduler)) {}

void PracticeRun::start(Common::Level storedLevel) {
    progress_->setLevel(next(storedLevel));
    newProblem(false);
    if (auto screen = screen_.lock())
        screen->logOpenProblemView();
}

void PracticeRun::start(const std::optional<std::string>& storedLevelText) {
    start(Common::storedLevel(storedLevelText));
}

void PracticeRun::didAnswer(bool correct) {
    // The lives before the answer go to Progress and decide the explanation button, so they are
    // read before any change.
    const std::int64_t livesBefore = lives_;
    progress_->record(correct, livesBefore);
    auto screen = screen_.lock();
    if (screen)
        screen->redrawProgress(*progress_);

    if (correct) {
        if (progress_->isLevelWindowComplete())
            after(nextProblemDelay, &PracticeRun::showCongrats);
        else
            after(nextProblemDelay, &PracticeRun::nextProblem);
        return;
    }

    if (screen) {
        // Only the first wrong answer on a problem offers the explanation.
        if (livesBefore == fullLives)
            screen->showExplanationButton();
        screen->playWrongAnswerHaptic();
    }
    lives_ = livesBefore - 1;
    if (screen)
        screen->redrawLives(lives_);
    // On the last life both steps fire, reset at 900 ms and then reveal at 1000 ms.
    after(resetDelay, &PracticeRun::reset);
    if (lives_ == 0)
        after(revealDelay, &PracticeRun::revealAnswer);
}

void PracticeRun::nextProblem() {
    newProblem(true);
}

void PracticeRun::congratulationClosed() {
    // A second close (or one without a congratulation) must not skip a level.
    if (!congratulating_)
        return;
    congratulating_ = false;
    auto screen = screen_.lock();
    // The review request follows only a platinum win.
    if (screen && progress_->level() == Common::Level::platinum)
        screen->requestReviewIfNeeded();
    progress_->setLevel(next(progress_->level()));
    if (screen)
        screen->redrawProgress(*progress_);
    newProblem(true);
}

void PracticeRun::newProblem(bool animated) {
    lives_ = fullLives;
    auto screen = screen_.lock();
    if (!screen)
        return;
    screen->redrawLives(lives_);
    if (animated)
        screen->animatedGenerate();
    else
        screen->generate();
}

void PracticeRun::showCongrats() {
    congratulating_ = true;
    if (auto screen = screen_.lock())
        screen->showCongrats(progress_->level());
}

void PracticeRun::reset() {
    if (auto screen = screen_.lock())
        screen->reset();
}

void PracticeRun::revealAnswer() {
    if (auto screen = screen_.lock())
        screen->revealAnswer();
}

void PracticeRun::after(Milliseconds delay, void (PracticeRun::*step)()) {
    scheduler_->schedule(delay, [weak = weak_from_this(), step] {
        if (auto run = weak.lock())
            ((*run).*step)();
    });
}

} // namespace ProblemView
