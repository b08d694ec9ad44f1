#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace ProblemView {

using Milliseconds = std::chrono::milliseconds;

// One-shot timers on the main thread. A scheduled action always runs; nothing cancels it, so an
// action that may outlive its owner must hold it weakly.
class Scheduler {
public:
    using Action = std::function<void()>;
    virtual ~Scheduler() = default;
    // Runs `action` once, `delay` from now.
    virtual void schedule(Milliseconds delay, Action action) = 0;
};

// A scheduler on a clock that moves only when told, for running whole practice runs in tests.
// Actions run in the order of their due times; actions due at the same time run in the order
// they were scheduled.
class VirtualClock final : public Scheduler {
public:
    void schedule(Milliseconds delay, Action action) override;

    // Time since the clock was made.
    Milliseconds now() const { return now_; }
    // Moves the clock forward by `duration`, running every action that falls due on the way
    // (those scheduled by running actions included), each at its own due time.
    void advance(Milliseconds duration);
    // Actions not yet run.
    std::size_t pending() const { return queue_.size(); }

private:
    Milliseconds now_{0};
    std::uint64_t sequence_ = 0;
    std::map<std::pair<Milliseconds, std::uint64_t>, Action> queue_;
};

} // namespace ProblemView
