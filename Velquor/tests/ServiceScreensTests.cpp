// The screens around practice, offscreen: the subjects screen's bar buttons, the information
// screen (leaderboard row, links, mail, reminder switch and time picker), our leaderboard, the
// rating prompt and the video lesson screen with its player driven by a local page. Screenshots
// of each in both appearances go to the build folder.

#include "Data/Learners.h"
#include "Platform/MainQueue.h"
#include "Platform/NotificationCenter.h"
#include "ScreenSupport.h"
#include "ui-kit/Theme.h"

#include <QQuickWindow>
#include <QUrlQuery>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Each test slot builds an App: a temporary installation with a recorded desktop side, a
// notification centre over a frozen clock and a silent presenter, and the app's prompts. The slot
// opens a Screen on a route and drives it with clicks, property writes and QTRY waits. Checks read
// the usage events in the installation's logger, the links the recording desktop opened, copied or
// mailed, and the context's models. The helpers in the anonymous namespace find items by object
// name and wait for the navigation stack to settle. The three plugins are imported statically so
// their QML types resolve in this executable.
Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)

using namespace Velquor;
using namespace VelquorTest;

namespace {

// Time for the reminder stands still; nothing here waits for a reminder to fire.
struct StillScheduler final : Platform::ReminderScheduler {
    // The clock is fixed, so the reminder time and event parameters come out the same on every
    // run.
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 14), QTime(9, 0)); }
    // Nothing is ever scheduled to fire. Reminder tests check the centre's pending request instead
    // of waiting for a wake-up.
    void wakeAt(const QDateTime&, std::function<void()>) override {}
    void cancel() override {}
};

// Drops every notification, so showing or withdrawing reminders has no visible effect on the test
// machine.
struct SilentPresenter final : Platform::NotificationPresenter {
    void show(const Common::NotificationContent&) override {}
    void withdrawAll() override {}
};

// An installation with the desktop's reminder centre and our prompts, screens over it, and the
// desktop's side recorded.
struct App {
    // Members are initialised in declaration order, and that order matters here. settings needs
    // installation's folder, and platform needs both desktop and settings.
    Installation installation;
    std::shared_ptr<DesktopRecord> desktop = std::make_shared<DesktopRecord>();
    // This is the same settings file the context reads, so a value written here is seen by the app
    // at once. The "Join us" test relies on this.
    std::shared_ptr<Platform::SettingsStore> settings =
        std::make_shared<Platform::SettingsStore>(installation.settingsFile());
    // The desktop recorder sits under the platform, so every open, copy and mail lands in desktop
    // for the checks.
    AppPlatform platform = recordingPlatform(desktop, settings);
    // Kept here so tests can read the pending reminder request the app has scheduled.
    std::shared_ptr<Platform::DesktopNotificationCenter> center;
    // Rebuilt by a test to simulate the next launch. open always uses the current value.
    std::shared_ptr<AppContext> context;

    App() {
        // The prompts must exist before the centre, because the centre's permission callback
        // captures this shared pointer by value.
        platform.prompts = std::make_shared<AppPrompts>(platform.links);
        center = std::make_shared<Platform::DesktopNotificationCenter>(
            settings, std::make_shared<StillScheduler>(), std::make_shared<SilentPresenter>(),
            [prompts = platform.prompts](auto answer) {
                // The centre asks for permission through the app's own prompt, so accepting it on
                // screen grants the authorisation.
                prompts->askNotificationAuthorization(std::move(answer));
            });
        // Installation hands these to the next context() only. They must be set before the call on
        // the last line of the constructor.
        installation.notificationCenter = center;
        installation.mainQueue = std::make_shared<Platform::EventLoopMainQueue>(qApp);
        installation.reviewPrompt = platform.prompts;
        context = installation.context();
    }

    // The default size is a phone in portrait. A null return means the screen was not shown, so
    // every test checks the result with QVERIFY before using it.
    std::unique_ptr<Screen> open(Route route, int width = 390, int height = 844) {
        auto screen = std::make_unique<Screen>(context, std::move(route), width, height, platform);
        return screen->shown() ? std::move(screen) : nullptr;
    }

    // Names come in logging order, so an index taken before a click finds the first event that
    // click logged.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& event : installation.logger->events)
            names.push_back(event.name);
        return names;
    }
    // Searches from the end, so it returns the most recent event with that name. The pointer
    // points into the logger's vector and is valid only until another event is recorded, since
    // push_back may reallocate.
    const RecordingLogger::Event* lastEvent(const std::string& name) const {
        const auto& events = installation.logger->events;
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == name)
                return &*it;
        }
        return nullptr;
    }
};

// Builds the URL from data() and size(), so the address needs no terminating null. The expected
// URL comes from the same source the app uses by default.
QUrl link(Platform::Link which) {
    return QUrl(QString::fromUtf8(Platform::defaultLinkAddress(which).data(),
                                  Platform::defaultLinkAddress(which).size()));
}

// QList::value(0) gives the first match, or null when nothing matches. Checks therefore fail
// instead of crashing.
QQuickItem* visibleItem(Screen& screen, const QString& name) {
    return screen.items(name).value(0);
}

// The top screen of the navigation stack once its push has settled.
bool showsScreen(Screen& screen, const QString& name) {
    // The stack may be missing while the screen is still being built. In that case the answer is
    // false, and QTRY keeps polling.
    auto* stack = child(screen.contentItem(), "navigationStack");
    auto* current = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    // A push is settled only when the stack is no longer busy. Checking the top item alone could
    // pass in the middle of a transition.
    return current && current->objectName() == name && !stack->property("busy").toBool();
}

// Reads the controller that the info screen exposes as its "info" property. It is null when that
// screen is not present.
TessaryKit::InfoController* infoOf(Screen& screen) {
    auto* info = child(screen.contentItem(), "infoScreen");
    return info ? info->property("info").value<TessaryKit::InfoController*>() : nullptr;
}

// Returns -1 when the row has no label, so a comparison with 0.5 or 1.0 fails instead of
// dereferencing null.
qreal rowTextOpacity(QQuickItem* row) {
    auto* label = child(row, "rowText");
    return label ? label->opacity() : -1;
}

} // namespace

// Each slot builds its own App, so installations, settings and event logs never carry over between
// slots. Only the theme singleton is shared.
class ServiceScreensTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every slot. Several slots switch to dark and leave it on, for
    // example the rating prompt test.
    void init() {
        UiKit::Theme::instance()->setDark(false);
        UiKit::Theme::instance()->setFontScale(1);
    }

    // Checks the subjects bar layout, its sign-in gating and where each of its buttons leads.
    void subjectsBarHasChannelLeaderboardAndInformation() {
        App app;
        // The gold level is recorded before the screen opens, so signing in later has a trophy
        // score to submit.
        app.context->problemLevels().setLevel("Fraction.Simplify.up to 20", "gold");
        auto screen = app.open({});
        QVERIFY(screen);
        auto* channel = visibleItem(*screen, "videoChannelButton");
        auto* board = visibleItem(*screen, "leaderboardButton");
        auto* info = visibleItem(*screen, "infoButton");
        QVERIFY(channel && board && info);
        QVERIFY(channel->x() < board->x());
        // Mapped to scene coordinates because the button's own x is relative to its parent bar.
        QVERIFY(info->mapToScene({}).x() > screen->window->width() / 2);
        QCOMPARE(accessibleName(board), QStringLiteral("Leaderboard"));
        screen->save("subjects-bar-light");

        // Not signed in: the leaderboard button is off.
        QVERIFY(!board->isEnabled());
        // Clicking a disabled button must log nothing. The missing event proves the click had no
        // effect.
        screen->click(board);
        QVERIFY(!app.lastEvent("show_gc_leaderboard_a"));

        screen->click(channel);
        QVERIFY(app.lastEvent("open_youtube_channel_main"));
        QCOMPARE(app.desktop->opened.back(), link(Platform::Link::videoChannel));

        // Signing in turns the button on and submits the trophy score at once.
        auto* leaderboard = screen->controller.leaderboard();
        QCOMPARE(leaderboard->property("isAuthenticated").toBool(), false);
        QString problem;
        // signIn is called through the meta-object like the QML calls it. An empty returned string
        // means the sign-in was accepted.
        QVERIFY(QMetaObject::invokeMethod(leaderboard, "signIn", Q_RETURN_ARG(QString, problem),
                                          Q_ARG(QString, QStringLiteral("Ada"))));
        QCOMPARE(problem, QString());
        QVERIFY(board->isEnabled());
        const auto ranking = app.context->leaderboard()->ranking(Data::trophiesLeaderboardId);
        QCOMPARE(ranking.size(), 1u);
        // One gold level is worth 10,000 here, so the single ranking entry carries exactly that
        // score.
        QCOMPARE(ranking[0].score, 10'000); // one gold

        screen->click(board);
        // QTRY waits for the push animation. showsScreen is false until the stack stops being
        // busy.
        QTRY_VERIFY(showsScreen(*screen, "leaderboardScreen"));
        QVERIFY(app.lastEvent("show_gc_leaderboard_a"));
        QVERIFY(visibleItem(*screen, "leaderboardRow:Ada"));

        screen->click(visibleItem(*screen, "backButton"));
        QTRY_VERIFY(showsScreen(*screen, "subjectsScreen"));
        screen->click(info);
        QTRY_VERIFY(showsScreen(*screen, "infoScreen"));
    }

    // On a first launch with sign-in offered, the learner prompt must take the place of the
    // sign-in sheet.
    void firstLaunchAsksWhoIsPractisingInPlaceOfTheSignIn() {
        App app;
        app.platform.offerSignIn = true;
        {
            // The inner scope destroys this screen before the second open, as a quit would.
            auto screen = app.open({});
            QVERIFY(screen);
            auto* welcome = visibleItem(*screen, "whoIsPractising");
            QVERIFY(welcome);
            const auto* sheet = child(screen->contentItem(), "signInSheet");
            // The sheet may not exist yet, so both a missing sheet and a closed one count as "not
            // shown".
            QVERIFY(!sheet || !sheet->property("open").toBool());
            // A refused name says why and keeps the screen.
            auto* field = child(welcome, "learnerNameField");
            // A 30-character name is too long for the app. It must show a reason and keep the
            // learner screen up.
            field->setProperty("text", QString(30, QChar('x')));
            screen->click(child(welcome, "learnerStart"));
            QVERIFY(!text(child(welcome, "learnerNameProblem")).isEmpty());
            screen->save("who-is-practising-light");
            field->setProperty("text", QStringLiteral("Ada"));
            screen->click(child(welcome, "learnerStart"));
            QTRY_VERIFY(!visibleItem(*screen, "learnerScreen"));
            QVERIFY(showsScreen(*screen, "subjectsScreen"));
        }
        // The name is the leaderboard name; one learner opens straight on the subjects.
        auto again = app.open({});
        QVERIFY(again);
        QVERIFY(!visibleItem(*again, "learnerScreen"));
        const auto* sheetAgain = child(again->contentItem(), "signInSheet");
        QVERIFY(!sheetAgain || !sheetAgain->property("open").toBool());
        QCOMPARE(again->controller.learners()->currentName(), QStringLiteral("Ada"));
    }

    // With three saved learners, the app must open on the chooser rather than the first-launch
    // prompt.
    void severalLearnersOpenOnTheChooser() {
        App app;
        app.platform.offerSignIn = true;
        // Writes into the same object store the context uses, so the learners exist before the app
        // looks for them.
        Data::LearnerRepository learners(app.context->objectStore());
        learners.add("Ada", "🦊");
        learners.add("Ben");
        learners.add("Chiara", "", "#5E60CE");
        // A fresh context re-reads the store as the next launch would. It still receives the App's
        // centre, queue and prompt.
        app.context = app.installation.context(); // the next launch
        auto screen = app.open({});
        QVERIFY(screen);
        QVERIFY(visibleItem(*screen, "learnerChooser"));
        QVERIFY(!visibleItem(*screen, "whoIsPractising"));
        screen->save("learner-chooser-light");
        auto* ben = visibleItem(*screen, "learnerTile:Ben");
        QVERIFY(ben);
        screen->click(ben);
        // Choosing a tile dismisses the learner screen and makes that learner current.
        QTRY_VERIFY(!visibleItem(*screen, "learnerScreen"));
        QCOMPARE(screen->controller.learners()->currentName(), QStringLiteral("Ben"));
        QVERIFY(showsScreen(*screen, "subjectsScreen"));
    }

    // Signing in from the info screen must update the leaderboard row in place, with no reopening.
    void leaderboardRowComesAliveAfterSignInWithoutReopening() {
        App app;
        // The third route field opens the info screen directly, skipping the subjects screen.
        auto screen = app.open({{}, {}, RouteScreen::info});
        QVERIFY(screen);
        QTRY_VERIFY(showsScreen(*screen, "infoScreen"));
        auto* row = visibleItem(*screen, "infoRow:leaderboard");
        QVERIFY(row);
        QCOMPARE(text(child(row, "rowText")), QStringLiteral("Leaderboard"));
        // Half opacity marks the row as inactive while nobody is signed in. The click that follows
        // must neither navigate nor log.
        QCOMPARE(rowTextOpacity(row), 0.5);
        screen->click(row);
        QVERIFY(showsScreen(*screen, "infoScreen"));
        QVERIFY(!app.lastEvent("show_gc_leaderboard_b"));
        screen->save("info-light");

        // The sign-in from this screen; the row follows at once.
        screen->click(visibleItem(*screen, "signInButton"));
        auto* sheet = child(screen->contentItem(), "signInSheet");
        QTRY_VERIFY(sheet->property("open").toBool());
        child(sheet, "nicknameField")->setProperty("text", QStringLiteral("Ada"));
        screen->click(child(sheet, "signInConfirm"));
        QVERIFY(!sheet->property("open").toBool());
        // This is the same row item that was read before sign-in. Full opacity now shows the row
        // reacts live.
        QCOMPARE(rowTextOpacity(row), 1.0);
        screen->click(row);
        QTRY_VERIFY(showsScreen(*screen, "leaderboardScreen"));
        QVERIFY(app.lastEvent("show_gc_leaderboard_b"));
    }

    // Checks the order of the info rows, then each row's event and its effect on the desktop.
    void aboutRowsOpenTheirLinksAndLogTheirEvents() {
        App app;
        auto screen = app.open({{}, {}, RouteScreen::info});
        QVERIFY(screen);
        QTRY_VERIFY(showsScreen(*screen, "infoScreen"));
        QStringList texts;
        for (auto* row : screen->items("infoRow:"))
            texts << text(child(row, "rowText"));
        // This is the exact order of the rows on screen. The last row embeds the controller's
        // localized time, so the check holds in any locale.
        QCOMPARE(texts, (QStringList{"Leaderboard", "YouTube channel",
                                     "Share this application", "Rate and review", "Send an email",
                                     "Join us", "Privacy policy", "Daily practice reminder",
                                     "Remind at: <b>" + infoOf(*screen)->remindAtLocalized() +
                                         "</b>"}));
        const auto clickRow = [&](const QString& name) {
            screen->click(visibleItem(*screen, "infoRow:" + name));
        };
        // The alert is made when first shown.
        const auto alert = [&] { return child(screen->contentItem(), "alertBox"); };

        clickRow("YouTube channel");
        QVERIFY(app.lastEvent("open_youtube_channel_info"));
        QCOMPARE(app.desktop->opened.back(), link(Platform::Link::videoChannel));

        clickRow("Share this application");
        QVERIFY(app.lastEvent("share_app"));
        QCOMPARE(app.desktop->copied.back(), link(Platform::Link::appStorePage).toString());
        QVERIFY(alert() && alert()->property("open").toBool());
        QCOMPARE(alert()->property("title").toString(), QStringLiteral("Link copied"));
        // The share alert is closed here so that the mail check at the end sees it closed.
        screen->click(child(alert(), "alertOk"));

        const auto eventsBefore = app.eventNames().size();
        clickRow("Rate and review");
        // The index is the first event logged after the click, so the check proves rate_and_review
        // is logged first and not merely at some point.
        QCOMPARE(app.eventNames().at(eventsBefore), std::string("rate_and_review"));
        QCOMPARE(app.desktop->opened.back(), link(Platform::Link::writeReview));

        // "Join us": the social app when it opens, else its web page.
        app.desktop->refused = {link(Platform::Link::socialDeepLink)};
        app.settings->setValue(Platform::linkKey(Platform::Link::socialPage),
                               std::string("https://example.org/social"));
        clickRow("Join us");
        QVERIFY(app.lastEvent("join_us"));
        QCOMPARE(app.desktop->opened.back(), QUrl("https://example.org/social"));

        clickRow("Privacy policy");
        QVERIFY(app.lastEvent("privacy_policy"));
        QCOMPARE(app.desktop->opened.back(), link(Platform::Link::privacyPolicy));

        clickRow("Send an email");
        QCOMPARE(app.desktop->mails.size(), 1u);
        const QUrl mail = app.desktop->mails.back();
        // Only the path is compared, because the mail URL also carries a query with the subject.
        QCOMPARE(mail.path(), link(Platform::Link::supportEmail).path());
        QVERIFY(QUrlQuery(mail)
                    .queryItemValue("subject", QUrl::FullyDecoded)
                    .startsWith("\"Quennet Problems\" feedback "));
        // Sending mail with a handler available must not open an alert.
        QVERIFY(!alert()->property("open").toBool());
    }

    // Without a mail handler, the app must show an alert with a title only, and record no mail.
    void noMailHandlerSaysEmailCannotBeSent() {
        App app;
        app.desktop->canSendMail = false;
        auto screen = app.open({{}, {}, RouteScreen::info});
        QVERIFY(screen);
        QTRY_VERIFY(showsScreen(*screen, "infoScreen"));
        screen->click(visibleItem(*screen, "infoRow:Send an email"));
        auto* alert = child(screen->contentItem(), "alertBox");
        QVERIFY(alert->property("open").toBool());
        QCOMPARE(text(child(alert, "alertTitle")), QStringLiteral("Email can not be sent"));
        // The alert has a title only. Its message label is hidden, not left empty.
        QVERIFY(!child(alert, "alertMessage")->isVisible());
        QVERIFY(app.desktop->mails.empty());
        screen->save("info-no-mail-light");
    }

    // Follows the reminder from switched off, through switched on with permission, to a new time,
    // and back to off.
    void reminderSwitchEnablesTheTimeRowAndHalfPastSevenIsStored() {
        App app;
        auto screen = app.open({{}, {}, RouteScreen::info});
        QVERIFY(screen);
        QTRY_VERIFY(showsScreen(*screen, "infoScreen"));
        auto* remindAt = visibleItem(*screen, "infoRow:remindAt");
        // The picker is made when first opened.
        const auto picker = [&] { return child(screen->contentItem(), "timePicker"); };
        const auto pickerOpen = [&] { return picker() && picker()->property("open").toBool(); };

        // Off: grey, and a tap opens nothing.
        QVERIFY(!remindAt->property("active").toBool());
        QCOMPARE(child(remindAt, "rowText")->property("color").value<QColor>(),
                 UiKit::Theme::instance()->secondaryLabel());
        // While the row is inactive, a tap must not create or open the picker.
        screen->click(remindAt);
        QVERIFY(!pickerOpen());

        // On: asks once whether reminders may be shown, and the row comes alive at once.
        screen->click(visibleItem(*screen, "dailyReminderSwitch"));
        QVERIFY(remindAt->property("active").toBool());
        const auto* switched = app.lastEvent("daily_reminder_switch");
        QVERIFY(switched);
        QVERIFY(std::get<bool>(switched->parameters.at("value")));
        // The switch event carries the default reminder time, 18:00, because no time has been
        // chosen yet.
        QCOMPARE(std::get<std::string>(switched->parameters.at("remindAt")), std::string("18:00"));
        auto* permission = child(screen->contentItem(), "notificationPermissionPrompt");
        QTRY_VERIFY(permission->property("open").toBool());
        screen->save("notification-permission-light");
        screen->click(child(permission, "promptAccept"));
        // Accepting the prompt grants authorisation through the centre's callback. Scheduling may
        // go through the main queue, so QTRY waits for it.
        QTRY_VERIFY(app.center->pendingRequest().has_value());
        QCOMPARE(app.center->pendingRequest()->trigger.matching, (Common::TimeOfDay{18, 0}));

        // Half past seven in the morning.
        screen->click(remindAt);
        QVERIFY(pickerOpen());
        // The picker opens on the stored time, so the hour wheel starts at 18.
        QCOMPARE(child(picker(), "hourWheel")->property("value").toInt(), 18);
        child(picker(), "hourWheel")->setProperty("value", 7);
        child(picker(), "minuteWheel")->setProperty("value", 30);
        // The expected text is built with the app's own formatter, so the check does not depend on
        // the machine's 12- or 24-hour setting.
        const QString shortTime = QString::fromStdString(Common::formatShortTime({7, 30}));
        QCOMPARE(text(child(picker(), "timePickerReading")), shortTime);
        screen->save("time-picker-light");
        UiKit::Theme::instance()->setDark(true);
        screen->save("time-picker-dark");
        UiKit::Theme::instance()->setDark(false);
        screen->click(child(picker(), "timePickerDone"));
        QVERIFY(!pickerOpen());

        // Stored and logged as zero-padded hours and minutes: 7 and 30 become "07:30".
        QCOMPARE(app.context->notificationModel()->remindAt(), std::string("07:30"));
        QCOMPARE(text(child(remindAt, "rowText")), "Remind at: <b>" + shortTime + "</b>");
        const auto* chosen = app.lastEvent("daily_reminder_time");
        QVERIFY(chosen);
        QCOMPARE(std::get<std::string>(chosen->parameters.at("remindAt")), std::string("07:30"));
        // Rescheduling for the new time may be queued, so the pending trigger is polled until it
        // moves to 7:30.
        QTRY_COMPARE(app.center->pendingRequest()->trigger.matching, (Common::TimeOfDay{7, 30}));

        // Off again: nothing pending, the row grey again.
        screen->click(visibleItem(*screen, "dailyReminderSwitch"));
        QVERIFY(!remindAt->property("active").toBool());
        // Switching off clears the request right away, with no wait.
        QVERIFY(!app.center->pendingRequest());
    }

    // The review prompt must appear on the third request, open the review page on accept, and only
    // close on decline.
    void ratingPromptAfterTheThirdPlatinumTrophy() {
        App app;
        auto screen = app.open({});
        QVERIFY(screen);
        // The prompt is made when first asked for.
        const auto promptOpen = [&] {
            auto* prompt = child(screen->contentItem(), "ratingPrompt");
            return prompt && prompt->property("open").toBool();
        };
        QVERIFY(!app.context->requestReviewIfNeeded());
        QVERIFY(!app.context->requestReviewIfNeeded());
        QVERIFY(!promptOpen());
        // The first two requests return false and show nothing. The third returns true and opens
        // the prompt.
        QVERIFY(app.context->requestReviewIfNeeded());
        QVERIFY(promptOpen());
        auto* prompt = child(screen->contentItem(), "ratingPrompt");
        QVERIFY(app.lastEvent("review_request"));
        screen->save("rating-prompt-light");
        UiKit::Theme::instance()->setDark(true);
        // Dark is left on here. init resets the theme before the next slot.
        screen->save("rating-prompt-dark");
        screen->click(child(prompt, "promptAccept"));
        QVERIFY(!prompt->property("open").toBool());
        QCOMPARE(app.desktop->opened.back(), link(Platform::Link::writeReview));

        // "Not now" just closes it.
        for (int trophy = 4; trophy <= 10; ++trophy)
            app.context->requestReviewIfNeeded();
        QVERIFY(prompt->property("open").toBool());
        const auto opened = app.desktop->opened.size();
        screen->click(child(prompt, "promptDecline"));
        QVERIFY(!prompt->property("open").toBool());
        // The count of opened links is unchanged, so declining opened nothing.
        QCOMPARE(app.desktop->opened.size(), opened);
    }

    // Checks that players who signed in on this device are ranked by score.
    void leaderboardRanksThePlayersOfThisDevice() {
        App app;
        auto board = app.context->leaderboard();
        // Each signIn switches the current player, so each score goes to the name signed in just
        // before it.
        board->signIn("Cleo");
        // The score is 20,001. The third argument is passed through as given.
        board->submitScore(Data::trophiesLeaderboardId, 20'001, 1'765'000'000);
        board->signIn("Ada");
        // 1,010,203 outranks 20,001, so this player's row must come first.
        board->submitScore(Data::trophiesLeaderboardId, 1'010'203, 1'765'100'000);
        for (bool dark : {false, true}) {
            UiKit::Theme::instance()->setDark(dark);
            // A new screen is opened for each appearance, over the same context and scores.
            auto screen = app.open({{}, {}, RouteScreen::leaderboard});
            QVERIFY(screen);
            QTRY_VERIFY(showsScreen(*screen, "leaderboardScreen"));
            const auto rows = screen->items("leaderboardRow:");
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[0]->objectName(), QStringLiteral("leaderboardRow:Ada"));
            QCOMPARE(rows[1]->objectName(), QStringLiteral("leaderboardRow:Cleo"));
            screen->save(dark ? "leaderboard-dark" : "leaderboard-light");
        }
    }

    void infoScreenInDarkAppearance() {
        // Dark is set before the App is built, so every screen in this slot starts dark.
        UiKit::Theme::instance()->setDark(true);
        App app;
        {
            // The scope closes the subjects screen before the info screens open.
            auto screen = app.open({});
            QVERIFY(screen);
            screen->save("subjects-bar-dark");
        }
        auto screen = app.open({{}, {}, RouteScreen::info});
        QVERIFY(screen);
        QTRY_VERIFY(showsScreen(*screen, "infoScreen"));
        screen->save("info-dark");
        // 1024 by 768 gives the tablet-sized layout of the same screen.
        auto tablet = app.open({{}, {}, RouteScreen::info}, 1024, 768);
        QVERIFY(tablet);
        QTRY_VERIFY(showsScreen(*tablet, "infoScreen"));
        tablet->save("info-tablet-dark");
    }

    // Plays a lesson through a local player page and checks that completion is saved and shown on
    // the card.
    void playbackMarksTheLessonCompletedAndTheCardShowsIt() {
        App app;
        const QString tests = QStringLiteral(QUENNET_VELQUOR_TESTS_DIR);
        // Both player URLs point into the tests' data folder. The lesson therefore loads a local
        // script that plays to the end, with no network.
        app.platform.playerBaseUrl = QUrl::fromLocalFile(tests + "/data/");
        app.platform.playerApiUrl = QUrl::fromLocalFile(tests + "/data/fake_iframe_api.js");
        // Subject and topic only, so the route lands on the variations screen that holds the video
        // card.
        auto screen = app.open({"Fraction", "Simplify"});
        QVERIFY(screen);
        QTRY_VERIFY(showsScreen(*screen, "variationsScreen"));
        auto* card = visibleItem(*screen, "videoCard");
        QVERIFY(!child(card, "completedMark")->isVisible());
        screen->click(child(card, "learnButton"));
        QTRY_VERIFY(showsScreen(*screen, "videoLessonScreen"));
        const auto* opened = app.lastEvent("open_video_variation");
        QVERIFY(opened);
        const std::string key = "Fraction.Simplify.simplifying fractions.video";
        QCOMPARE(std::get<std::string>(opened->parameters.at("key")), key);

        // The local page plays the lesson through to its end.
        auto* lessonScreen = child(screen->contentItem(), "videoLessonScreen");
        auto* lesson = lessonScreen->property("lesson").value<TessaryKit::VideoLessonController*>();
        QVERIFY(lesson);
        // Web engine start-up and playback can take a while, hence the 30-second limit rather than
        // QTRY's default.
        QTRY_VERIFY_WITH_TIMEOUT(lesson->playerState() == "ended", 30000);
        // Completion is stored under the same key that was logged on opening.
        QVERIFY(app.context->videoVariations().isCompleted(key));
        QVERIFY(visibleItem(*screen, "lessonWatchedMark"));

        screen->click(visibleItem(*screen, "backButton"));
        QTRY_VERIFY(showsScreen(*screen, "variationsScreen"));
        // The card is found again after going back and now shows the completed mark.
        QVERIFY(child(visibleItem(*screen, "videoCard"), "completedMark")->isVisible());
    }

    // With no reachable player script, the lesson screen must show the unavailable message and a
    // browser link.
    void withoutANetworkTheLessonSaysSoAndOffersTheBrowser() {
        for (bool dark : {false, true}) {
            UiKit::Theme::instance()->setDark(dark);
            // A fresh App on each pass, so the first pass's state never reaches the second.
            App app;
            // An IFrame API that cannot be fetched, as without a network.
            app.platform.playerBaseUrl = QUrl::fromLocalFile(QDir::tempPath() + "/");
            // This path is under the temp folder and the test never creates it, so loading the
            // script fails as it would offline.
            app.platform.playerApiUrl =
                QUrl::fromLocalFile(QDir::tempPath() + "/quennet-no-network/iframe_api.js");
            const std::string key = "Fraction.Simplify.simplifying fractions.video";
            auto screen = app.open({{}, {}, RouteScreen::video, key});
            QVERIFY(screen);
            QTRY_VERIFY(showsScreen(*screen, "videoLessonScreen"));
            // The failure is only noticed after the web engine tries to load, hence the long wait.
            QTRY_VERIFY_WITH_TIMEOUT(visibleItem(*screen, "lessonUnavailable"), 30000);
            QVERIFY(!visibleItem(*screen, "videoPlayer"));
            QCOMPARE(text(visibleItem(*screen, "unavailableTitle")),
                     QStringLiteral("The video cannot be played here"));
            screen->save(dark ? "video-offline-dark" : "video-offline-light");
            screen->click(visibleItem(*screen, "openInBrowser"));
            QCOMPARE(app.desktop->opened.back(),
                     QUrl("https://www.youtube.com/watch?v=WPimvspI0_c"));
            // Opening the lesson in the browser must not count as watching it.
            QVERIFY(!app.context->videoVariations().isCompleted(key));
        }
    }
};

// A hand-written main so the web engine can be set up before the application object exists.
int main(int argc, char* argv[]) {
    // The lesson player's web engine, offscreen and as any user.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute has to be set before
    // QGuiApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Screens are drawn in windows, so a GUI application is needed, not a core one.
    QGuiApplication app(argc, argv);
    // The test object is created after the application object, which must already exist when the
    // QML screens are built.
    ServiceScreensTests tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}

#include "ServiceScreensTests.moc"
