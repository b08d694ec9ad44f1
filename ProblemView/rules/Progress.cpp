/*
 * Scoring rules of a practice run: the level order, each level's window size, and how a checked
 * answer moves the counts and the sliding window of first-try answers that wins a level.
 */
#include "ProblemView/rules/Progress.h"

#include <algorithm>

namespace ProblemView {

Common::Level next(Common::Level level) {
    const auto& levels = Common::allLevels;
    const auto found = std::find(levels.begin(), levels.end(), level);
    // A value missing from allLevels and the last entry both give completed.
    if (found == levels.end() || found + 1 == levels.end())
        return Common::Level::completed;
    return *(found + 1);
}

std::size_t windowSize(Common::Level level) {
    switch (level) {
    case Common::Level::none:
        return 0;
    case Common::Level::bronze:
        return 5;
    case Common::Level::silver:
        return 10;
    case Common::Level::gold:
        return 15;
    case Common::Level::platinum:
    case Common::Level::completed:
        return 30;
    }
    return 30;
}

void Progress::record(bool correct, std::int64_t livesBefore) {
    if (correct) {
        ++correct_;
    } else if (livesBefore == 1) {
        ++wrong_;
        return;
    }
    // Retries, with fewer than fullLives lives before, never reach the window; only a correct one
    // was counted above.
    if (livesBefore < fullLives)
        return;
    // The size comes from the current level, so after a level up the window grows rather than
    // slides.
    if (!attempts_.empty() && attempts_.size() >= windowSize(level_))
        attempts_.pop_front();
    attempts_.push_back(correct);
}

bool Progress::isLevelWindowComplete() const {
    if (level_ == Common::Level::completed)
        return false;
    return attempts_.size() == windowSize(level_) &&
           std::all_of(attempts_.begin(), attempts_.end(), [](bool entry) { return entry; });
}

} // namespace ProblemView
