/*
 * Keeps learners as rows of the Learner table and answers whose progress the other repositories
 * use. Every read goes through ObjectStore with bound parameters. Every write runs in one
 * transaction through save or saveAll, and its outcome becomes a LearnerError; SQLite's constraint
 * code tells a taken name apart from any other store failure. CurrentLearner returns the chosen
 * id, or else the lowest one in the table. idForWriting calls LearnerRepository::add to create an
 * unnamed learner when the table is empty.
 */
#include "Data/Learners.h"

#include "Data/LeaderboardRepository.h"
#include "Data/StoredValues.h"

#include <ctime>

namespace Data {

namespace {


// Columns are read by position, so their order must match the SELECT lists in all() and learner();
// changing one means changing the other. A NULL glyph or colour becomes an empty string, and any
// nonzero deviceSettings reads as true.
Learner learnerOf(const SqlRow& row) {
    Learner learner;
    learner.id = detail::integerOf(row.at(0));
    learner.name = detail::textOf(row.at(1));
    learner.glyph = detail::textOf(row.at(2)).value_or(std::string());
    learner.colour = detail::textOf(row.at(3)).value_or(std::string());
    learner.createdAt = detail::integerOf(row.at(4));
    learner.deviceSettings = detail::integerOf(row.at(5)) != 0;
    return learner;
}

// The low byte of the extended code is SQLite's primary code, so every constraint subcode matches,
// including the UNIQUE name of the Learner table.
bool isConstraintError(const std::optional<StoreError>& error) {
    return error && (error->extendedCode & 0xFF) == 19; // SQLITE_CONSTRAINT
}

} // namespace

std::optional<std::string> normalizedLearnerName(std::string_view text) {
    // The leaderboard shows learners by name, so a learner's name follows the nickname rules.
    return normalizedNickname(text);
}

LearnerRepository::LearnerRepository(std::shared_ptr<ObjectStore> store)
    : store_(std::move(store)) {}

// A failure is logged and yields no rows, so callers cannot tell a failed query from an empty
// result.
std::vector<SqlRow> LearnerRepository::fetch(std::string_view sql,
                                             std::initializer_list<SqlValue> parameters) {
    auto result = store_->fetch(sql, parameters);
    if (result.error)
        store_->log("Could not fetch " + result.error->message);
    return std::move(result.rows);
}

std::vector<Learner> LearnerRepository::all() {
    std::vector<Learner> learners;
    for (const SqlRow& row :
         fetch("SELECT id, name, glyph, colour, createdAt, deviceSettings FROM Learner"
               " ORDER BY id",
               {}))
        learners.push_back(learnerOf(row));
    return learners;
}

std::optional<Learner> LearnerRepository::learner(LearnerId id) {
    auto rows = fetch("SELECT id, name, glyph, colour, createdAt, deviceSettings FROM Learner"
                      " WHERE id = ?1",
                      {id});
    if (rows.empty())
        return std::nullopt;
    return learnerOf(rows.front());
}

// The name is checked before the store is touched. An unnamed learner stores NULL, and a UNIQUE
// column lets several NULLs coexist, so unnamed learners never collide. A `now` of 0 means the
// current time in seconds. The new id is read inside the transaction, right after the insert on
// the same connection. The result is the learner read back afterwards.
LearnerRepository::Added LearnerRepository::add(std::optional<std::string_view> name,
                                                std::string_view glyph,
                                                std::string_view colour, std::int64_t now) {
    SqlValue storedName = nullptr;
    if (name) {
        auto valid = normalizedLearnerName(*name);
        if (!valid)
            return {std::nullopt, LearnerError::invalidName};
        storedName = *valid;
    }
    if (now == 0)
        now = std::time(nullptr);
    std::optional<StoreError> failure;
    LearnerId id = 0;
    const bool saved = store_->saveAll([&]() -> std::optional<StoreError> {
        failure = store_->execute("INSERT INTO Learner (name, glyph, colour, createdAt)"
                                  " VALUES (?1, ?2, ?3, ?4)",
                                  {storedName, std::string(glyph), std::string(colour), now});
        id = store_->lastInsertId();
        return failure;
    });
    if (!saved)
        return {std::nullopt,
                isConstraintError(failure) ? LearnerError::nameTaken : LearnerError::storeFailed};
    return {learner(id), LearnerError::none};
}

// The existence check is needed because an UPDATE of a missing id succeeds while changing nothing.
// The name is normalized first, so an invalid name is reported even for an unknown id.
LearnerError LearnerRepository::rename(LearnerId id, std::string_view name) {
    auto valid = normalizedLearnerName(name);
    if (!valid)
        return LearnerError::invalidName;
    if (!learner(id))
        return LearnerError::notFound;
    std::optional<StoreError> failure;
    if (!store_->saveAll([&] {
            failure = store_->execute("UPDATE Learner SET name = ?2 WHERE id = ?1", {id, *valid});
            return failure;
        }))
        return isConstraintError(failure) ? LearnerError::nameTaken : LearnerError::storeFailed;
    return LearnerError::none;
}

// Glyph and colour are stored as given, with no check of their form.
LearnerError LearnerRepository::setLook(LearnerId id, std::string_view glyph,
                                        std::string_view colour) {
    if (!learner(id))
        return LearnerError::notFound;
    return store_->save("UPDATE Learner SET glyph = ?2, colour = ?3 WHERE id = ?1",
                        {id, std::string(glyph), std::string(colour)})
               ? LearnerError::none
               : LearnerError::storeFailed;
}

// The scalar subqueries always yield exactly one row, so an empty result only comes from a failed
// fetch and gives all zeros. Trophies are counted as the learner's ProblemLevel rows.
LearnerFootprint LearnerRepository::footprint(LearnerId id) {
    auto rows = fetch("SELECT"
                      " (SELECT count(*) FROM ProblemLevel WHERE learnerId = ?1),"
                      " (SELECT count(*) FROM Attempt WHERE learnerId = ?1),"
                      " (SELECT count(*) FROM VideoVariationStatus"
                      "  WHERE learnerId = ?1 AND completed <> 0)",
                      {id});
    if (rows.empty())
        return {};
    return {detail::integerOf(rows[0].at(0)), detail::integerOf(rows[0].at(1)),
            detail::integerOf(rows[0].at(2))};
}

// Each table holding the learner's rows is emptied before the Learner row itself. Returning the
// first error makes saveAll roll everything back, so a learner is never left half removed.
LearnerError LearnerRepository::remove(LearnerId id) {
    if (!learner(id))
        return LearnerError::notFound;
    const bool saved = store_->saveAll([&]() -> std::optional<StoreError> {
        for (std::string_view sql : {
                 "DELETE FROM Attempt WHERE learnerId = ?1",
                 "DELETE FROM ProblemLevel WHERE learnerId = ?1",
                 "DELETE FROM VideoVariationStatus WHERE learnerId = ?1",
                 "DELETE FROM LearnerPin WHERE learnerId = ?1",
                 "DELETE FROM LearnerSetting WHERE learnerId = ?1",
                 "DELETE FROM Learner WHERE id = ?1",
             })
            if (auto error = store_->execute(sql, {id}))
                return error;
        return std::nullopt;
    });
    return saved ? LearnerError::none : LearnerError::storeFailed;
}

CurrentLearner::CurrentLearner(std::shared_ptr<ObjectStore> store) : store_(std::move(store)) {}

// A chosen id is returned as it is, without looking it up. Otherwise the lowest id is used; a
// failed query counts as no learner.
std::optional<LearnerId> CurrentLearner::id() {
    if (chosen_)
        return chosen_;
    auto result = store_->fetch("SELECT id FROM Learner ORDER BY id LIMIT 1");
    if (result.rows.empty())
        return std::nullopt;
    return detail::integerOf(result.rows[0].at(0));
}

// The added learner is not chosen, but because the table was empty it is the only one, so later
// calls to id() find it. Being unnamed, it cannot hit the name constraint.
std::optional<LearnerId> CurrentLearner::idForWriting() {
    if (auto existing = id())
        return existing;
    LearnerRepository learners(store_);
    auto added = learners.add(std::nullopt);
    if (!added.learner)
        return std::nullopt;
    return added.learner->id;
}

} // namespace Data
