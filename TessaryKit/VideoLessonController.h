#pragma once

#include "Data/VideoVariationRepository.h"
#include "common/AppAnalytics.h"
#include "common/Variation.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace TessaryKit {

// One video lesson on screen: the embedded player's page, what the player reports, and the
// way out to the browser. "playing" or "ended" marks the lesson completed.
class VideoLessonController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString videoId READ videoId CONSTANT)
    // False when the lesson has no usable video identifier: the screen then says so.
    Q_PROPERTY(bool hasVideo READ hasVideo CONSTANT)
    Q_PROPERTY(int paletteIndex READ paletteIndex CONSTANT)
    // "loading", "ready", "playing", "paused", "ended", "unavailable" (no network, the player
    // failed) or "error".
    Q_PROPERTY(QString playerState READ playerState NOTIFY playerStateChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    // The player page's origin and the IFrame API script; tests point both at local files.
    Q_PROPERTY(QUrl playerBaseUrl READ playerBaseUrl CONSTANT)
    Q_PROPERTY(QUrl playerApiUrl READ playerApiUrl CONSTANT)

public:
    struct Services {
        std::shared_ptr<Data::VideoVariationRepository> videoVariations;
        std::shared_ptr<Common::AppAnalytics> analytics;
        // Opens an address outside the app; false when nothing could.
        std::function<bool(const QUrl&)> openUrl;
        // The video service's watch page; the identifier goes in its "v" query.
        QUrl watchPage = QUrl(QStringLiteral("https://www.youtube.com/watch"));
        // Where the lesson goes without a video: the channel page.
        QUrl channelPage;
        QUrl playerBaseUrl = QUrl(QStringLiteral("https://quennet.app/lesson"));
        QUrl playerApiUrl = QUrl(QStringLiteral("https://www.youtube.com/iframe_api"));
    };

    // Logs "open_video_variation".
    VideoLessonController(Common::VideoVariation lesson, int paletteIndex, Services services,
                          QObject* parent = nullptr);

    QString title() const;
    QString videoId() const;
    bool hasVideo() const;
    int paletteIndex() const { return paletteIndex_; }
    QString playerState() const { return state_; }
    bool completed() const;
    QUrl playerBaseUrl() const { return services_.playerBaseUrl; }
    QUrl playerApiUrl() const { return services_.playerApiUrl; }

    // The player page: the IFrame API loading this lesson, reporting each state as a console
    // line "<token>:<state>", and "unavailable" when the API cannot be loaded.
    Q_INVOKABLE QString playerHtml() const;
    // A console line from the page; lines without this lesson's token are ignored.
    Q_INVOKABLE void consoleMessage(const QString& message);
    // The page itself could not be loaded.
    Q_INVOKABLE void loadFailed();
    Q_INVOKABLE void reportState(const QString& state);
    // The lesson's page on the video service (the channel without a video), in the browser.
    Q_INVOKABLE bool openInBrowser();
    Q_INVOKABLE QUrl browserUrl() const;

signals:
    void playerStateChanged();
    void completedChanged();

private:
    Common::VideoVariation lesson_;
    int paletteIndex_;
    Services services_;
    QString token_;
    QString state_ = QStringLiteral("loading");
};

} // namespace TessaryKit
