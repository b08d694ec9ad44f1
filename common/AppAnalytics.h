#pragma once

#include "common/types/Level.h"
#include "common/Variation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Common {

// A usage-event parameter: text, or a Boolean where an event says so.
using EventParameterValue = std::variant<std::string, bool>;
using EventParameters = std::map<std::string, EventParameterValue>;

// The platform's usage-event logger. Events are fire-and-forget.
class UsageEventLogger {
public:
    virtual ~UsageEventLogger() = default;
    virtual void logEvent(std::string_view name,
                          const std::optional<EventParameters>& parameters) = 0;
    virtual void setUserProperty(std::string_view value, std::string_view name) = 0;
};

// Where the leaderboard was opened from: the subjects screen's button or the information
// screen's row.
enum class LeaderboardSource { subjectsButton, informationRow };
// Where the video channel was opened from.
enum class VideoChannelSource { subjectsScreen, informationScreen };

// Builds every usage event of the app with its parameters and hands it to the logger.
class AppAnalytics {
public:
    explicit AppAnalytics(std::shared_ptr<UsageEventLogger> logger);

    void logEvent(std::string_view name, const std::optional<EventParameters>& parameters = {});
    void setUserProperty(std::string_view value, std::string_view name);

    void openProblemView(const ProblemVariation& variation);
    void trophyWin(const ProblemVariation& variation, Level level);
    void answerRevealed(const ProblemVariation& variation);
    void explanationOpened(const ProblemVariation& variation);
    void openScratchPad(const ProblemVariation& variation);
    void closeScratchPad(const ProblemVariation& variation);
    void pinSubject(std::string_view subject, bool pinned);
    void openVideoVariation(const VideoVariation& variation);
    void showLeaderboard(LeaderboardSource source);
    void openVideoChannel(VideoChannelSource source);
    void shareApp();
    void rateAndReview();
    void joinUs();
    void privacyPolicy();
    void dailyReminderSwitch(bool on, std::string_view remindAt);
    void dailyReminderTime(std::string_view remindAt);
    void reviewRequest();

    // "earned_trophies": p:…,g:…,s:…,b:… from the stored level counts.
    void setEarnedTrophies(const LevelCounts& counts);
    // "completed_videos": the number of completed video lessons.
    void setCompletedVideos(std::int64_t count);

private:
    std::shared_ptr<UsageEventLogger> logger_;
};

// "subject", "chapter", "problem_key" and "problem_short_key" of a problem variation.
EventParameters problemParameters(const ProblemVariation& variation);
// The last non-empty part of the key split at "."; the whole key when there is none.
std::string problemShortKey(std::string_view key);
// The value of "earned_trophies".
std::string earnedTrophiesText(const LevelCounts& counts);

} // namespace Common
