#pragma once

#include "Platform/Links.h"
#include "common/ReviewHandler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace Velquor {

// Our own prompts in place of the platform's: the rating prompt and the question whether the
// app may show reminders. The services ask here; the window shows the prompt and answers.
class AppPrompts : public QObject, public Common::ReviewPrompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

public:
    explicit AppPrompts(std::shared_ptr<Platform::LinkOpener> links, QObject* parent = nullptr);

    // The rating prompt, when a window of the app is on screen.
    bool requestReview() override;
    void openWriteReviewPage() override;

    // Shows the reminder permission prompt; `answer` gets the learner's choice. A second ask
    // while one is open waits for the same answer.
    void askNotificationAuthorization(std::function<void(bool)> answer);

    Q_INVOKABLE void answerNotificationAuthorization(bool granted);
    // The rating prompt's "Rate" button.
    Q_INVOKABLE void rateNow();

signals:
    void reviewPromptRequested();
    void notificationAuthorizationRequested();

private:
    std::shared_ptr<Platform::LinkOpener> links_;
    std::vector<std::function<void(bool)>> pendingAnswers_;
};

} // namespace Velquor
