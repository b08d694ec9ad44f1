#include "Velquor/AppContext.h"

#include "Velquor/catalog/Catalog.h"
#include "common/types/Level.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Velquor {

AppContext::AppContext(AppServices services)
    : services_(std::move(services)),
      pinnedSubjects_(
          std::make_shared<Data::DefaultsPinnedSubjectsRepository>(services_.pinnedSubjectsSuite)),
      problemLevels_(std::make_shared<Data::StoreProblemLevelRepository>(services_.objectStore)),
      videoVariations_(
          std::make_shared<Data::StoreVideoVariationRepository>(services_.objectStore)),
      analytics_(std::make_shared<Common::AppAnalytics>(services_.usageLogger)),
      leaderboard_(std::make_shared<Data::LeaderboardRepository>(services_.objectStore)),
      notificationModel_(std::make_shared<Common::NotificationModel>(services_.settings)) {
    if (services_.notificationCenter && services_.mainQueue)
        notificationScheduler_ = std::make_shared<Common::NotificationScheduler>(
            notificationModel_, services_.notificationCenter, services_.mainQueue);
    if (services_.reviewPrompt)
        reviewHandler_ = std::make_shared<Common::ReviewHandler>(services_.settings,
                                                                 services_.reviewPrompt, analytics_);
}

bool AppContext::requestReviewIfNeeded() const {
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
    return services_.openCompanionApp && services_.openCompanionApp();
}

AppearanceChoice AppContext::appearanceSetting() const {
    const auto text = services_.settings->stringValue(Common::SettingsKeys::appearance);
    if (text == "light")
        return AppearanceChoice::light;
    if (text == "dark")
        return AppearanceChoice::dark;
    return AppearanceChoice::system;
}

double AppContext::fontScaleSetting() const {
    const auto stored = services_.settings->value(Common::SettingsKeys::fontScale);
    if (!stored)
        return 1;
    double scale = 0;
    if (const auto* integer = std::get_if<std::int64_t>(&*stored)) {
        scale = static_cast<double>(*integer);
    } else if (const auto* text = std::get_if<std::string>(&*stored)) {
        const char* end = text->data() + text->size();
        const auto [ptr, ec] = std::from_chars(text->data(), end, scale);
        if (ec != std::errc() || ptr != end)
            return 1;
    } else {
        return 1;
    }
    return std::isfinite(scale) && scale >= 0.5 && scale <= 3 ? scale : 1;
}

TrophyTally trophyTally(const Common::LevelCounts& counts) {
    TrophyTally tally;
    for (const auto& [text, count] : counts) {
        if (!text)
            continue;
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
    for (std::int64_t count : {tally.platinum, tally.gold, tally.silver, tally.bronze}) {
        if (__builtin_mul_overflow(score, 100, &score) ||
            __builtin_add_overflow(score, count, &score))
            return std::numeric_limits<std::int64_t>::max();
    }
    return score;
}

} // namespace Velquor
