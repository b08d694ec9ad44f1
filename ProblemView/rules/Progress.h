#pragma once

#include "common/types/Level.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace ProblemView {

// The level after `level`: none -> bronze -> silver -> gold -> platinum -> completed, and
// completed for completed itself.
Common::Level next(Common::Level level);

// How many first-try answers the window of a level holds: 5 for bronze, 10 for silver, 15 for
// gold, 30 for platinum and completed (0 for none, which no run plays for).
std::size_t windowSize(Common::Level level);

// Lives at the start of every problem.
inline constexpr std::int64_t fullLives = 3;

// The score of one practice run, shared with the progress bar. Nothing of it is stored except
// the levels it wins.
class Progress {
public:
    // Correct answers, with any number of lives left.
    std::int64_t correct() const { return correct_; }
    // Problems failed: only the wrong answer that takes the last life counts.
    std::int64_t wrong() const { return wrong_; }
    // The level window: one entry per first-try answer, oldest first; true is correct.
    const std::deque<bool>& attempts() const { return attempts_; }
    // The level being played for.
    Common::Level level() const { return level_; }
    void setLevel(Common::Level level) { level_ = level; }

    // Records a checked answer given with `livesBefore` lives left. Only first-try answers (all
    // lives left) enter the window, which slides once it holds the level's window size; the
    // failing answer of a problem counts as wrong and never enters it.
    void record(bool correct, std::int64_t livesBefore);

    // Whether the window holds exactly the level's window size of entries, all correct. Never at
    // `completed`: there is nothing left to win.
    bool isLevelWindowComplete() const;

private:
    std::int64_t correct_ = 0;
    std::int64_t wrong_ = 0;
    std::deque<bool> attempts_;
    Common::Level level_ = Common::Level::bronze;
};

} // namespace ProblemView
