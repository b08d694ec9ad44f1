#pragma once

#include "Data/Attempts.h"
#include "Data/LeaderboardRepository.h"
#include "Data/Learners.h"
#include "Data/ObjectStore.h"
#include "Data/PinnedSubjectsRepository.h"
#include "Data/ProblemLevelRepository.h"
#include "Data/VideoVariationRepository.h"
#include "Velquor/AppOptions.h"
#include "common/AllSubjectVariations.h"
#include "common/AppAnalytics.h"
#include "common/MainQueue.h"
#include "common/NotificationCenter.h"
#include "common/NotificationModel.h"
#include "common/NotificationScheduler.h"
#include "common/ReviewHandler.h"
#include "common/types/KeyValueStore.h"
#include "common/types/SettingsKeys.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velquor {

// What the screens work with, wired once at start-up: settings, the pinned-subjects suite, the
// object store and its repositories, usage events, the outside links, the daily reminder and
// the review prompt. Tests build one over a
// temporary folder or in-memory stores.
struct AppServices {
    std::shared_ptr<Common::KeyValueStore> settings;
    std::shared_ptr<Common::KeyValueStore> pinnedSubjectsSuite;
    std::shared_ptr<Data::ObjectStore> objectStore;
    std::shared_ptr<Common::UsageEventLogger> usageLogger;
    // Opens the companion app's store page; false when nothing could open it.
    std::function<bool()> openCompanionApp;
    // The daily reminder's platform side and the main thread its callbacks hop to; without
    // them the reminder is never scheduled.
    std::shared_ptr<Common::NotificationCenter> notificationCenter;
    std::shared_ptr<Common::MainQueue> mainQueue;
    // The rating prompt and store page; without it no review is ever requested.
    std::shared_ptr<Common::ReviewPrompt> reviewPrompt;
};

class AppContext {
public:
    explicit AppContext(AppServices services);

    const Common::AllSubjectVariations& catalog() const;
    // The current learner's view of the settings: personal keys are theirs.
    Common::KeyValueStore& settings() const { return *settings_; }
    Data::PinnedSubjectsRepository& pinnedSubjects() const { return *pinnedSubjects_; }
    Data::ProblemLevelRepository& problemLevels() const { return *problemLevels_; }
    Data::VideoVariationRepository& videoVariations() const { return *videoVariations_; }
    Common::AppAnalytics& analytics() const { return *analytics_; }
    bool openCompanionApp() const;
    // Set when the store file was damaged and a fresh one took its place this run.
    std::optional<std::filesystem::path> damagedStoreKeptAs() const {
        return services_.objectStore->damagedStoreKeptAs();
    }

    const std::shared_ptr<Common::KeyValueStore>& sharedSettings() const { return settings_; }
    // The device's own settings, the same for every learner.
    const std::shared_ptr<Common::KeyValueStore>& deviceSettings() const {
        return services_.settings;
    }
    // Whose trophies, pins, lessons, settings and attempts the repositories work with.
    const std::shared_ptr<Data::CurrentLearner>& currentLearner() const { return learner_; }
    const std::shared_ptr<Data::ObjectStore>& objectStore() const {
        return services_.objectStore;
    }
    // Where attempts go: by default a writer on a thread of its own, into the object store's
    // file (its connection opens with the first attempt).
    void setAttemptSink(std::shared_ptr<Data::AttemptSink> sink) { attempts_ = std::move(sink); }
    // A recorder of one practice screen's attempts for the current learner; null when the
    // store cannot be written.
    std::shared_ptr<Data::PracticeRecorder>
    attemptRecorder(const Common::ProblemVariation& variation) const;
    const std::shared_ptr<Data::VideoVariationRepository>& sharedVideoVariations() const {
        return videoVariations_;
    }
    const std::shared_ptr<Common::AppAnalytics>& sharedAnalytics() const { return analytics_; }
    const std::shared_ptr<Data::LeaderboardRepository>& leaderboard() const {
        return leaderboard_;
    }
    const std::shared_ptr<Common::NotificationModel>& notificationModel() const {
        return notificationModel_;
    }
    // Null when the services came without a notification centre or main queue.
    const std::shared_ptr<Common::NotificationScheduler>& notificationScheduler() const {
        return notificationScheduler_;
    }
    // Call after each platinum trophy. False when no prompt was requested (or none can be).
    bool requestReviewIfNeeded() const;
    // Opens the store's write-review page; nothing without a review prompt.
    void openWriteReview() const;
    const std::shared_ptr<Common::ReviewHandler>& reviewHandler() const { return reviewHandler_; }

    // The stored appearance; "system" when absent or unreadable.
    AppearanceChoice appearanceSetting() const;
    // The stored font scale; 1 when absent, unreadable or outside 0.5 to 3.
    double fontScaleSetting() const;

private:
    AppServices services_;
    std::shared_ptr<Data::CurrentLearner> learner_;
    std::shared_ptr<Common::KeyValueStore> settings_;
    std::shared_ptr<Data::AttemptSink> attempts_;
    std::shared_ptr<Data::PinnedSubjectsRepository> pinnedSubjects_;
    std::shared_ptr<Data::ProblemLevelRepository> problemLevels_;
    std::shared_ptr<Data::VideoVariationRepository> videoVariations_;
    std::shared_ptr<Common::AppAnalytics> analytics_;
    std::shared_ptr<Data::LeaderboardRepository> leaderboard_;
    std::shared_ptr<Common::NotificationModel> notificationModel_;
    std::shared_ptr<Common::NotificationScheduler> notificationScheduler_;
    std::shared_ptr<Common::ReviewHandler> reviewHandler_;
};

// Trophy counts per level from the stored level texts; texts that are no level are dropped.
struct TrophyTally {
    std::int64_t platinum = 0;
    std::int64_t gold = 0;
    std::int64_t silver = 0;
    std::int64_t bronze = 0;
    friend bool operator==(const TrophyTally&, const TrophyTally&) = default;
};
TrophyTally trophyTally(const Common::LevelCounts& counts);
// ((platinum * 100 + gold) * 100 + silver) * 100 + bronze, saturating instead of overflowing.
std::int64_t trophyScore(const TrophyTally& tally);

} // namespace Velquor
