/*
 * Wires the app's shared parts from AppServices: one CurrentLearner over the object store is
 * handed to the learner settings and to the pinned-subject, level and video repositories, so they
 * all act for the same learner. The attempt writer, notification scheduler and review handler are
 * built after the initialiser list, the last two only when their platform pieces were supplied. It
 * also reads the appearance and font scale from the learner's settings and folds stored level
 * counts into a trophy tally and one sortable score.
 */
#include "Velquor/AppContext.h"

#include "Velquor/catalog/Catalog.h"
#include "Data/LearnerSettings.h"
#include "common/types/Level.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Velquor {

// Members are initialised in their declaration order in the header, not in this list's order;
// services_ and learner_ are declared before the stores that read them, and moving those fields
// would hand the stores an empty pointer.
AppContext::AppContext(AppServices services)
    : services_(std::move(services)),
      learner_(std::make_shared<Data::CurrentLearner>(services_.objectStore)),
      settings_(std::make_shared<Data::LearnerSettingsStore>(services_.objectStore, learner_,
                                                             services_.settings)),
      pinnedSubjects_(std::make_shared<Data::StorePinnedSubjectsRepository>(
          services_.objectStore, learner_, services_.pinnedSubjectsSuite)),
      problemLevels_(
          std::make_shared<Data::StoreProblemLevelRepository>(services_.objectStore, learner_)),
      videoVariations_(
          std::make_shared<Data::StoreVideoVariationRepository>(services_.objectStore, learner_)),
      analytics_(std::make_shared<Common::AppAnalytics>(services_.usageLogger)),
      leaderboard_(std::make_shared<Data::LeaderboardRepository>(services_.objectStore)),
      notificationModel_(std::make_shared<Common::NotificationModel>(settings_)) {
    // Opens its connection on the first attempt, so a launch without practice writes none.
    const auto path = services_.objectStore->storePath();
    // Passes the store's folder and its file name without extension: a store file named app.db
    // gives its folder and "app".
    attempts_ = std::make_shared<Data::AttemptWriter>(path.parent_path(), Data::standardErrorLog(),
                                                      path.stem().string());
    // Both a notification centre and a main queue are required; with either one missing the
    // scheduler stays null.
    if (services_.notificationCenter && services_.mainQueue)
        notificationScheduler_ = std::make_shared<Common::NotificationScheduler>(
            notificationModel_, services_.notificationCenter, services_.mainQueue);
    if (services_.reviewPrompt)
        reviewHandler_ = std::make_shared<Common::ReviewHandler>(settings_, services_.reviewPrompt,
                                                                 analytics_);
}

std::shared_ptr<Data::PracticeRecorder>
AppContext::attemptRecorder(const Common::ProblemVariation& variation) const {
    // With no learner identifier to write under there is no recorder, and the caller gets null.
    const auto learner = learner_->idForWriting();
    if (!learner)
        return nullptr;
    // The recorder is handed the sink current at this call, so recorders made after setAttemptSink
    // use the new sink.
    return std::make_shared<Data::AttemptRecorder>(
        attempts_, *learner,
        Data::AttemptRecorder::Variation{variation.key(), variation.subject(),
                                         variation.chapter()});
}

bool AppContext::requestReviewIfNeeded() const {
    // False without a review handler; the handler is asked only when it exists.
    return reviewHandler_ && reviewHandler_->requestReviewIfNeeded();
}

void AppContext::openWriteReview() const {
    if (reviewHandler_)
        reviewHandler_->openWriteReview();
}

const Common::AllSubjectVariations& AppContext::catalog() const {
    return *sharedCatalog();
}

bool AppContext::openCompanionApp() const {
    // False when no callback was supplied.
    return services_.openCompanionApp && services_.openCompanionApp();
}

AppearanceChoice AppContext::appearanceSetting() const {
    // Only the exact lower-case texts match; a missing value or any other text gives system.
    const auto text = settings_->stringValue(Common::SettingsKeys::appearance);
    if (text == "light")
        return AppearanceChoice::light;
    if (text == "dark")
        return AppearanceChoice::dark;
    return AppearanceChoice::system;
}

double AppContext::fontScaleSetting() const {
    const auto stored = settings_->value(Common::SettingsKeys::fontScale);
    // No stored value gives 1.
    if (!stored)
        return 1;
    double scale = 0;
    // A stored integer such as 2 becomes 2.0 and still goes through the range check below.
    if (const auto* integer = std::get_if<std::int64_t>(&*stored)) {
        scale = static_cast<double>(*integer);
    } else if (const auto* text = std::get_if<std::string>(&*stored)) {
        const char* end = text->data() + text->size();
        // The whole text must parse: "1.25" gives 1.25, while "1.25x" or " 1.25" give 1.
        const auto [ptr, ec] = std::from_chars(text->data(), end, scale);
        if (ec != std::errc() || ptr != end)
            return 1;
    } else {
        // Any other stored type gives 1.
        return 1;
    }
    // NaN, infinity and values outside 0.5 to 3 give 1: "0.4" gives 1, "3" gives 3.
    return std::isfinite(scale) && scale >= 0.5 && scale <= 3 ? scale : 1;
}

TrophyTally trophyTally(const Common::LevelCounts& counts) {
    TrophyTally tally;
    for (const auto& [text, count] : counts) {
        // Entries without a level text are skipped.
        if (!text)
            continue;
        // Texts parseLevel rejects become none, which the default case drops along with any other
        // level.
        switch (Common::parseLevel(*text).value_or(Common::Level::none)) {
        case Common::Level::platinum:
            tally.platinum += count;
            break;
        case Common::Level::gold:
            tally.gold += count;
            break;
        case Common::Level::silver:
            tally.silver += count;
            break;
        case Common::Level::bronze:
            tally.bronze += count;
            break;
        default:
            break;
        }
    }
    return tally;
}

std::int64_t trophyScore(const TrophyTally& tally) {
    std::int64_t score = 0;
    // Folds the counts in base 100: 1 platinum, 2 gold, 3 silver and 4 bronze give 1020304; a
    // count above 99 carries into the next level's digits.
    for (std::int64_t count : {tally.platinum, tally.gold, tally.silver, tally.bronze}) {
        // Either overflow returns the largest int64 at once, so the score saturates instead of
        // wrapping.
        if (__builtin_mul_overflow(score, 100, &score) ||
            __builtin_add_overflow(score, count, &score))
            return std::numeric_limits<std::int64_t>::max();
    }
    return score;
}

} // namespace Velquor
