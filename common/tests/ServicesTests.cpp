/*
 * Tests the reminder scheduler, the review handler and the analytics events with fakes that make
 * the asynchrony explicit. The fake notification center queues its completions until a test
 * answers them, and the fake main queue holds posted tasks until runAll. Each test therefore
 * decides the order in which platform answers and main-thread work happen. A recording logger
 * captures every event and user property, so expected names and parameters can be compared
 * exactly.
 */
#include "common/AppAnalytics.h"
#include "common/NotificationScheduler.h"
#include "common/ReviewHandler.h"
#include "common/types/SettingsKeys.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Common;

// Gives remindAtDate's fallback a known time: 9:41 unless a test changes `now`.
struct FixedClock final : Clock {
    TimeOfDay now{9, 41};
    TimeOfDay currentTimeOfDay() const override { return now; }
};

// Keeps its completions until the test answers them, as the platform answers later on another
// thread.
struct FakeNotificationCenter final : NotificationCenter {
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    // Keyed by identifier, so an add with the same identifier replaces the earlier one, as the
    // center's contract states.
    std::map<std::string, NotificationRequest> pending;
    std::vector<std::string> delivered;
    std::vector<AuthorizationOptions> authorizationRequests;
    // Completions are answered oldest first, in the order the calls were made.
    std::deque<std::function<void(NotificationSettings)>> settingsCompletions;
    std::deque<std::function<void(bool)>> authorizationCompletions;

    void removeAllPendingNotificationRequests() override { pending.clear(); }
    void removeAllDeliveredNotifications() override { delivered.clear(); }
    void getNotificationSettings(std::function<void(NotificationSettings)> completion) override {
        settingsCompletions.push_back(std::move(completion));
    }
    void requestAuthorization(AuthorizationOptions options,
                              std::function<void(bool)> completion) override {
        authorizationRequests.push_back(options);
        authorizationCompletions.push_back(std::move(completion));
    }
    void add(NotificationRequest request) override {
        pending[request.identifier] = std::move(request);
    }

    void answerSettings() {
        auto completion = std::move(settingsCompletions.front());
        settingsCompletions.pop_front();
        // Answers with the current `status`, read when the answer is given rather than when it was
        // requested, so a test can change it in between.
        completion({status});
    }
    void answerAuthorization(bool granted) {
        auto completion = std::move(authorizationCompletions.front());
        authorizationCompletions.pop_front();
        completion(granted);
    }
};

// Unlike a real run loop, nothing runs until runAll; tasks posted while it runs are also run
// before it returns.
struct FakeMainQueue final : MainQueue {
    std::deque<std::function<void()>> tasks;
    void post(std::function<void()> task) override { tasks.push_back(std::move(task)); }
    void runAll() {
        while (!tasks.empty()) {
            // The task is moved out and popped before it runs, so a task that posts again does not
            // disturb the deque beneath it.
            auto task = std::move(tasks.front());
            tasks.pop_front();
            task();
        }
    }
};

// Fields initialise in declaration order, so the model, center and queue exist before the
// scheduler that shares them.
class ReminderTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemoryKeyValueStore> settings = std::make_shared<InMemoryKeyValueStore>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<NotificationModel> model = std::make_shared<NotificationModel>(settings, clock);
    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    std::shared_ptr<FakeMainQueue> mainQueue = std::make_shared<FakeMainQueue>();
    NotificationScheduler scheduler{model, center, mainQueue};

    // The full request the scheduler is expected to build, repeating daily at `time`.
    static NotificationRequest dailyAt(TimeOfDay time) {
        return {
            "DailyPracticeNotification", {"Hi!", "It's time to practice your Math."}, {time, true}};
    }
};

// The first call's settings answer reports notDetermined, so authorisation is requested with
// alert, sound and badge. Later calls see a decided status and never ask again.
TEST_F(ReminderTest, OnWithNoStoredTimeAsksOnceThenFiresDailyAtSix) {
    model->setIsDailyReminderOn(true);
    scheduler.reschedule();
    center->answerSettings();
    ASSERT_EQ(center->authorizationRequests.size(), 1u);
    EXPECT_EQ(center->authorizationRequests[0], (AuthorizationOptions{true, true, true}));
    center->answerAuthorization(true);
    // Scheduling waits for the main queue.
    EXPECT_TRUE(center->pending.empty());
    mainQueue->runAll();
    ASSERT_EQ(center->pending.size(), 1u);
    // No time is stored, so the model's default "18:00" is used.
    EXPECT_EQ(center->pending.begin()->second, dailyAt({18, 0}));

    // Already decided, even when denied: no second question, the request is still added.
    for (auto status : {AuthorizationStatus::authorized, AuthorizationStatus::denied}) {
        center->status = status;
        model->setRemindAtDate({7, 15});
        // Each pass replaces the pending request, so exactly one remains, at 7:15.
        scheduler.reschedule();
        center->answerSettings();
        mainQueue->runAll();
        EXPECT_EQ(center->authorizationRequests.size(), 1u);
        ASSERT_EQ(center->pending.size(), 1u);
        EXPECT_EQ(center->pending.begin()->second, dailyAt({7, 15}));
    }
}

// The reminder is off by default, so reschedule clears both lists and returns before asking for
// settings.
TEST_F(ReminderTest, OffRemovesPendingAndDeliveredAndSchedulesNothing) {
    center->pending["DailyPracticeNotification"] = dailyAt({18, 0});
    center->delivered = {"DailyPracticeNotification"};
    scheduler.reschedule();
    EXPECT_TRUE(center->pending.empty());
    EXPECT_TRUE(center->delivered.empty());
    // An empty completion queue proves that getNotificationSettings was never called.
    EXPECT_TRUE(center->settingsCompletions.empty());
}

TEST_F(ReminderTest, RefusedAuthorisationLeavesNoReminder) {
    model->setIsDailyReminderOn(true);
    scheduler.reschedule();
    center->answerSettings();
    // Refusing authorisation posts nothing, and the stored switch stays on.
    center->answerAuthorization(false);
    mainQueue->runAll();
    EXPECT_TRUE(center->pending.empty());
    EXPECT_TRUE(model->isDailyReminderOn());
}

// "25:00" fails the hour range, so the reminder falls back to the clock's 13:37.
TEST_F(ReminderTest, UnparseableTimeSchedulesAtTheCurrentTimeOfDay) {
    center->status = AuthorizationStatus::authorized;
    model->setIsDailyReminderOn(true);
    model->setRemindAt("25:00");
    clock->now = {13, 37};
    scheduler.reschedule();
    center->answerSettings();
    mainQueue->runAll();
    ASSERT_EQ(center->pending.size(), 1u);
    EXPECT_EQ(center->pending.begin()->second.trigger,
              (CalendarNotificationTrigger{{13, 37}, true}));
}

// Answers are delivered out of order on purpose: an earlier call's late answer must not undo a
// later call's effect.
TEST_F(ReminderTest, LateAnswerOfAnEarlierCallDoesNotResurrectTheReminder) {
    center->status = AuthorizationStatus::authorized;
    model->setIsDailyReminderOn(true);
    // Call 1 (on) and call 2 (off) both run before any answer. Call 2 returns early without
    // asking, so only call 1's completion is queued.
    scheduler.reschedule();
    model->setIsDailyReminderOn(false);
    scheduler.reschedule();
    center->answerSettings(); // the first call's answer arrives only now
    // Call 1's task runs, but its number is behind the counter, so it adds nothing.
    mainQueue->runAll();
    EXPECT_TRUE(center->pending.empty());

    // Two calls while on: the newer one's time wins, still one reminder.
    model->setIsDailyReminderOn(true);
    model->setRemindAtDate({6, 0});
    scheduler.reschedule();
    model->setRemindAtDate({6, 30});
    scheduler.reschedule();
    // Both tasks are posted; the older one is skipped and the newer one reads 6:30 from the model.
    center->answerSettings();
    center->answerSettings();
    mainQueue->runAll();
    ASSERT_EQ(center->pending.size(), 1u);
    EXPECT_EQ(center->pending.begin()->second, dailyAt({6, 30}));
}

// Records events in call order and keeps only the latest value of each user property.
struct RecordingLogger final : UsageEventLogger {
    struct Event {
        std::string name;
        std::optional<EventParameters> parameters;
    };
    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    void logEvent(std::string_view name,
                  const std::optional<EventParameters>& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    // The interface takes the value before the name; the map is keyed by name.
    void setUserProperty(std::string_view value, std::string_view name) override {
        properties[std::string(name)] = std::string(value);
    }
};

// Mimics the platform: without a foreground window it refuses the request and counts nothing.
struct FakeReviewPrompt final : ReviewPrompt {
    bool hasForegroundWindow = true;
    int requests = 0;
    int writeReviewPages = 0;
    bool requestReview() override {
        if (!hasForegroundWindow)
            return false;
        ++requests;
        return true;
    }
    void openWriteReviewPage() override { ++writeReviewPages; }
};

class ReviewTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemoryKeyValueStore> settings = std::make_shared<InMemoryKeyValueStore>();
    std::shared_ptr<FakeReviewPrompt> prompt = std::make_shared<FakeReviewPrompt>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    // The handler logs through a real AppAnalytics wired to the recording logger, so the logged
    // event name is checked too.
    ReviewHandler handler{settings, prompt, std::make_shared<AppAnalytics>(logger)};
};

TEST_F(ReviewTest, AsksAtTheThirdTenthAndTwentiethPlatinumOnly) {
    std::vector<int> asked;
    // Thirty trophies pass every threshold, so the counter should end at 30 and the prompt be
    // requested exactly three times.
    for (int trophy = 1; trophy <= 30; ++trophy) {
        if (handler.requestReviewIfNeeded())
            asked.push_back(trophy);
    }
    EXPECT_EQ(asked, (std::vector<int>{3, 10, 20}));
    EXPECT_EQ(prompt->requests, 3);
    EXPECT_EQ(settings->integerValue(SettingsKeys::requestReviewCount), 30);
    ASSERT_EQ(logger->events.size(), 3u);
    EXPECT_EQ(logger->events[0].name, "review_request");
    EXPECT_EQ(logger->events[0].parameters, std::nullopt);
}

TEST_F(ReviewTest, NoForegroundWindowStillAdvancesTheCounter) {
    settings->setValue(SettingsKeys::requestReviewCount, std::int64_t{2});
    prompt->hasForegroundWindow = false;
    // The counter moves from 2 to 3, a threshold, but the prompt is refused, so nothing is logged.
    EXPECT_FALSE(handler.requestReviewIfNeeded());
    EXPECT_EQ(settings->integerValue(SettingsKeys::requestReviewCount), 3);
    EXPECT_TRUE(logger->events.empty());
    // The chance has passed: the next request is the 10th.
    prompt->hasForegroundWindow = true;
    // A count of 4 is no threshold, so the missed third ask is not retried.
    EXPECT_FALSE(handler.requestReviewIfNeeded());
}

// Neither an overflowing counter nor non-numeric stored text may make the handler fail.
TEST_F(ReviewTest, CounterAtTheTopOrUnreadableDoesNotBreak) {
    // At the int64 maximum, adding one overflows, so the handler returns false without storing.
    settings->setValue(SettingsKeys::requestReviewCount, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(handler.requestReviewIfNeeded());
    EXPECT_EQ(settings->integerValue(SettingsKeys::requestReviewCount),
              std::numeric_limits<std::int64_t>::max());
    // Text that is no number reads as absent, so counting starts again from 0.
    settings->setValue(SettingsKeys::requestReviewCount, std::string("lots"));
    EXPECT_FALSE(handler.requestReviewIfNeeded());
    EXPECT_EQ(settings->integerValue(SettingsKeys::requestReviewCount), 1);
    handler.openWriteReview();
    EXPECT_EQ(prompt->writeReviewPages, 1);
}

// A second stub in this file's own unnamed namespace, separate from the one in the curriculum
// tests.
class FakeGenerator final : public MathGenerator::ProblemGenerator {
public:
    std::shared_ptr<const MathGenerator::Problem> generate() const override { return nullptr; }
    std::string_view typeName() const override { return "FakeGenerator"; }
};

// Each case raises one event on a cleared logger and must log exactly that name with exactly those
// parameters.
TEST(AppAnalytics, EveryEventWithItsParameters) {
    auto logger = std::make_shared<RecordingLogger>();
    AppAnalytics analytics(logger);
    ProblemVariation problem("Arithmetic", "Addition", "two digit positive numbers",
                             std::make_shared<FakeGenerator>());
    VideoVariation video("Fraction", "Simplify", "abcdefghijk", "simplifying fractions");
    const EventParameters problemParams{
        {"subject", std::string("Arithmetic")},
        {"chapter", std::string("Addition")},
        {"problem_key", std::string("Arithmetic.Addition.two digit positive numbers")},
        {"problem_short_key", std::string("two digit positive numbers")}};
    // A trophy event carries the problem parameters plus the level's text.
    EventParameters trophyParams = problemParams;
    trophyParams["trophy"] = std::string("gold");

    struct Case {
        std::function<void()> raise;
        std::string name;
        std::optional<EventParameters> parameters;
    };
    // The leaderboard and video channel sources choose between two event names rather than adding
    // a parameter.
    const std::vector<Case> cases = {
        {[&] { analytics.openProblemView(problem); }, "open_problem_view", problemParams},
        {[&] { analytics.trophyWin(problem, Level::gold); }, "trophy_win", trophyParams},
        {[&] { analytics.answerRevealed(problem); }, "answer_revealed", problemParams},
        {[&] { analytics.explanationOpened(problem); }, "explanation_opened", problemParams},
        {[&] { analytics.openScratchPad(problem); }, "open_scratch_pad", problemParams},
        {[&] { analytics.closeScratchPad(problem); }, "close_scratch_pad", problemParams},
        {[&] { analytics.pinSubject("Decimal", false); }, "pin_subject",
         EventParameters{{"subject", std::string("Decimal")}, {"pinned", std::string("false")}}},
        {[&] { analytics.openVideoVariation(video); }, "open_video_variation",
         EventParameters{{"subject", std::string("Fraction")},
                         {"chapter", std::string("Simplify")},
                         {"variation", std::string("simplifying fractions")},
                         {"key", std::string("Fraction.Simplify.simplifying fractions.video")}}},
        {[&] { analytics.showLeaderboard(LeaderboardSource::subjectsButton); },
         "show_gc_leaderboard_a", std::nullopt},
        {[&] { analytics.showLeaderboard(LeaderboardSource::informationRow); },
         "show_gc_leaderboard_b", std::nullopt},
        {[&] { analytics.openVideoChannel(VideoChannelSource::subjectsScreen); },
         "open_youtube_channel_main", std::nullopt},
        {[&] { analytics.openVideoChannel(VideoChannelSource::informationScreen); },
         "open_youtube_channel_info", std::nullopt},
        {[&] { analytics.shareApp(); }, "share_app", std::nullopt},
        {[&] { analytics.rateAndReview(); }, "rate_and_review", std::nullopt},
        {[&] { analytics.joinUs(); }, "join_us", std::nullopt},
        {[&] { analytics.privacyPolicy(); }, "privacy_policy", std::nullopt},
        {[&] { analytics.dailyReminderSwitch(true, "18:00"); }, "daily_reminder_switch",
         EventParameters{{"value", true}, {"remindAt", std::string("18:00")}}},
        {[&] { analytics.dailyReminderTime("07:30"); }, "daily_reminder_time",
         EventParameters{{"remindAt", std::string("07:30")}}},
        {[&] { analytics.reviewRequest(); }, "review_request", std::nullopt},
    };
    // ASSERT stops the test at the first case that logs no events or several, and names that case.
    for (const Case& c : cases) {
        logger->events.clear();
        c.raise();
        ASSERT_EQ(logger->events.size(), 1u) << c.name;
        EXPECT_EQ(logger->events[0].name, c.name);
        EXPECT_EQ(logger->events[0].parameters, c.parameters) << c.name;
    }
}

// The short key is the last non-empty dot-separated part; a text with no non-empty part comes back
// whole.
TEST(AppAnalytics, ShortKeys) {
    EXPECT_EQ(problemShortKey("Arithmetic.Addition.positive numbers"), "positive numbers");
    EXPECT_EQ(problemShortKey("nodots"), "nodots");
    // Empty parts are dropped: the last non-empty one counts.
    EXPECT_EQ(problemShortKey("Fraction.Learn Visually."), "Learn Visually");
    EXPECT_EQ(problemShortKey("a..b.."), "b");
    EXPECT_EQ(problemShortKey("..."), "...");
    EXPECT_EQ(problemShortKey(""), "");
}

// User properties are replaced on each set, so the second round overwrites the first.
TEST(AppAnalytics, UserProperties) {
    auto logger = std::make_shared<RecordingLogger>();
    AppAnalytics analytics(logger);
    // Empty counts still produce a field for every level, each at zero.
    analytics.setEarnedTrophies({});
    analytics.setCompletedVideos(0);
    EXPECT_EQ(logger->properties["earned_trophies"], "p:0,g:0,s:0,b:0");
    EXPECT_EQ(logger->properties["completed_videos"], "0");

    // Only the gold, silver and bronze entries count here. "completed", an unknown level text and
    // a missing level are left out, and platinum stays at 0.
    LevelCounts counts{{std::string("gold"), 1},    {std::string("silver"), 2},
                       {std::string("bronze"), 5},  {std::string("completed"), 4},
                       {std::string("diamond"), 3}, {std::nullopt, 6}};
    analytics.setEarnedTrophies(counts);
    analytics.setCompletedVideos(12);
    EXPECT_EQ(logger->properties["earned_trophies"], "p:0,g:1,s:2,b:5");
    EXPECT_EQ(logger->properties["completed_videos"], "12");
}

} // namespace
