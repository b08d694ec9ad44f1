/*
 * Keeps the highest trophy level text per problem key in the store's ProblemLevel table, one row
 * per learner and key. Every read first asks the CurrentLearner for an id, and every write asks
 * for an id for writing; with none, reads come back empty and writes do nothing. Reads go through
 * the local fetch, which logs a failure and hands back no rows, so a broken store reads as no
 * records.
 */
#include "Data/ProblemLevelRepository.h"

#include "Data/StoredValues.h"

namespace Data {

namespace {

// Column 0 is the key (empty text when it reads as no text) and column 1 the level, left none when
// it reads as no text.
ProblemLevel recordOf(const SqlRow& row) {
    return {detail::textOf(row.at(0)).value_or(std::string()), detail::textOf(row.at(1))};
}

} // namespace

// store_ is declared before learner_, so it is already set when the fallback CurrentLearner is
// built over it.
StoreProblemLevelRepository::StoreProblemLevelRepository(std::shared_ptr<ObjectStore> store,
                                                         std::shared_ptr<CurrentLearner> learner)
    : store_(std::move(store)),
      learner_(learner ? std::move(learner) : std::make_shared<CurrentLearner>(store_)) {}

std::vector<SqlRow> StoreProblemLevelRepository::fetch(std::string_view sql,
                                                       std::initializer_list<SqlValue> parameters) {
    auto result = store_->fetch(sql, parameters);
    if (result.error)
        store_->log("Could not fetch " + result.error->message);
    return std::move(result.rows);
}

std::optional<ProblemLevel> StoreProblemLevelRepository::problemLevel(std::string_view key) {
    const auto learner = learner_->id();
    if (!learner)
        return std::nullopt;
    // ORDER BY id picks the oldest row if more than one matches the key.
    auto rows = fetch("SELECT problemKey, level FROM ProblemLevel"
                      " WHERE learnerId = ?1 AND problemKey = ?2 ORDER BY id LIMIT 1",
                      {*learner, std::string(key)});
    if (rows.empty())
        return std::nullopt;
    return recordOf(rows.front());
}

void StoreProblemLevelRepository::setLevel(std::string_view key, std::string_view level) {
    const auto learner = learner_->idForWriting();
    if (!learner)
        return;
    // The upsert needs a unique constraint on (learnerId, problemKey), because SQLite rejects an
    // ON CONFLICT target without one; the store then logs the failed save.
    store_->save("INSERT INTO ProblemLevel (learnerId, problemKey, level) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (learnerId, problemKey) DO UPDATE SET level = excluded.level",
                 {*learner, std::string(key), std::string(level)});
}

std::optional<std::string> StoreProblemLevelRepository::level(std::string_view key) {
    auto record = problemLevel(key);
    return record ? record->level : std::nullopt;
}

std::vector<ProblemLevel> StoreProblemLevelRepository::allProblemLevels() {
    std::vector<ProblemLevel> records;
    const auto learner = learner_->id();
    if (!learner)
        return records;
    for (const SqlRow& row : fetch("SELECT problemKey, level FROM ProblemLevel"
                                   " WHERE learnerId = ?1 ORDER BY id",
                                   {*learner}))
        records.push_back(recordOf(row));
    return records;
}

Common::LevelCounts StoreProblemLevelRepository::levelCounts() {
    Common::LevelCounts counts;
    const auto learner = learner_->id();
    if (!learner)
        return counts;
    // A number stored where a text belongs groups apart from its text twin; both count as one.
    for (const SqlRow& row : fetch("SELECT level, count(*) FROM ProblemLevel WHERE learnerId = ?1"
                                   " GROUP BY level ORDER BY level",
                                   {*learner}))
        counts[detail::textOf(row.at(0))] += detail::integerOf(row.at(1));
    return counts;
}

} // namespace Data
