/*
 * Counts platinum trophies in the settings store and asks the platform for a rating prompt when
 * the count lands exactly on a threshold. The counter is stored before the threshold check, so a
 * missed chance (no foreground window) is not retried; the next ask waits for the next threshold.
 */
#include "common/ReviewHandler.h"

#include "common/types/SettingsKeys.h"

#include <algorithm>
#include <iterator>

namespace Common {

ReviewHandler::ReviewHandler(std::shared_ptr<KeyValueStore> settings,
                             std::shared_ptr<ReviewPrompt> prompt,
                             std::shared_ptr<AppAnalytics> analytics)
    : settings_(std::move(settings)), prompt_(std::move(prompt)), analytics_(std::move(analytics)) {
}

void ReviewHandler::openWriteReview() {
    prompt_->openWriteReviewPage();
}

bool ReviewHandler::requestReviewIfNeeded() {
    std::int64_t count = settings_->integerValue(SettingsKeys::requestReviewCount)
                             .value_or(SettingsKeys::defaultRequestReviewCount);
    // A counter already at the top stays there; it is far past every threshold.
    if (__builtin_add_overflow(count, 1, &count))
        return false;
    settings_->setValue(SettingsKeys::requestReviewCount, count);
    if (std::find(std::begin(reviewRequestThresholds), std::end(reviewRequestThresholds), count) ==
        std::end(reviewRequestThresholds))
        return false;
    // Analytics records only prompts the platform accepted.
    if (!prompt_->requestReview())
        return false;
    analytics_->reviewRequest();
    return true;
}

} // namespace Common
