// The video lesson's controller: only its own page's reports count, "playing" and "ended" mark
// the lesson completed, and a lesson without a usable identifier never builds a player page.

#include "TessaryKit/VideoLessonController.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace TessaryKit;

namespace {

// An in-memory repository: keys are kept in call order, a repeated mark is stored again, and a key
// counts as completed once it has been marked.
struct RecordingVideos final : Data::VideoVariationRepository {
    std::vector<std::string> marked;
    std::optional<Data::VideoVariationStatus> status(std::string_view key) override {
        for (const auto& k : marked) {
            if (k == key)
                return Data::VideoVariationStatus{k, true};
        }
        return std::nullopt;
    }
    std::int64_t completedCount() override { return static_cast<std::int64_t>(marked.size()); }
    void markCompleted(std::string_view key) override { marked.emplace_back(key); }
    bool isCompleted(std::string_view key) override { return status(key).has_value(); }
};

// Keeps the repository and every opened address reachable from the test after the controller is
// built with palette index 2.
struct Lesson {
    std::shared_ptr<RecordingVideos> videos = std::make_shared<RecordingVideos>();
    std::vector<QUrl> opened;
    std::unique_ptr<VideoLessonController> controller;

    explicit Lesson(std::string videoId) {
        VideoLessonController::Services services;
        services.videoVariations = videos;
        // The lambda captures this, so a Lesson must stay where it was built; every opened address
        // is recorded and reported as opened.
        services.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        // Only the channel page is set; the watch page and the player addresses keep the defaults
        // in Services, which is why the page is expected to load the iframe_api script.
        services.channelPage = QUrl(QStringLiteral("https://example.org/channel"));
        controller = std::make_unique<VideoLessonController>(
            Common::VideoVariation("Fraction", "Simplify", std::move(videoId), "simplifying"), 2,
            std::move(services));
    }

    // The token the page prefixes its reports with.
    QString token() const {
        // Pulls the token out of the page's script; the result is empty when the page is empty or
        // the pattern is absent.
        const auto match =
            QRegularExpression(QStringLiteral("var token = \"([0-9a-z]+)\"")).match(
                controller->playerHtml());
        return match.captured(1);
    }
};

} // namespace

class VideoLessonTests : public QObject {
    Q_OBJECT

private slots:
    void onlyItsOwnPagesReportsCount() {
        Lesson lesson("WPimvspI0_c");
        const QString html = lesson.controller->playerHtml();
        QVERIFY(html.contains("videoId: \"WPimvspI0_c\""));
        QVERIFY(html.contains("https://www.youtube.com/iframe_api"));
        const QString token = lesson.token();
        QVERIFY(token.size() >= 8);

        // A bare state and a report under another token are ignored, and an unknown state under
        // the right token leaves "loading" as it was.
        lesson.controller->consoleMessage("playing");
        lesson.controller->consoleMessage("0000:playing");
        QVERIFY(lesson.videos->marked.empty());
        lesson.controller->consoleMessage(token + ":launch-missiles");
        QCOMPARE(lesson.controller->playerState(), QStringLiteral("loading"));

        QSignalSpy completed(lesson.controller.get(), &VideoLessonController::completedChanged);
        lesson.controller->consoleMessage(token + ":ready");
        QVERIFY(lesson.videos->marked.empty());
        lesson.controller->consoleMessage(token + ":playing");
        // The first "playing" marks the lesson under this key and emits completedChanged once.
        QCOMPARE(lesson.videos->marked, std::vector<std::string>{"Fraction.Simplify.simplifying.video"});
        QCOMPARE(completed.size(), 1);
        QVERIFY(lesson.controller->completed());
        // The page's late "no network" does not take the player away once it plays.
        lesson.controller->consoleMessage(token + ":unavailable");
        QCOMPARE(lesson.controller->playerState(), QStringLiteral("playing"));
        lesson.controller->consoleMessage(token + ":ended");
        QCOMPARE(lesson.controller->playerState(), QStringLiteral("ended"));
        // "ended" on an already completed lesson changes the state but does not emit
        // completedChanged again.
        QCOMPARE(completed.size(), 1);

        QVERIFY(lesson.controller->openInBrowser());
        // The watch page with the identifier in its v query.
        QCOMPARE(lesson.opened.back(), QUrl("https://www.youtube.com/watch?v=WPimvspI0_c"));
    }

    // Three unusable identifiers: none at all, three characters, and a quote followed by a closing
    // script tag.
    void noUsableIdentifierMeansNoPlayerPage_data() {
        QTest::addColumn<QString>("videoId");
        QTest::newRow("empty") << QString();
        QTest::newRow("too short") << QStringLiteral("abc");
        QTest::newRow("markup") << QStringLiteral("a\"</script>");
    }
    void noUsableIdentifierMeansNoPlayerPage() {
        QFETCH(QString, videoId);
        Lesson lesson(videoId.toStdString());
        QVERIFY(!lesson.controller->hasVideo());
        QVERIFY(lesson.controller->playerHtml().isEmpty());
        // Without a video the browser is sent to the channel page.
        QVERIFY(lesson.controller->openInBrowser());
        QCOMPARE(lesson.opened.back(), QUrl("https://example.org/channel"));
    }
};

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(VideoLessonTests)
#include "VideoLessonTests.moc"
