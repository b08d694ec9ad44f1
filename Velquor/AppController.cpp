/*
 * Fills each platform service the caller left empty with a desktop default, then builds the
 * long-lived leaderboard and learners controllers and ties learner changes to the subjects model.
 * QML then asks it for short-lived controllers: variations, info, video lesson, practice, report
 * and class view. Each is built fresh from the shared context on every call and handed to the QML
 * engine to own. The start route becomes a screen name that QML reads once. The damaged-store
 * notice stays set until it is dismissed.
 */
#include "Velquor/AppController.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QStandardPaths>

namespace Velquor {

namespace {

// The subject's position in the catalog: its colour on the lesson screen.
int paletteIndexOf(const Common::AllSubjectVariations& catalog, const std::string& subject) {
    // The names are fetched anew on each call. A subject that is not in the list gets 0, the same
    // index as the first subject. Example: with names {"A", "B", "C"}, subject "C" gives 2.
    const auto names = catalog.subjectNames();
    const auto it = std::find(names.begin(), names.end(), subject);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

} // namespace

AppController::AppController(std::shared_ptr<AppContext> context, Route initialRoute,
                             AppPlatform platform, QObject* parent)
    : QObject(parent), context_(std::move(context)), initialRoute_(std::move(initialRoute)),
      platform_(std::move(platform)), subjects_(new SubjectsModel(context_, this)) {
    // Every empty member is filled here, before any method reads it, so later code can dereference
    // links, mail, impact and prompts without checking them.
    if (!platform_.links)
        platform_.links = std::make_shared<Platform::LinkOpener>(context_->sharedSettings());
    if (!platform_.mail)
        platform_.mail = std::make_shared<Platform::DesktopMailComposer>();
    if (!platform_.copyToClipboard)
        platform_.copyToClipboard = [](const QString& text) {
            if (auto* clipboard = QGuiApplication::clipboard())
                clipboard->setText(text);
        };
    if (!platform_.openUrl)
        platform_.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // This is made after links, so it receives the final link opener, whether the caller passed
    // one in or it was made just above.
    if (!platform_.prompts)
        platform_.prompts = std::make_shared<AppPrompts>(platform_.links);
    if (!platform_.impact)
        platform_.impact = std::make_shared<Common::NoImpactFeedback>();
    leaderboard_ = new TessaryKit::LocalLeaderboardController(
        context_->leaderboard(), context_->sharedSettings(), context_->sharedAnalytics(), {},
        this);
    learners_ = new LearnersController(context_->objectStore(), context_->currentLearner(),
                                       context_->leaderboard(), context_->deviceSettings(),
                                       nullptr, this);
    // From here on, the subjects model hears of every change of the current learner.
    connect(learners_, &LearnersController::currentChanged, subjects_,
            &SubjectsModel::learnerChanged);
    // The subjects model has read the levels, so the store has been opened by now.
    if (context_->damagedStoreKeptAs()) {
        // This is set only during construction, before anything can be bound to the property, so
        // no change signal is emitted here.
        storeNotice_ = tr("Your trophies could not be read, so Quennet has started a fresh "
                          "record. The old file was kept in case it can be rescued.");
    }
}

QString AppController::initialScreen() const {
    // A browse route breaks out of the switch and is settled below. Example: Route{"Fraction",
    // "Simplify"} gives "variations", while the default Route{} gives "subjects".
    switch (initialRoute_.screen) {
    case RouteScreen::info:
        return QStringLiteral("info");
    case RouteScreen::leaderboard:
        return QStringLiteral("leaderboard");
    case RouteScreen::video:
        return QStringLiteral("video");
    case RouteScreen::practice:
        return QStringLiteral("practice");
    case RouteScreen::report:
        return QStringLiteral("report");
    case RouteScreen::classView:
        return QStringLiteral("class");
    case RouteScreen::learners:
        return QStringLiteral("learners");
    case RouteScreen::browse:
        break;
    }
    return initialRoute_.isVariations() ? QStringLiteral("variations") : QStringLiteral("subjects");
}

void AppController::dismissStoreNotice() {
    // Returning early means no signal is emitted when nothing changed, so a second dismiss emits
    // nothing.
    if (storeNotice_.isEmpty())
        return;
    storeNotice_.clear();
    emit storeNoticeChanged();
}

VariationsModel* AppController::variationsModel(const QString& subject, const QString& chapter) {
    // This is a new model per call. With JavaScript ownership, the QML engine's garbage collector
    // deletes it once nothing references it.
    auto* model = new VariationsModel(context_, subject.toStdString(), chapter.toStdString());
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

TessaryKit::InfoController* AppController::infoController() {
    TessaryKit::InfoServices services;
    services.analytics = context_->sharedAnalytics();
    services.notificationModel = context_->notificationModel();
    services.notificationScheduler = context_->notificationScheduler();
    services.reviewHandler = context_->reviewHandler();
    services.links = platform_.links;
    services.mail = platform_.mail;
    services.copyToClipboard = platform_.copyToClipboard;
    services.deviceText = Platform::deviceDescription();
    services.version = QCoreApplication::applicationVersion();
    services.reminderNote = platform_.closedAppReminderNote;
    auto* controller = new TessaryKit::InfoController(std::move(services));
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

TessaryKit::VideoLessonController* AppController::videoLesson(const QString& key) {
    // An unknown key, or a key naming a non-video variation, yields null, and nothing is logged or
    // built.
    const auto* variation = context_->catalog().variation(key.toStdString());
    const auto* lesson = variation ? std::get_if<Common::VideoVariation>(variation) : nullptr;
    if (!lesson)
        return nullptr;
    TessaryKit::VideoLessonController::Services services;
    services.videoVariations = context_->sharedVideoVariations();
    services.analytics = context_->sharedAnalytics();
    services.openUrl = platform_.openUrl;
    // links is known to be non-null because the constructor filled it.
    services.watchPage = platform_.links->url(Platform::Link::videoWatchPage);
    services.channelPage = platform_.links->url(Platform::Link::videoChannel);
    // A default-constructed QUrl is invalid, so the services keep their own player URLs unless the
    // platform set valid ones.
    if (platform_.playerBaseUrl.isValid())
        services.playerBaseUrl = platform_.playerBaseUrl;
    if (platform_.playerApiUrl.isValid())
        services.playerApiUrl = platform_.playerApiUrl;
    auto* controller = new TessaryKit::VideoLessonController(
        *lesson, paletteIndexOf(context_->catalog(), lesson->subject()), std::move(services));
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

ProblemView::ProblemViewController* AppController::practiceController(const QString& key) {
    const auto* variation = context_->catalog().variation(key.toStdString());
    const auto* problems = variation ? std::get_if<Common::ProblemVariation>(variation) : nullptr;
    if (!problems)
        return nullptr;
    ProblemView::PracticeServices services;
    // The catalog lives as long as the context; the controller keeps both.
    services.levels = std::shared_ptr<Data::ProblemLevelRepository>(context_,
                                                                    &context_->problemLevels());
    services.analytics = context_->sharedAnalytics();
    // The callback holds only a weak reference, so it does not keep the context alive. Once the
    // context is gone, the callback does nothing.
    services.requestReview = [context = std::weak_ptr<AppContext>(context_)] {
        if (auto c = context.lock())
            c->requestReviewIfNeeded();
    };
    services.impact = platform_.impact;
    services.scheduler = platform_.practiceScheduler;
    services.seed = platform_.problemSeed;
    services.recorder = context_->attemptRecorder(*problems);
    auto* controller = new ProblemView::ProblemViewController(
        std::shared_ptr<const Common::ProblemVariation>(context_, problems), std::move(services));
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

ReportController* AppController::reportController(qint64 learnerId) {
    // Any positive id is used as given. Zero or a negative id falls back to the current learner,
    // and having no current learner returns null.
    const auto id = learnerId > 0 ? std::optional<Data::LearnerId>(learnerId)
                                  : context_->currentLearner()->id();
    if (!id)
        return nullptr;
    const Data::LocalTime now = platform_.clock ? platform_.clock() : Data::systemNow();
    auto report = Data::Report(context_->objectStore()).learnerReport(*id, now);
    // An id that names no learner reaches here and returns null.
    if (!report)
        return nullptr;
    // An unnamed learner is called by their place among the learners, as the chooser does.
    const auto all = Data::LearnerRepository(context_->objectStore()).all();
    const auto place = std::find_if(all.begin(), all.end(),
                                    [&](const Data::Learner& l) { return l.id == *id; });
    // The position is 1-based, and a learner not found counts as 1. Example: the third learner in
    // all() is named by position 3.
    const int position = place == all.end() ? 1 : static_cast<int>(place - all.begin()) + 1;
    // The learner is copied before the report is moved into reportFigures, which would otherwise
    // leave it unusable.
    const Data::Learner learner = report->learner;
    ReportFigures figures = reportFigures(std::move(*report), now, context_->catalog());
    figures.learnerName = shownLearnerName(learner, position);
    // The system Documents folder is used only when the platform left documentsFolder empty.
    const QString folder =
        platform_.documentsFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : platform_.documentsFolder;
    auto* controller = new ReportController(std::move(figures), folder, platform_.openUrl);
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

ClassViewController* AppController::classViewController() {
    auto* controller =
        new ClassViewController(Data::Report(context_->objectStore()).classView());
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

int AppController::subjectPaletteIndex(const QString& key) const {
    // An unknown key gives 0. std::visit calls subject() on whichever alternative the variation
    // holds.
    const auto* variation = context_->catalog().variation(key.toStdString());
    if (!variation)
        return 0;
    return paletteIndexOf(context_->catalog(),
                          std::visit([](const auto& v) { return v.subject(); }, *variation));
}

void AppController::openVideoChannel() {
    // The event is logged before the link is opened.
    context_->analytics().openVideoChannel(Common::VideoChannelSource::subjectsScreen);
    platform_.links->open(Platform::Link::videoChannel);
}

void addModuleImportPath(QQmlEngine& engine) {
    // This adds the qrc root to the engine's QML import search path.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace Velquor
