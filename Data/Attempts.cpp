/*
 * Records practice attempts. AttemptRecorder follows one problem at a time and hands a finished
 * attempt, and later explanation and trophy changes, to its sink under a process-wide token.
 * AttemptWriter accepts the same three calls as queued jobs and writes them on its own thread, one
 * saveAll per batch, turning tokens into row ids through AttemptRepository::insertIn.
 * AttemptRepository also inserts, updates and reads attempts directly, finding or creating the
 * variation row first. isoTime formats a stored local time.
 */
#include "Data/Attempts.h"

#include "Data/StoredValues.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Data {

LocalTime systemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC, so dividing by 60 gives the offset in minutes, for
    // example 3600 gives 60.
    localtime_r(&seconds, &local);
    return {ms, static_cast<std::int32_t>(local.tm_gmtoff / 60)};
}

namespace {

// Year, month and day of a day count from 1970-01-01 (proleptic Gregorian), without the C
// library's time conversions: exports format two times per attempt.
void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Days are counted in 400-year eras of 146097 days, with each year starting in March so that a
    // leap day falls at a year's end. Day 0 traces to era 4, yearOfEra 369, dayOfYear 306 and
    // shiftedMonth 10, which gives 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Writes value in decimal, padded with zeros to at least width: 7 with width 2 gives "07", and
// 12345 with width 4 keeps all five digits.
void appendDigits(std::string& text, std::int64_t value, int width) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0)
        text += digits[--n];
}

} // namespace

std::string isoTime(LocalTime time) {
    // The offset is added first, so the date and clock fields are local.
    const std::int64_t localMs = time.unixMs + std::int64_t{time.utcOffsetMinutes} * 60'000;
    std::int64_t days = localMs / 86'400'000;
    std::int64_t msOfDay = localMs % 86'400'000;
    // Division truncates toward zero, so times before the day boundary need this step back: unixMs
    // -1 at offset 0 becomes day -1 and 86399999 ms, that is 1969-12-31T23:59:59.999.
    if (msOfDay < 0) {
        msOfDay += 86'400'000;
        --days;
    }
    std::int64_t year = 0;
    int month = 0, day = 0;
    civilFromDays(days, year, month, day);
    std::string text;
    text.reserve(32);
    appendDigits(text, year, 4);
    text += '-';
    appendDigits(text, month, 2);
    text += '-';
    appendDigits(text, day, 2);
    text += 'T';
    appendDigits(text, msOfDay / 3'600'000, 2);
    text += ':';
    appendDigits(text, msOfDay / 60'000 % 60, 2);
    text += ':';
    appendDigits(text, msOfDay / 1000 % 60, 2);
    // Milliseconds appear only when non-zero, so whole seconds end at the seconds field.
    if (const std::int64_t millis = msOfDay % 1000; millis != 0) {
        text += '.';
        appendDigits(text, millis, 3);
    }
    const int offset = time.utcOffsetMinutes;
    // The sign comes from the offset and the digits from its magnitude: -330 gives "-05:30".
    text += offset < 0 ? '-' : '+';
    appendDigits(text, std::abs(offset) / 60, 2);
    text += ':';
    appendDigits(text, std::abs(offset) % 60, 2);
    return text;
}

AttemptRepository::AttemptRepository(std::shared_ptr<ObjectStore> store)
    : store_(std::move(store)) {}

std::optional<StoreError> AttemptRepository::variationId(const Attempt& attempt,
                                                         std::int64_t& id) {
    if (auto it = variationIds_.find(attempt.variationKey); it != variationIds_.end()) {
        id = it->second;
        return std::nullopt;
    }
    // ON CONFLICT DO NOTHING leaves an existing variation as it was, so the SELECT below finds the
    // id whether the row is new or not.
    if (auto error = store_->execute("INSERT INTO AttemptVariation (key, subject, chapter)"
                                     " VALUES (?1, ?2, ?3) ON CONFLICT (key) DO NOTHING",
                                     {attempt.variationKey, attempt.subject, attempt.chapter}))
        return error;
    auto result = store_->fetch("SELECT id FROM AttemptVariation WHERE key = ?1",
                                {attempt.variationKey});
    if (result.error)
        return result.error;
    // No row after the insert is reported as an error rather than returning an id of 0.
    if (result.rows.empty())
        return StoreError{1, 1, "the attempt's variation was not kept"};
    id = detail::integerOf(result.rows[0].at(0));
    // Only remembered once the transaction that made it commits; see insert().
    return std::nullopt;
}

std::optional<StoreError> AttemptRepository::insertIn(const Attempt& attempt, std::int64_t& id) {
    std::int64_t variation = 0;
    if (auto error = variationId(attempt, variation))
        return error;
    // An attempt without a trophy stores SQL NULL, which attempts() reads back as an empty
    // optional.
    const SqlValue trophy =
        attempt.trophy ? SqlValue(*attempt.trophy) : SqlValue(nullptr);
    if (auto error = store_->execute(
            "INSERT INTO Attempt (learnerId, variationId, seed, statement, startedAt, utcOffset,"
            " finishedAt, activeMs, mistakes, revealed, explanationOpened, trophy)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
            {attempt.learner, variation, static_cast<std::int64_t>(attempt.seed),
             attempt.statement, attempt.startedAt.unixMs,
             std::int64_t{attempt.startedAt.utcOffsetMinutes}, attempt.finishedAtMs,
             attempt.activeMs, attempt.mistakes, std::int64_t{attempt.revealed ? 1 : 0},
             std::int64_t{attempt.explanationOpened ? 1 : 0}, trophy}))
        return error;
    // Read straight after the INSERT, before any other statement on this store.
    id = store_->lastInsertId();
    return std::nullopt;
}

std::optional<std::int64_t> AttemptRepository::insert(const Attempt& attempt) {
    std::int64_t id = 0;
    // id is set only inside insertIn; on failure nullopt is returned and id is not used.
    const bool saved = store_->saveAll([&] { return insertIn(attempt, id); });
    if (!saved) {
        // A variation id found in the rolled-back transaction may not exist.
        variationIds_.clear();
        return std::nullopt;
    }
    return id;
}

bool AttemptRepository::markExplanationOpened(std::int64_t id) {
    return store_->save("UPDATE Attempt SET explanationOpened = 1 WHERE id = ?1", {id});
}

bool AttemptRepository::setTrophy(std::int64_t id, std::string_view level) {
    return store_->save("UPDATE Attempt SET trophy = ?2 WHERE id = ?1", {id, std::string(level)});
}

std::vector<Attempt> AttemptRepository::attempts(LearnerId learner) {
    std::vector<Attempt> attempts;
    store_->forEachRow(
        "SELECT a.learnerId, v.key, v.subject, v.chapter, a.seed, a.statement, a.startedAt,"
        " a.utcOffset, a.finishedAt, a.activeMs, a.mistakes, a.revealed, a.explanationOpened,"
        " a.trophy FROM Attempt a JOIN AttemptVariation v ON v.id = a.variationId"
        " WHERE a.learnerId = ?1 ORDER BY a.startedAt, a.id",
        {learner}, [&](const SqlRow& row) {
            Attempt a;
            a.learner = detail::integerOf(row.at(0));
            // NULL or non-text columns become empty strings, except the trophy, which keeps its
            // optional.
            a.variationKey = detail::textOf(row.at(1)).value_or("");
            a.subject = detail::textOf(row.at(2)).value_or("");
            a.chapter = detail::textOf(row.at(3)).value_or("");
            a.seed = static_cast<std::uint64_t>(detail::integerOf(row.at(4)));
            a.statement = detail::textOf(row.at(5)).value_or("");
            a.startedAt = {detail::integerOf(row.at(6)),
                           static_cast<std::int32_t>(detail::integerOf(row.at(7)))};
            a.finishedAtMs = detail::integerOf(row.at(8));
            a.activeMs = detail::integerOf(row.at(9));
            a.mistakes = detail::integerOf(row.at(10));
            a.revealed = detail::integerOf(row.at(11)) != 0;
            a.explanationOpened = detail::integerOf(row.at(12)) != 0;
            a.trophy = detail::textOf(row.at(13));
            attempts.push_back(std::move(a));
            return true;
        });
    return attempts;
}

AttemptWriter::AttemptWriter(std::filesystem::path folder, ConsoleLog log, std::string name) {
    // The thread starts at once and owns the store it opens; every later call only touches the
    // queue under mutex_.
    thread_ = std::thread(&AttemptWriter::run, this, std::move(folder), std::move(log),
                          std::move(name));
}

AttemptWriter::~AttemptWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker's wait predicate cannot miss it.
        stopping_ = true;
    }
    wake_.notify_one();
    // The worker drains every queued job before it returns, so destruction blocks until those
    // batches are written or have failed.
    thread_.join();
}

void AttemptWriter::push(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        // queued_ counts every job ever pushed, and flush() compares it with written_.
        ++queued_;
    }
    wake_.notify_one();
}

void AttemptWriter::insert(std::uint64_t token, Attempt attempt) {
    push(Insert{token, std::move(attempt)});
}

void AttemptWriter::markExplanationOpened(std::uint64_t token) { push(Explanation{token}); }

void AttemptWriter::setTrophy(std::uint64_t token, std::string level) {
    push(Trophy{token, std::move(level)});
}

void AttemptWriter::flush() {
    std::unique_lock lock(mutex_);
    // Only the jobs queued before this call are waited for. written_ also counts jobs from failed
    // batches, so flush returns even when nothing was saved; failures() tells the two cases apart.
    const std::uint64_t target = queued_;
    done_.wait(lock, [&] { return written_ >= target; });
}

std::int64_t AttemptWriter::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

void AttemptWriter::run(std::filesystem::path folder, ConsoleLog log, std::string name) {
    // The connection belongs to this thread alone.
    auto store = std::make_shared<ObjectStore>(std::move(folder), std::move(log), std::move(name));
    AttemptRepository repository(store);
    // Row ids of the latest attempts, for the changes that follow them.
    std::map<std::uint64_t, std::int64_t> rows;
    for (;;) {
        std::deque<Job> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Stopping with jobs still queued writes them first; the worker returns only when the
            // queue is empty.
            if (queue_.empty() && stopping_)
                return;
            // Takes every queued job at once, so jobs pushed together share one saveAll.
            batch.swap(queue_);
        }
        std::map<std::uint64_t, std::int64_t> added;
        // A token is looked up in this batch's inserts first, then in earlier committed ones.
        auto rowOf = [&](std::uint64_t token) -> std::optional<std::int64_t> {
            if (auto it = added.find(token); it != added.end())
                return it->second;
            if (auto it = rows.find(token); it != rows.end())
                return it->second;
            return std::nullopt;
        };
        const bool saved = store->saveAll([&]() -> std::optional<StoreError> {
            for (const Job& job : batch) {
                std::optional<StoreError> error;
                if (const auto* insert = std::get_if<Insert>(&job)) {
                    std::int64_t id = 0;
                    error = repository.insertIn(insert->attempt, id);
                    // Recorded even on error, but a failed batch discards added, so the id never
                    // reaches rows.
                    added[insert->token] = id;
                } else if (const auto* explanation = std::get_if<Explanation>(&job)) {
                    // A change whose attempt has no known row, because it was never inserted,
                    // failed or was evicted, is skipped without an error.
                    if (auto id = rowOf(explanation->token))
                        error = store->execute(
                            "UPDATE Attempt SET explanationOpened = 1 WHERE id = ?1", {*id});
                } else if (const auto* trophy = std::get_if<Trophy>(&job)) {
                    if (auto id = rowOf(trophy->token))
                        error = store->execute("UPDATE Attempt SET trophy = ?2 WHERE id = ?1",
                                               {*id, trophy->level});
                }
                if (error)
                    return error;
            }
            return std::nullopt;
        });
        if (saved) {
            // Tokens come from the increasing nextToken, so the map's first entries are the oldest
            // attempts; trimming keeps the 256 newest.
            rows.merge(added);
            // Changes only ever follow the latest attempts of a screen.
            while (rows.size() > 256)
                rows.erase(rows.begin());
        }
        {
            std::lock_guard lock(mutex_);
            // Jobs in a failed batch are counted as written and are not retried.
            written_ += batch.size();
            if (!saved)
                ++failures_;
        }
        done_.notify_all();
    }
}

namespace {
// Shared by every recorder and thread and starting at 1, so each attempt's token is distinct
// within the process.
std::atomic<std::uint64_t> nextToken{1};
}

AttemptRecorder::AttemptRecorder(std::shared_ptr<AttemptSink> sink, LearnerId learner,
                                 Variation variation, std::function<LocalTime()> clock)
    : sink_(std::move(sink)), learner_(learner), variation_(std::move(variation)),
      clock_(std::move(clock)) {}

AttemptRecorder::~AttemptRecorder() { finished(); }

void AttemptRecorder::problemStarted(std::uint64_t seed, std::string statement) {
    // A previous attempt is closed first, and is sent only if it had wrong answers.
    finished();
    const LocalTime now = clock_();
    Attempt attempt;
    attempt.learner = learner_;
    attempt.variationKey = variation_.key;
    attempt.subject = variation_.subject;
    attempt.chapter = variation_.chapter;
    attempt.seed = seed;
    attempt.statement = std::move(statement);
    attempt.startedAt = now;
    // finishedAtMs starts equal to the start time until an answer or a reveal moves it.
    attempt.finishedAtMs = now.unixMs;
    current_ = std::move(attempt);
    active_.start(now.unixMs);
    sent_ = false;
    token_ = nextToken.fetch_add(1);
}

void AttemptRecorder::answered(bool correct) {
    // Once sent, the attempt is fixed: later answers change nothing.
    if (!current_ || sent_)
        return;
    const std::int64_t now = clock_().unixMs;
    active_.touch(now);
    current_->finishedAtMs = now;
    current_->activeMs = active_.activeMs();
    // A wrong answer keeps the attempt open for another try; only a correct one sends it.
    if (!correct) {
        ++current_->mistakes;
        return;
    }
    send();
}

void AttemptRecorder::revealed() {
    if (!current_ || sent_)
        return;
    const std::int64_t now = clock_().unixMs;
    active_.touch(now);
    current_->finishedAtMs = now;
    current_->activeMs = active_.activeMs();
    current_->revealed = true;
    send();
}

void AttemptRecorder::explanationOpened() {
    if (!current_)
        return;
    // After sending, the sink is told once, by token. Before sending, the flag alone suffices,
    // since the insert carries it.
    if (sent_) {
        if (!current_->explanationOpened)
            sink_->markExplanationOpened(token_);
    }
    current_->explanationOpened = true;
}

void AttemptRecorder::trophyWon(std::string_view level) {
    if (!current_)
        return;
    current_->trophy = std::string(level);
    // Unlike the explanation flag, every trophy won after sending goes to the sink, even a
    // repeated one.
    if (sent_)
        sink_->setTrophy(token_, std::string(level));
}

void AttemptRecorder::finished() {
    // Wrong answers and then nothing: still an attempt, unsettled.
    if (current_ && !sent_ && current_->mistakes > 0)
        send();
    // An attempt with no answer and no mistakes is dropped without being sent.
    current_.reset();
}

void AttemptRecorder::send() {
    // sent_ is set before the insert, so every later event is treated as a change to the sent
    // attempt.
    sent_ = true;
    sink_->insert(token_, *current_);
}

} // namespace Data
