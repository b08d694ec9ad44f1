#pragma once

#include "Data/ObjectStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// The one leaderboard the app submits to.
inline constexpr std::string_view trophiesLeaderboardId = "ostrel.Quennet.trophies_total_scores";

// One line of a ranking: the player's best score on the board and when it was reached.
struct LeaderboardEntry {
    int rank = 0; // from 1; equal scores share a rank
    std::string nickname;
    std::int64_t score = 0;
    std::int64_t submittedAt = 0; // seconds since the Unix epoch
    bool isLocalPlayer = false;
    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

// A nickname as we keep it: white space trimmed at both ends, 1 to 24 user-perceived
// characters of valid UTF-8 with no control characters. nullopt for anything else.
std::optional<std::string> normalizedNickname(std::string_view text);
inline constexpr std::size_t maximumNicknameLength = 24;

// The leaderboard of this device: the players who signed in here, the one signed in now, and
// every score submitted with its time. Kept in the object store's SQLite file in tables of its
// own (made on first use). Nicknames are outside input and only ever reach SQL as bound
// parameters.
class LeaderboardRepository {
public:
    explicit LeaderboardRepository(std::shared_ptr<ObjectStore> store);

    // The nickname of the player signed in on this device, or none.
    std::optional<std::string> localPlayer();
    // Signs the player with this nickname in (adding the player when new), replacing whoever
    // was signed in. False, and nothing changed, for a nickname `normalizedNickname` refuses or
    // a failed write.
    bool signIn(std::string_view nickname);
    // Records a score of the signed-in player with its time when it beats the player's best on
    // that board (a lower or equal one changes nothing). False when nobody is signed in or the
    // write failed ("error submitting score" on the console then).
    bool submitScore(std::string_view leaderboardId, std::int64_t score, std::int64_t unixTime);
    // All-time ranking of the board: each player's best score (its earliest time when reached
    // more than once), highest first, ties by who reached it first.
    std::vector<LeaderboardEntry> ranking(std::string_view leaderboardId);

private:
    bool ensureTables();
    bool tablesExist();
    std::vector<SqlRow> fetch(std::string_view sql, std::initializer_list<SqlValue> parameters);

    std::shared_ptr<ObjectStore> store_;
    bool tablesReady_ = false;
};

} // namespace Data
