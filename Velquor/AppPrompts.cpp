/*
 * Routes the rating prompt and the reminder permission question to the window through signals, and
 * takes the answers back through the invokable methods. Permission callbacks queue in
 * pendingAnswers_ until answerNotificationAuthorization settles them all at once.
 */
#include "Velquor/AppPrompts.h"

#include <QGuiApplication>
#include <QWindow>

namespace Velquor {

AppPrompts::AppPrompts(std::shared_ptr<Platform::LinkOpener> links, QObject* parent)
    : QObject(parent), links_(std::move(links)) {}

// Returns false without emitting when no top-level window is both visible and exposed, so the
// caller knows no prompt was shown.
bool AppPrompts::requestReview() {
    const auto windows = QGuiApplication::topLevelWindows();
    const bool onScreen = std::any_of(windows.begin(), windows.end(), [](QWindow* window) {
        return window->isVisible() && window->isExposed();
    });
    if (!onScreen)
        return false;
    emit reviewPromptRequested();
    return true;
}

void AppPrompts::openWriteReviewPage() {
    if (links_)
        links_->open(Platform::Link::writeReview);
}

void AppPrompts::rateNow() {
    openWriteReviewPage();
}

void AppPrompts::askNotificationAuthorization(std::function<void(bool)> answer) {
    pendingAnswers_.push_back(std::move(answer));
    if (pendingAnswers_.size() == 1)
        emit notificationAuthorizationRequested();
}

void AppPrompts::answerNotificationAuthorization(bool granted) {
    // Moving the queue out first means an answer callback that asks again lands in an empty queue
    // and raises a fresh prompt.
    auto answers = std::move(pendingAnswers_);
    pendingAnswers_.clear();
    for (auto& answer : answers)
        answer(granted);
}

} // namespace Velquor
