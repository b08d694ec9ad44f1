#pragma once

#include "Data/Learners.h"
#include "Data/ObjectStore.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace Data {

// A moment as the learner lived it: the instant, and the offset of their clock from UTC then.
struct LocalTime {
    std::int64_t unixMs = 0;
    std::int32_t utcOffsetMinutes = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The system clock and the local time zone's offset at this instant.
LocalTime systemNow();
// "2026-12-14T21:30:05.250+01:00" (milliseconds only when there are some).
std::string isoTime(LocalTime time);

// One problem as it was practised.
struct Attempt {
    LearnerId learner = 0;
    std::string variationKey;
    std::string subject;
    std::string chapter;
    std::uint64_t seed = 0; // the problem comes back from its variation's generator and this seed
    std::string statement;  // the statement's text form
    LocalTime startedAt;
    std::int64_t finishedAtMs = 0;
    std::int64_t activeMs = 0;
    std::int64_t mistakes = 0; // wrong answers before the right one (or before the reveal)
    bool revealed = false;
    bool explanationOpened = false;
    std::optional<std::string> trophy; // the level text won with this problem
    friend bool operator==(const Attempt&, const Attempt&) = default;
};

// Time on task: the gaps between the learner's actions, leaving out every pause longer than a
// minute (the learner was away, not thinking).
class ActiveTime {
public:
    static constexpr std::int64_t pauseLimitMs = 60'000;
    void start(std::int64_t nowMs) {
        last_ = nowMs;
        activeMs_ = 0;
    }
    void touch(std::int64_t nowMs) {
        const std::int64_t gap = nowMs - last_;
        if (gap > 0 && gap <= pauseLimitMs)
            activeMs_ += gap;
        if (gap > 0)
            last_ = nowMs;
    }
    std::int64_t activeMs() const { return activeMs_; }

private:
    std::int64_t last_ = 0;
    std::int64_t activeMs_ = 0;
};

// Writes attempts into the store, on the caller's thread: each call is one transaction.
class AttemptRepository {
public:
    explicit AttemptRepository(std::shared_ptr<ObjectStore> store);
    // The new row's id, or none when the write failed (logged).
    std::optional<std::int64_t> insert(const Attempt& attempt);
    bool markExplanationOpened(std::int64_t id);
    bool setTrophy(std::int64_t id, std::string_view level);
    // Every attempt of a learner, oldest first (tests, small exports).
    std::vector<Attempt> attempts(LearnerId learner);

    // In the caller's transaction (the writer batches several).
    std::optional<StoreError> insertIn(const Attempt& attempt, std::int64_t& id);

private:
    std::optional<StoreError> variationId(const Attempt& attempt, std::int64_t& id);
    std::shared_ptr<ObjectStore> store_;
    std::map<std::string, std::int64_t, std::less<>> variationIds_;
};

// Where a recorder sends its attempts. A token names one attempt across its insert and later
// changes.
class AttemptSink {
public:
    virtual ~AttemptSink() = default;
    virtual void insert(std::uint64_t token, Attempt attempt) = 0;
    virtual void markExplanationOpened(std::uint64_t token) = 0;
    virtual void setTrophy(std::uint64_t token, std::string level) = 0;
};

// Writes attempts on a thread of its own, with a connection of its own, so the screen never
// waits for the disk. Everything queued is written in order; what is queued together goes in
// one transaction. The destructor writes what is still queued.
class AttemptWriter final : public AttemptSink {
public:
    // `folder` and `name` locate the store as ObjectStore does.
    explicit AttemptWriter(std::filesystem::path folder, ConsoleLog log = standardErrorLog(),
                           std::string name = std::string(ObjectStore::defaultName));
    ~AttemptWriter() override;
    AttemptWriter(const AttemptWriter&) = delete;
    AttemptWriter& operator=(const AttemptWriter&) = delete;

    void insert(std::uint64_t token, Attempt attempt) override;
    void markExplanationOpened(std::uint64_t token) override;
    void setTrophy(std::uint64_t token, std::string level) override;
    // Waits until everything queued so far is written (tests, quitting).
    void flush();
    // How many writes failed so far.
    std::int64_t failures() const;

private:
    struct Insert {
        std::uint64_t token;
        Attempt attempt;
    };
    struct Explanation {
        std::uint64_t token;
    };
    struct Trophy {
        std::uint64_t token;
        std::string level;
    };
    using Job = std::variant<Insert, Explanation, Trophy>;

    void push(Job job);
    void run(std::filesystem::path folder, ConsoleLog log, std::string name);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> queue_;
    std::uint64_t queued_ = 0;
    std::uint64_t written_ = 0;
    std::int64_t failures_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

// What a practice screen reports about its problems. It calls these in the order they happen;
// the recorder measures time and turns each problem into one attempt.
class PracticeRecorder {
public:
    virtual ~PracticeRecorder() = default;
    virtual void problemStarted(std::uint64_t seed, std::string statement) = 0;
    virtual void answered(bool correct) = 0;
    virtual void revealed() = 0;
    virtual void explanationOpened() = 0;
    virtual void trophyWon(std::string_view level) = 0;
    // The screen is going away.
    virtual void finished() = 0;
};

// Turns one practice screen's reports into attempts of one learner on one variation. An attempt
// is sent once it is settled (right answer or reveal), so a process killed later loses nothing
// of it; the explanation and a trophy that come after are sent as changes to it. A problem left
// after wrong answers only is sent when the next one starts or the screen goes; one never
// answered is not an attempt.
class AttemptRecorder final : public PracticeRecorder {
public:
    struct Variation {
        std::string key;
        std::string subject;
        std::string chapter;
    };
    AttemptRecorder(std::shared_ptr<AttemptSink> sink, LearnerId learner, Variation variation,
                    std::function<LocalTime()> clock = systemNow);
    ~AttemptRecorder() override;

    void problemStarted(std::uint64_t seed, std::string statement) override;
    void answered(bool correct) override;
    void revealed() override;
    void explanationOpened() override;
    void trophyWon(std::string_view level) override;
    void finished() override;

private:
    void send();
    std::shared_ptr<AttemptSink> sink_;
    LearnerId learner_;
    Variation variation_;
    std::function<LocalTime()> clock_;
    std::optional<Attempt> current_;
    ActiveTime active_;
    bool sent_ = false;
    std::uint64_t token_ = 0;
};

} // namespace Data
