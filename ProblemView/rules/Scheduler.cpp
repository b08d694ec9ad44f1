#include "ProblemView/rules/Scheduler.h"

#include "foundation/Fatal.h"

namespace ProblemView {

void VirtualClock::schedule(Milliseconds delay, Action action) {
    // A negative delay means now, as a run-loop timer whose fire date has passed.
    const Milliseconds due = now_ + std::max(delay, Milliseconds(0));
    queue_.emplace(std::make_pair(due, sequence_++), std::move(action));
}

void VirtualClock::advance(Milliseconds duration) {
    if (duration < Milliseconds(0))
        Common::fatal("A virtual clock cannot go back");
    const Milliseconds end = now_ + duration;
    while (!queue_.empty() && queue_.begin()->first.first <= end) {
        auto entry = queue_.extract(queue_.begin());
        now_ = entry.key().first;
        if (entry.mapped())
            entry.mapped()();
    }
    now_ = end;
}

} // namespace ProblemView
