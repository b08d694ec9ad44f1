/*
 * Keeps a leaderboard for this device in two SQLite tables beside the object store's own, and
 * checks nicknames before they are stored. The tables are made lazily: reads first test for them
 * in sqlite_master and return nothing while they are absent, and only signIn creates them.
 * tablesReady_ remembers the first success, so the check or creation runs again on each call until
 * it succeeds once. The signed-in player is marked by a flag column, which signIn sets for exactly
 * one row and clears for every other.
 */
#include "Data/LeaderboardRepository.h"

#include "Data/StoredValues.h"
#include "foundation/Text.h"

namespace Data {

// Checks run in a fixed order: valid UTF-8, trimming, C0 controls and DEL, C1 controls, then
// length; the first failure gives nullopt. For example, "  Ana  " becomes "Ana", and "   " trims
// to empty and is refused.
std::optional<std::string> normalizedNickname(std::string_view text) {
    if (!Common::isValidUtf8(text))
        return std::nullopt;
    const std::string_view trimmed = Common::trimWhitespace(text);
    if (trimmed.empty())
        return std::nullopt;
    // Every byte of a multibyte UTF-8 sequence is at least 0x80, so this byte test can only match
    // ASCII control characters.
    for (unsigned char c : trimmed) {
        if (c < 0x20 || c == 0x7f)
            return std::nullopt;
    }
    // C1 controls (U+0080 to U+009F) are two bytes: C2 80 to C2 9F.
    for (std::size_t i = 0; i + 1 < trimmed.size(); ++i) {
        if (static_cast<unsigned char>(trimmed[i]) == 0xC2 &&
            static_cast<unsigned char>(trimmed[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(trimmed[i + 1]) <= 0x9F)
            return std::nullopt;
    }
    // Length is counted in graphemes, not bytes, so "e" followed by a combining accent counts as
    // one character.
    if (Common::graphemeCount(trimmed) > maximumNicknameLength)
        return std::nullopt;
    return std::string(trimmed);
}

LeaderboardRepository::LeaderboardRepository(std::shared_ptr<ObjectStore> store)
    : store_(std::move(store)) {}

bool LeaderboardRepository::ensureTables() {
    // A failed creation leaves tablesReady_ false so the next call tries again. The && chain stops
    // at the first failed statement, and IF NOT EXISTS makes rerunning the earlier ones harmless.
    if (tablesReady_)
        return true;
    // Added beside the object store's own tables, not in its schema steps: a store made before
    // the leaderboard existed simply gains them.
    tablesReady_ =
        store_->save("CREATE TABLE IF NOT EXISTS LeaderboardPlayer ("
                     " id INTEGER PRIMARY KEY,"
                     " nickname TEXT NOT NULL UNIQUE,"
                     " signedIn INTEGER NOT NULL DEFAULT 0)") &&
        store_->save("CREATE TABLE IF NOT EXISTS LeaderboardScore ("
                     " id INTEGER PRIMARY KEY,"
                     " leaderboardId TEXT NOT NULL,"
                     " playerId INTEGER NOT NULL REFERENCES LeaderboardPlayer (id),"
                     " score INTEGER NOT NULL,"
                     " submittedAt INTEGER NOT NULL)") &&
        store_->save("CREATE INDEX IF NOT EXISTS LeaderboardScoreByBoard"
                     " ON LeaderboardScore (leaderboardId, playerId, score)");
    return tablesReady_;
}

bool LeaderboardRepository::tablesExist() {
    if (tablesReady_)
        return true;
    // A read, so a launch before anyone signed in writes nothing (and waits on no disk sync).
    auto result = store_->fetch("SELECT count(*) FROM sqlite_master"
                                " WHERE type = 'table' AND name IN ('LeaderboardPlayer',"
                                " 'LeaderboardScore')");
    // The count is 2 only when both tables exist. With one table alone the reads keep returning
    // empty until ensureTables runs; the index is not checked.
    tablesReady_ = !result.error && !result.rows.empty() &&
                   detail::integerOf(result.rows[0].at(0)) == 2;
    return tablesReady_;
}

std::vector<SqlRow> LeaderboardRepository::fetch(std::string_view sql,
                                                 std::initializer_list<SqlValue> parameters) {
    // Before anyone has signed in, no query is sent at all, so SQL naming the missing tables never
    // runs.
    if (!tablesExist())
        return {};
    auto result = store_->fetch(sql, parameters);
    // An error is logged, and the call still returns whatever rows the result holds.
    if (result.error)
        store_->log("Could not fetch " + result.error->message);
    return std::move(result.rows);
}

std::optional<std::string> LeaderboardRepository::localPlayer() {
    auto rows = fetch("SELECT nickname FROM LeaderboardPlayer WHERE signedIn <> 0"
                      " ORDER BY id LIMIT 1",
                      {});
    if (rows.empty())
        return std::nullopt;
    return detail::textOf(rows[0].at(0));
}

bool LeaderboardRepository::signIn(std::string_view nickname) {
    // Normalizing first makes " Ana" and "Ana" the same player. A refused name returns before any
    // table is created.
    const auto name = normalizedNickname(nickname);
    if (!name || !ensureTables())
        return false;
    // One transaction per statement: add the player, then move the signed-in mark to it in one
    // update, so a failure never leaves two players signed in.
    return store_->save("INSERT INTO LeaderboardPlayer (nickname) VALUES (?1)"
                        " ON CONFLICT (nickname) DO NOTHING",
                        {*name}) &&
           store_->save("UPDATE LeaderboardPlayer SET signedIn = (nickname = ?1)", {*name});
}

bool LeaderboardRepository::submitScore(std::string_view leaderboardId, std::int64_t score,
                                        std::int64_t unixTime) {
    // With no tables or no signed-in row this returns false without writing. The insert then picks
    // the signed-in player again in its own WHERE clause.
    if (!localPlayer())
        return false;
    // Example: if the player's best on the board is 120, submitting 100 or 120 inserts no row, and
    // submitting 130 adds one.
    const bool saved = store_->save(
        "INSERT INTO LeaderboardScore (leaderboardId, playerId, score, submittedAt)"
        " SELECT ?1, p.id, ?2, ?3 FROM LeaderboardPlayer p WHERE p.signedIn <> 0"
        // Only a new best is kept: the screens submit on every visit.
        " AND NOT EXISTS (SELECT 1 FROM LeaderboardScore WHERE leaderboardId = ?1"
        "  AND playerId = p.id AND score >= ?2)"
        " ORDER BY p.id LIMIT 1",
        {std::string(leaderboardId), score, unixTime});
    if (!saved)
        store_->log("error submitting score");
    return saved;
}

std::vector<LeaderboardEntry> LeaderboardRepository::ranking(std::string_view leaderboardId) {
    // Per player the best score and the first time it was reached.
    auto rows = fetch("SELECT p.nickname, s.score, min(s.submittedAt), p.signedIn <> 0"
                      " FROM LeaderboardScore s JOIN LeaderboardPlayer p ON p.id = s.playerId"
                      " WHERE s.leaderboardId = ?1 AND s.score = ("
                      "  SELECT max(score) FROM LeaderboardScore"
                      "  WHERE leaderboardId = ?1 AND playerId = s.playerId)"
                      " GROUP BY p.id ORDER BY s.score DESC, min(s.submittedAt), p.id",
                      {std::string(leaderboardId)});
    std::vector<LeaderboardEntry> entries;
    entries.reserve(rows.size());
    for (const auto& row : rows) {
        LeaderboardEntry entry;
        // The column is NOT NULL, so value_or only covers a value that does not read as text.
        entry.nickname = detail::textOf(row.at(0)).value_or(std::string());
        entry.score = detail::integerOf(row.at(1));
        entry.submittedAt = detail::integerOf(row.at(2));
        entry.isLocalPlayer = detail::integerOf(row.at(3)) != 0;
        // Equal scores share a rank and the next score skips ahead: 50, 50, 40 get ranks 1, 1, 3,
        // because a new score takes the list size plus one.
        entry.rank = entries.empty()                         ? 1
                     : entries.back().score == entry.score ? entries.back().rank
                                                           : static_cast<int>(entries.size()) + 1;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace Data
