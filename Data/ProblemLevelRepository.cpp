#include "Data/ProblemLevelRepository.h"

#include "Data/StoredValues.h"

namespace Data {

namespace {

ProblemLevel recordOf(const SqlRow& row) {
    return {detail::textOf(row.at(0)).value_or(std::string()), detail::textOf(row.at(1))};
}

} // namespace

StoreProblemLevelRepository::StoreProblemLevelRepository(std::shared_ptr<ObjectStore> store)
    : store_(std::move(store)) {}

std::vector<SqlRow> StoreProblemLevelRepository::fetch(std::string_view sql,
                                                       std::initializer_list<SqlValue> parameters) {
    auto result = store_->fetch(sql, parameters);
    if (result.error)
        store_->log("Could not fetch " + result.error->message);
    return std::move(result.rows);
}

std::optional<ProblemLevel> StoreProblemLevelRepository::problemLevel(std::string_view key) {
    auto rows = fetch("SELECT problemKey, level FROM ProblemLevel WHERE problemKey = ?1"
                      " ORDER BY id LIMIT 1",
                      {std::string(key)});
    if (rows.empty())
        return std::nullopt;
    return recordOf(rows.front());
}

void StoreProblemLevelRepository::setLevel(std::string_view key, std::string_view level) {
    store_->save("INSERT INTO ProblemLevel (problemKey, level) VALUES (?1, ?2)"
                 " ON CONFLICT (problemKey) DO UPDATE SET level = excluded.level",
                 {std::string(key), std::string(level)});
}

std::optional<std::string> StoreProblemLevelRepository::level(std::string_view key) {
    auto record = problemLevel(key);
    return record ? record->level : std::nullopt;
}

std::vector<ProblemLevel> StoreProblemLevelRepository::allProblemLevels() {
    std::vector<ProblemLevel> records;
    for (const SqlRow& row : fetch("SELECT problemKey, level FROM ProblemLevel ORDER BY id", {}))
        records.push_back(recordOf(row));
    return records;
}

Common::LevelCounts StoreProblemLevelRepository::levelCounts() {
    Common::LevelCounts counts;
    // A number stored where a text belongs groups apart from its text twin; both count as one.
    for (const SqlRow& row :
         fetch("SELECT level, count(*) FROM ProblemLevel GROUP BY level ORDER BY level", {}))
        counts[detail::textOf(row.at(0))] += detail::integerOf(row.at(1));
    return counts;
}

} // namespace Data
