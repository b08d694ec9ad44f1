#pragma once

#include "common/AppAnalytics.h"
#include "common/types/KeyValueStore.h"

#include <memory>

namespace Common {

// The platform's rating prompt and store page.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    // Asks the platform to show its rating prompt in the foreground-active window; false (and
    // nothing asked) when no such window exists. The platform may still not show it.
    virtual bool requestReview() = 0;
    // Opens the app's write-review page in the store.
    virtual void openWriteReviewPage() = 0;
};

inline constexpr std::int64_t reviewRequestThresholds[] = {3, 10, 20};

// Asks for a rating after the 3rd, 10th and 20th platinum trophy, and never again.
class ReviewHandler {
public:
    ReviewHandler(std::shared_ptr<KeyValueStore> settings, std::shared_ptr<ReviewPrompt> prompt,
                  std::shared_ptr<AppAnalytics> analytics);

    void openWriteReview();
    // Call after each platinum trophy: advances the stored counter and, when it reaches a
    // threshold, requests the prompt and logs "review_request". True when requested.
    bool requestReviewIfNeeded();

private:
    std::shared_ptr<KeyValueStore> settings_;
    std::shared_ptr<ReviewPrompt> prompt_;
    std::shared_ptr<AppAnalytics> analytics_;
};

} // namespace Common
