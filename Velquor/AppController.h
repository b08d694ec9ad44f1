#pragma once

#include "Platform/Links.h"
#include "Platform/Mail.h"
#include "ProblemView/ProblemViewController.h"
#include "TessaryKit/InfoController.h"
#include "TessaryKit/LeaderboardController.h"
#include "TessaryKit/VideoLessonController.h"
#include "Velquor/AppContext.h"
#include "Velquor/AppPrompts.h"
#include "Velquor/ClassViewController.h"
#include "Velquor/LearnersController.h"
#include "Velquor/ReportController.h"
#include "Velquor/SubjectsModel.h"
#include "Velquor/VariationsModel.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;

namespace Velquor {

// The desktop's side of the screens' actions. Members left empty get the real ones: links and
// the mail program through the desktop, the system clipboard.
struct AppPlatform {
    std::shared_ptr<Platform::LinkOpener> links;
    std::shared_ptr<Platform::MailComposer> mail;
    std::function<void(const QString&)> copyToClipboard;
    std::function<bool(const QUrl&)> openUrl;
    // The prompts the services ask through (the same object as the context's review prompt).
    std::shared_ptr<AppPrompts> prompts;
    // Where the video lesson's player page comes from; tests use local files.
    QUrl playerBaseUrl;
    QUrl playerApiUrl;
    // Offer the leaderboard sign-in when the subjects screen first loads.
    bool offerSignIn = true;
    // Said under the reminder switch when reminders reach a closed app only in part.
    QString closedAppReminderNote;
    // Practice: the same problems every time when set; the wrong answer's impact (none on a
    // desktop); the run's timers (the event loop's unless a test brings its clock).
    std::optional<std::uint64_t> problemSeed;
    std::shared_ptr<Common::ImpactFeedback> impact;
    std::shared_ptr<ProblemView::Scheduler> practiceScheduler;
    // The report's "now" (the system clock unless a test brings its own) and where its PDF
    // summary goes (the Documents folder unless set).
    std::function<Data::LocalTime()> clock;
    QString documentsFolder;
};

// What the QML screens reach: the subjects model, a variations model per pushed screen, the
// information screen's and a video lesson's controllers, the leaderboard, our prompts and the
// screen to open on.
class AppController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    Q_PROPERTY(Velquor::SubjectsModel* subjects READ subjects CONSTANT)
    // "subjects", "variations", "info", "leaderboard", "video", "practice", "report", "class" or
    // "learners".
    Q_PROPERTY(QString initialScreen READ initialScreen CONSTANT)
    Q_PROPERTY(QString initialSubject READ initialSubject CONSTANT)
    Q_PROPERTY(QString initialChapter READ initialChapter CONSTANT)
    Q_PROPERTY(QString initialVideoKey READ initialVideoKey CONSTANT)
    Q_PROPERTY(QString initialPracticeKey READ initialPracticeKey CONSTANT)
    Q_PROPERTY(TessaryKit::LeaderboardController* leaderboard READ leaderboard CONSTANT)
    Q_PROPERTY(Velquor::AppPrompts* prompts READ prompts CONSTANT)
    Q_PROPERTY(Velquor::LearnersController* learners READ learners CONSTANT)
    Q_PROPERTY(bool offerSignIn READ offerSignIn CONSTANT)
    // Said once, when a damaged store was put aside and a fresh one started; empty otherwise.
    Q_PROPERTY(QString storeNotice READ storeNotice NOTIFY storeNoticeChanged)

public:
    AppController(std::shared_ptr<AppContext> context, Route initialRoute = {},
                  AppPlatform platform = {}, QObject* parent = nullptr);

    SubjectsModel* subjects() const { return subjects_; }
    QString initialScreen() const;
    QString initialSubject() const { return QString::fromStdString(initialRoute_.subject); }
    QString initialChapter() const { return QString::fromStdString(initialRoute_.chapter); }
    QString initialVideoKey() const { return QString::fromStdString(initialRoute_.variationKey); }
    QString initialPracticeKey() const { return initialVideoKey(); }
    TessaryKit::LeaderboardController* leaderboard() const { return leaderboard_; }
    AppPrompts* prompts() const { return platform_.prompts.get(); }
    LearnersController* learners() const { return learners_; }
    bool offerSignIn() const { return platform_.offerSignIn; }

    // A model for one variations screen, owned by the caller (the screen's JavaScript side).
    Q_INVOKABLE Velquor::VariationsModel* variationsModel(const QString& subject,
                                                          const QString& chapter);
    // The information screen's controller, owned by the caller.
    Q_INVOKABLE TessaryKit::InfoController* infoController();
    // A video lesson's controller, owned by the caller; null when the key names no video
    // lesson. Logs "open_video_variation".
    Q_INVOKABLE TessaryKit::VideoLessonController* videoLesson(const QString& key);
    // A practice screen's controller for the problem variation with the key, owned by the
    // caller; null when the key names none.
    Q_INVOKABLE ProblemView::ProblemViewController* practiceController(const QString& key);
    // One learner's report (0: the current learner), owned by the caller; null when the learner
    // is not there.
    Q_INVOKABLE Velquor::ReportController* reportController(qint64 learnerId);
    // The class view over every learner, owned by the caller.
    Q_INVOKABLE Velquor::ClassViewController* classViewController();
    // The colour index of the variation's subject, for the practice screen's background.
    Q_INVOKABLE int subjectPaletteIndex(const QString& key) const;
    // The subjects screen's video-channel button: logs "open_youtube_channel_main".
    Q_INVOKABLE void openVideoChannel();

    QString storeNotice() const { return storeNotice_; }
    Q_INVOKABLE void dismissStoreNotice();

    const std::shared_ptr<AppContext>& context() const { return context_; }
    const AppPlatform& platform() const { return platform_; }

signals:
    void storeNoticeChanged();

private:
    std::shared_ptr<AppContext> context_;
    Route initialRoute_;
    AppPlatform platform_;
    SubjectsModel* subjects_;
    TessaryKit::LocalLeaderboardController* leaderboard_;
    LearnersController* learners_;
    QString storeNotice_;
};

// Our QML modules keep their qmldir files at qrc:/<Module>/, which Qt 6.4 does not search by
// itself.
void addModuleImportPath(QQmlEngine& engine);

} // namespace Velquor
