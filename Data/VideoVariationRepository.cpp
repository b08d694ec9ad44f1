/*
 * Keeps, per learner, whether each video lesson key was watched, in the VideoVariationStatus table
 * of the shared object store. Each read first asks CurrentLearner::id() and answers with no record
 * or zero when there is no learner. markCompleted asks idForWriting() instead and does nothing
 * when that yields none. Reads go through the private fetch, which logs a failed query and still
 * returns the result's rows; the write goes straight to the store's save. isCompleted is built on
 * status, so both share one lookup.
 */
#include "Data/VideoVariationRepository.h"

#include "Data/StoredValues.h"

namespace Data {

StoreVideoVariationRepository::StoreVideoVariationRepository(
    std::shared_ptr<ObjectStore> store, std::shared_ptr<CurrentLearner> learner)
    : store_(std::move(store)),
      learner_(learner ? std::move(learner) : std::make_shared<CurrentLearner>(store_)) {}

std::vector<SqlRow>
StoreVideoVariationRepository::fetch(std::string_view sql,
                                     std::initializer_list<SqlValue> parameters) {
    auto result = store_->fetch(sql, parameters);
    if (result.error)
        store_->log("Could not fetch. " + result.error->message + ", " + result.error->details());
    // A failed fetch is only logged, never thrown, so callers see nothing but the rows the result
    // holds.
    return std::move(result.rows);
}

std::optional<VideoVariationStatus> StoreVideoVariationRepository::status(std::string_view key) {
    const auto learner = learner_->id();
    if (!learner)
        return std::nullopt;
    // Any non-zero value counts as completed, so a damaged cell cannot read as a random state.
    auto rows = fetch("SELECT key, coalesce(completed <> 0, 0) FROM VideoVariationStatus"
                      " WHERE learnerId = ?1 AND key = ?2 ORDER BY id LIMIT 1",
                      {*learner, std::string(key)});
    if (rows.empty())
        return std::nullopt;
    // A NULL key reads as an empty string, while the query has already folded completed into 0 or
    // 1, with NULL becoming 0.
    return VideoVariationStatus{detail::textOf(rows[0].at(0)).value_or(std::string()),
                                detail::integerOf(rows[0].at(1)) != 0};
}

std::int64_t StoreVideoVariationRepository::completedCount() {
    const auto learner = learner_->id();
    if (!learner)
        return 0;
    auto rows = fetch("SELECT count(*) FROM VideoVariationStatus"
                      " WHERE learnerId = ?1 AND completed <> 0",
                      {*learner});
    return rows.empty() ? 0 : detail::integerOf(rows[0].at(0));
}

void StoreVideoVariationRepository::markCompleted(std::string_view key) {
    const auto learner = learner_->idForWriting();
    if (!learner)
        return;
    // The conflict target needs a unique constraint on (learnerId, key); marking the same key
    // twice keeps one row, and completedCount stays at 1.
    store_->save("INSERT INTO VideoVariationStatus (learnerId, key, completed) VALUES (?1, ?2, 1)"
                 " ON CONFLICT (learnerId, key) DO UPDATE SET completed = 1",
                 {*learner, std::string(key)});
}

bool StoreVideoVariationRepository::isCompleted(std::string_view key) {
    auto record = status(key);
    return record && record->completed;
}

} // namespace Data
