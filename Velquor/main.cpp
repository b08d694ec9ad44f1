// quennet: the application. Start-up reads the command line, starts the usage-event logger
// once, wires the services and shows the subjects screen inside the navigation stack.

#include "AnimView/EngineBackends.h"
#include "Platform/AppPaths.h"
#include "Platform/QtText.h"
#include "Platform/Links.h"
#include "Platform/MainQueue.h"
#include "Platform/NotificationCenter.h"
#include "Platform/ReminderWakeUps.h"
#include "Platform/SettingsStore.h"
#include "Platform/UsageLogger.h"
#include "Speech/ReadAloudService.h"
#include "Velquor/AppContext.h"
#include "Velquor/AppController.h"
#include "Velquor/AppOptions.h"
#include "Velquor/AppPrompts.h"
#include "Velquor/AppearanceController.h"
#include "Velquor/catalog/Catalog.h"
#include "common/types/SettingsKeys.h"
#include "ui-kit/Theme.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(AnimViewPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

namespace {

constexpr int defaultWidth = 390;
constexpr int defaultHeight = 844;

int optionsError(const std::string& message) {
    std::fprintf(stderr, "quennet: %s\n", message.c_str());
    return 2;
}

// Milliseconds since the process started: its start time in /proc/self/stat (clock ticks since
// boot) against the boot-time clock.
long long millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold blanks; the fields after it start behind the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Field 3 (state) is the first here; the start time is field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks))
        return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return static_cast<long long>(nowMs - startTicks * 1000.0 / ticksPerSecond);
}

long long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    }
    return -1;
}

void setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Quennet"));
    QCoreApplication::setOrganizationName(QStringLiteral("ostrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENNET_VERSION));
}

std::optional<Platform::AppPaths> locate(const Velquor::AppOptions& options) {
    return options.dataDir ? Platform::AppPaths::at(QString::fromStdString(*options.dataDir))
                           : Platform::AppPaths::standard();
}

// `quennet --remind`, run by the reminder's timer: today's reminder if it is due and nobody
// showed it today, then exit, without a window or the rest of the app.
int remind(int argc, char* argv[], const Velquor::AppOptions& options) {
    QCoreApplication app(argc, argv);
    setIdentity();
    const auto paths = locate(options);
    if (!paths) {
        std::fprintf(stderr, "quennet: Unable to resolve document directory\n");
        return 1;
    }
    auto presenter = std::make_shared<Platform::FreedesktopNotificationPresenter>();
    Platform::DesktopNotificationCenter center(
        std::make_shared<Platform::SettingsStore>(paths->settingsFile()),
        std::make_shared<Platform::TimerReminderScheduler>(), presenter);
    center.setDayClaim(Platform::settingsFileDayClaim(paths->settingsFile()));
    if (!center.deliverIfDue())
        return 0;
    // The call is asynchronous: stay until the notification service answered.
    int code = 0;
    QObject::connect(presenter.get(), &Platform::FreedesktopNotificationPresenter::showFinished,
                     &app, [&code](uint, const QString& error) {
                         code = error.isEmpty() ? 0 : 1;
                         QCoreApplication::exit();
                     });
    QTimer::singleShot(30000, &app, [&code] {
        std::fprintf(stderr, "quennet: the notification service did not answer\n");
        code = 1;
        QCoreApplication::exit();
    });
    QCoreApplication::exec();
    return code;
}

bool hasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = Velquor::parseAppOptions(args);
    if (const auto* error = std::get_if<Velquor::OptionsError>(&parsed))
        return optionsError(error->message);
    const auto& options = std::get<Velquor::AppOptions>(parsed);
    if (options.help) {
        std::fputs(Velquor::appUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::puts("quennet " QUENNET_VERSION);
        return 0;
    }
    if (options.remind)
        return remind(argc, argv, options);
    // Checked before anything is touched; the catalog is needed by the first screen anyway.
    if (const auto error = Velquor::routeError(options.route, *Velquor::sharedCatalog()))
        return optionsError(*error);
    if (options.offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!hasDisplay()) {
        std::fprintf(stderr, "quennet: no display (DISPLAY or WAYLAND_DISPLAY); run with "
                             "--offscreen --screenshot FILE.png, or under xvfb-run\n");
        return 1;
    }

    // The lesson player's web engine shares OpenGL contexts with the window; this must be set
    // before the application exists, though the engine itself loads only when a lesson opens.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    setIdentity();
    // Wayland's app id, which finds the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quennet.Quennet"));
    AnimView::installEngineBackends();

    // The engine reads the screens' QML (imports, plugins, compiled units) on its loader
    // thread; started now, that runs while the services are wired and the fonts are read below.
    const QUrl mainScreen(QStringLiteral("qrc:/Velquor/Main.qml"));
    auto engine = std::make_unique<QQmlApplicationEngine>();
    Velquor::addModuleImportPath(*engine);
    new QQmlComponent(engine.get(), mainScreen, QQmlComponent::Asynchronous, engine.get());

    const auto located = locate(options);
    if (!located) {
        std::fprintf(stderr, "quennet: Unable to resolve document directory\n");
        return 1;
    }
    const Platform::AppPaths& paths = *located;
    if (!paths.ensureExists()) {
        std::fprintf(stderr, "quennet: cannot make the data folder %s\n",
                     qPrintable(paths.dataDir));
        return 1;
    }

    // The one piece of launch work: the usage-event logger and its crash reporter.
    auto logger = std::make_shared<Platform::JsonLinesUsageLogger>(paths.eventLogFile(),
                                                                   paths.crashLogFile());
    logger->start();

    auto settings = std::make_shared<Platform::SettingsStore>(paths.settingsFile());
    auto links = std::make_shared<Platform::LinkOpener>(settings);
    auto prompts = std::make_shared<Velquor::AppPrompts>(links);
    // The daily reminder: the pending request lives in the settings and is delivered through
    // the desktop's notification service while the app runs.
    auto notificationCenter = std::make_shared<Platform::DesktopNotificationCenter>(
        settings, std::make_shared<Platform::TimerReminderScheduler>(),
        std::make_shared<Platform::FreedesktopNotificationPresenter>(),
        [weakPrompts = std::weak_ptr<Velquor::AppPrompts>(prompts)](auto answer) {
            if (auto prompts = weakPrompts.lock())
                prompts->askNotificationAuthorization(std::move(answer));
            else
                answer(false);
        });
    // Only one of the app and the reminder's timer shows a day's reminder.
    notificationCenter->setDayClaim(Platform::settingsFileDayClaim(paths.settingsFile()));
    // While the app is closed, a timer of the session (or, without one, the login) runs
    // `quennet --remind` with the same data folder.
    QStringList remindCommand{QCoreApplication::applicationFilePath(), QStringLiteral("--remind")};
    if (options.dataDir)
        remindCommand << QStringLiteral("--data-dir") << paths.dataDir;
    std::shared_ptr<Platform::ReminderWakeUps> wakeUps(
        Platform::ReminderWakeUps::forSession(remindCommand));
    QObject::connect(wakeUps.get(), &Platform::ReminderWakeUps::failed, [](const QString& message) {
        std::fprintf(stderr, "quennet: reminder: %s\n", qPrintable(message));
    });
    notificationCenter->setClosedAppWakeUps(wakeUps);
    auto context = std::make_shared<Velquor::AppContext>(Velquor::AppServices{
        settings,
        std::make_shared<Platform::SettingsStore>(
            paths.settingsFile(),
            Platform::toQString(Common::SettingsKeys::pinnedSubjectsSuite)),
        std::make_shared<Data::ObjectStore>(paths.dataDir.toStdString()),
        logger,
        [links] { return links->open(Platform::Link::companionApp); },
        notificationCenter,
        std::make_shared<Platform::EventLoopMainQueue>(&app),
        prompts,
    });

    // Reading aloud: its settings now, the speech engine only when a screen first needs it.
    Speech::ReadAloudService::Configuration reading;
    reading.settings = settings;
    reading.live = !options.screenshot && !options.exitAfterFirstFrame;
    Speech::ReadAloudService::configure(std::move(reading));

    auto* theme = UiKit::Theme::instance();
    theme->setFontScale(context->fontScaleSetting());
    Velquor::AppearanceController appearance(
        theme, options.appearance.value_or(context->appearanceSetting()));

    Velquor::AppPlatform platform;
    platform.links = links;
    platform.prompts = prompts;
    if (wakeUps->kind() == Platform::WakeUpKind::autostart)
        platform.closedAppReminderNote =
            QStringLiteral("While Quennet is closed, the reminder is checked when you log in.");
    // A picture of a screen shows that screen, not the one-time sign-in offer.
    platform.offerSignIn = !options.screenshot && !options.exitAfterFirstFrame;
    platform.problemSeed = options.seed;
    Velquor::AppController controller(context, options.route, std::move(platform));
    // The screens go before the services and the controller they show.
    const auto screensFirst = qScopeGuard([&engine] { engine.reset(); });

    // The system's font list and the interface font, which the first text needs anyway, read
    // while the loader thread is busy with the QML.
    QFontDatabase::families();
    QFontMetricsF(QGuiApplication::font()).height();

    const Velquor::WindowSize size =
        options.size.value_or(Velquor::WindowSize{defaultWidth, defaultHeight});
    engine->setInitialProperties({
        {QStringLiteral("app"), QVariant::fromValue(&controller)},
        {QStringLiteral("width"), size.width},
        {QStringLiteral("height"), size.height},
    });
    engine->load(mainScreen);
    auto* window = engine->rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "quennet: the main screen could not be loaded\n");
        return 1;
    }

    int exitCode = 0;
    bool firstFrame = true;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            if (!firstFrame)
                return;
            firstFrame = false;
            // After the first frame, so start-up does not wait for the session bus: today's
            // reminder if the app starts after its time, and the wake-up for the next.
            notificationCenter->start();
            if (options.reportStartup) {
                std::printf("first-frame-ms: %lld\npeak-rss-kib: %lld\n",
                            millisecondsSinceProcessStart(), peakResidentKiB());
                std::fflush(stdout);
            }
            if (options.screenshot) {
                const QImage image = window->grabWindow();
                if (image.isNull() ||
                    !image.save(QString::fromStdString(*options.screenshot), "PNG")) {
                    std::fprintf(stderr, "quennet: cannot write the screenshot %s\n",
                                 options.screenshot->c_str());
                    exitCode = 1;
                }
            }
            if (options.screenshot || options.exitAfterFirstFrame)
                QMetaObject::invokeMethod(
                    &app, [] { QGuiApplication::exit(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);

    const int code = QGuiApplication::exec();
    return exitCode ? exitCode : code;
}
