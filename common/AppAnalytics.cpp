/*
 * Turns a variation, trophy level or screen action into a named usage event with its parameters.
 * Every AppAnalytics method builds one event or user property and sends it through logEvent or
 * setUserProperty, which pass it unchanged to the shared logger. The free helpers build the
 * parameter maps and texts that those methods reuse.
 */
#include "common/AppAnalytics.h"

#include <utility>

namespace Common {

// Scans back from the end one dot at a time, skipping empty segments.
// "Arithmetic.Addition.positive numbers" gives "positive numbers", and "a.b." gives "b". A key
// made only of dots, such as "...", runs out of segments and is returned whole, and an empty key
// returns empty.
std::string problemShortKey(std::string_view key) {
    std::size_t end = key.size();
    while (end > 0) {
        // rfind searches at or before end-1, so with a trailing dot at end-1, start equals end and
        // that empty segment is skipped.
        std::size_t dot = key.rfind('.', end - 1);
        std::size_t start = dot == std::string_view::npos ? 0 : dot + 1;
        if (start < end)
            return std::string(key.substr(start, end - start));
        if (dot == std::string_view::npos)
            break;
        end = dot;
    }
    return std::string(key);
}

EventParameters problemParameters(const ProblemVariation& variation) {
    // Each problem event carries these four keys, so callers may add other keys without clashing.
    return {{"subject", variation.subject()},
            {"chapter", variation.chapter()},
            {"problem_key", variation.key()},
            {"problem_short_key", problemShortKey(variation.key())}};
}

// Always writes all four levels in this fixed order, each as the first letter of the level's text,
// a colon and its count. A level missing from the counts shows 0, so counts holding only gold's 2
// give 0 for the other three.
std::string earnedTrophiesText(const LevelCounts& counts) {
    std::string text;
    for (Level level : {Level::platinum, Level::gold, Level::silver, Level::bronze}) {
        std::string_view name = levelText(level);
        auto it = counts.find(std::string(name));
        if (!text.empty())
            text += ',';
        text += name.front();
        text += ':';
        text += std::to_string(it == counts.end() ? 0 : it->second);
    }
    return text;
}

AppAnalytics::AppAnalytics(std::shared_ptr<UsageEventLogger> logger) : logger_(std::move(logger)) {}

void AppAnalytics::logEvent(std::string_view name,
                            const std::optional<EventParameters>& parameters) {
    logger_->logEvent(name, parameters);
}

void AppAnalytics::setUserProperty(std::string_view value, std::string_view name) {
    logger_->setUserProperty(value, name);
}

void AppAnalytics::openProblemView(const ProblemVariation& variation) {
    logEvent("open_problem_view", problemParameters(variation));
}

void AppAnalytics::trophyWin(const ProblemVariation& variation, Level level) {
    EventParameters parameters = problemParameters(variation);
    // The problem parameters never include "trophy", so emplace always adds it here.
    parameters.emplace("trophy", std::string(levelText(level)));
    logEvent("trophy_win", parameters);
}

void AppAnalytics::answerRevealed(const ProblemVariation& variation) {
    logEvent("answer_revealed", problemParameters(variation));
}

void AppAnalytics::explanationOpened(const ProblemVariation& variation) {
    logEvent("explanation_opened", problemParameters(variation));
}

void AppAnalytics::openScratchPad(const ProblemVariation& variation) {
    logEvent("open_scratch_pad", problemParameters(variation));
}

void AppAnalytics::closeScratchPad(const ProblemVariation& variation) {
    logEvent("close_scratch_pad", problemParameters(variation));
}

void AppAnalytics::pinSubject(std::string_view subject, bool pinned) {
    // pinned goes out as the text "true" or "false", unlike dailyReminderSwitch, which sends a
    // Boolean.
    logEvent("pin_subject", EventParameters{{"subject", std::string(subject)},
                                            {"pinned", std::string(pinned ? "true" : "false")}});
}

void AppAnalytics::openVideoVariation(const VideoVariation& variation) {
    logEvent("open_video_variation", EventParameters{{"subject", variation.subject()},
                                                     {"chapter", variation.chapter()},
                                                     {"variation", variation.variation()},
                                                     {"key", variation.key()}});
}

void AppAnalytics::showLeaderboard(LeaderboardSource source) {
    // Any source other than subjectsButton, which here can only be informationRow, logs the "_b"
    // event.
    logEvent(source == LeaderboardSource::subjectsButton ? "show_gc_leaderboard_a"
                                                         : "show_gc_leaderboard_b");
}

void AppAnalytics::openVideoChannel(VideoChannelSource source) {
    logEvent(source == VideoChannelSource::subjectsScreen ? "open_youtube_channel_main"
                                                          : "open_youtube_channel_info");
}

void AppAnalytics::shareApp() {
    logEvent("share_app");
}
void AppAnalytics::rateAndReview() {
    logEvent("rate_and_review");
}
void AppAnalytics::joinUs() {
    logEvent("join_us");
}
void AppAnalytics::privacyPolicy() {
    logEvent("privacy_policy");
}

void AppAnalytics::dailyReminderSwitch(bool on, std::string_view remindAt) {
    // "value" holds the variant's bool alternative, not text.
    logEvent("daily_reminder_switch",
             EventParameters{{"value", on}, {"remindAt", std::string(remindAt)}});
}

void AppAnalytics::dailyReminderTime(std::string_view remindAt) {
    logEvent("daily_reminder_time", EventParameters{{"remindAt", std::string(remindAt)}});
}

void AppAnalytics::reviewRequest() {
    logEvent("review_request");
}

void AppAnalytics::setEarnedTrophies(const LevelCounts& counts) {
    setUserProperty(earnedTrophiesText(counts), "earned_trophies");
}

// Sent as decimal text, because user properties are strings.
void AppAnalytics::setCompletedVideos(std::int64_t count) {
    setUserProperty(std::to_string(count), "completed_videos");
}

} // namespace Common
