/*
 * Drives one video lesson shown in a web view. playerHtml builds a page that loads the player API,
 * and the page reports player states by logging "token:state" to the console. consoleMessage keeps
 * only lines carrying this controller's random token and passes their state to reportState.
 * reportState drops unknown names, keeps a late "unavailable" from hiding a started player, marks
 * the lesson completed on "playing" or "ended", and emits playerStateChanged on a change. Without
 * a valid identifier, hasVideo is false, the page is empty and the browser link is the channel
 * page. Construction logs the opened lesson.
 */
#include "TessaryKit/VideoLessonController.h"

#include <QRandomGenerator>
#include <QUrlQuery>

namespace TessaryKit {

namespace {

// 11 characters of A-Z, a-z, 0-9, '-' and '_': safe to place in the page and in a URL.
bool isVideoIdentifier(const std::string& text) {
    // The length is checked first, so a 10-character text is rejected before any scan.
    if (text.size() != 11)
        return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// The states the page reports, plus "unavailable" from its timer, its script's onerror and
// loadFailed.
const QStringList knownStates = {
    QStringLiteral("ready"),  QStringLiteral("playing"),     QStringLiteral("paused"),
    QStringLiteral("ended"),  QStringLiteral("buffering"),   QStringLiteral("cued"),
    QStringLiteral("error"),  QStringLiteral("unavailable"),
};

} // namespace

// The token is 64 random bits in base 36, at most 13 letters and digits, so console lines from
// other scripts in the page are not read as states.
VideoLessonController::VideoLessonController(Common::VideoVariation lesson, int paletteIndex,
                                             Services services, QObject* parent)
    : QObject(parent), lesson_(std::move(lesson)), paletteIndex_(paletteIndex),
      services_(std::move(services)),
      token_(QString::number(QRandomGenerator::system()->generate64(), 36)) {
    if (services_.analytics)
        services_.analytics->openVideoVariation(lesson_);
}

QString VideoLessonController::title() const {
    return QString::fromStdString(Common::localizedTitle(lesson_));
}

QString VideoLessonController::videoId() const {
    return QString::fromStdString(lesson_.videoId());
}

bool VideoLessonController::hasVideo() const {
    return isVideoIdentifier(lesson_.videoId());
}

bool VideoLessonController::completed() const {
    // Without a store of variations, a lesson never counts as completed.
    return services_.videoVariations && services_.videoVariations->isCompleted(lesson_.key());
}

QString VideoLessonController::playerHtml() const {
    if (!hasVideo())
        return {};
    // The identifier and the token are plain letters and digits; the API address is ours.
    QString page = QString::fromUtf8(R"html(<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}#player{width:100%;height:100%}</style>
</head><body><div id="player"></div>
<script>
var token = "@TOKEN@";
function report(state) { console.log(token + ":" + state); }
var apiReady = false;
function onYouTubeIframeAPIReady() {
  apiReady = true;
  new YT.Player("player", {
    width: "100%", height: "100%", videoId: "@VIDEO@",
    playerVars: { playsinline: 1, rel: 0 },
    events: {
      onReady: function () { report("ready"); },
      onError: function () { report("error"); },
      onStateChange: function (event) {
        var s = YT.PlayerState;
        var names = {};
        names[s.PLAYING] = "playing"; names[s.ENDED] = "ended"; names[s.PAUSED] = "paused";
        names[s.BUFFERING] = "buffering"; names[s.CUED] = "cued";
        if (names[event.data]) report(names[event.data]);
      }
    }
  });
}
// Without a network the script never arrives: say so rather than show a black box.
setTimeout(function () { if (!apiReady) report("unavailable"); }, 15000);
</script>
<script src="@API@" onerror="report('unavailable')"></script>
</body></html>
)html");
    page.replace(QStringLiteral("@TOKEN@"), token_);
    page.replace(QStringLiteral("@VIDEO@"), videoId());
    // The API address goes into a quoted src attribute, so it is percent-encoded and then
    // HTML-escaped; the token and the identifier need neither, being base 36 and checked by
    // isVideoIdentifier.
    page.replace(QStringLiteral("@API@"),
                 services_.playerApiUrl.toString(QUrl::FullyEncoded).toHtmlEscaped());
    return page;
}

void VideoLessonController::consoleMessage(const QString& message) {
    // The colon keeps token "ab" from matching a line that starts with "abc:".
    const QString prefix = token_ + QLatin1Char(':');
    if (message.startsWith(prefix))
        reportState(message.mid(prefix.size()));
}

void VideoLessonController::loadFailed() {
    // A page that fails to load is treated like a missing network.
    reportState(QStringLiteral("unavailable"));
}

void VideoLessonController::reportState(const QString& state) {
    if (!knownStates.contains(state))
        return;
    // Once playing, a late "no network" from the page's timer does not hide the player.
    if (state == QLatin1String("unavailable") &&
        (state_ == QLatin1String("playing") || state_ == QLatin1String("paused") ||
         state_ == QLatin1String("ended") || state_ == QLatin1String("ready")))
        return;
    if (state == QLatin1String("playing") || state == QLatin1String("ended")) {
        // Completion is read before marking, so completedChanged fires only on the first
        // transition; a second "playing" marks again but emits nothing.
        const bool was = completed();
        if (services_.videoVariations)
            services_.videoVariations->markCompleted(lesson_.key());
        if (!was && completed())
            emit completedChanged();
    }
    // The same state again emits nothing.
    if (state_ != state) {
        state_ = state;
        emit playerStateChanged();
    }
}

QUrl VideoLessonController::browserUrl() const {
    if (!hasVideo())
        return services_.channelPage;
    QUrl url = services_.watchPage;
    QUrlQuery query(url);
    // A "v" already in the configured watch page is replaced, not doubled.
    query.removeAllQueryItems(QStringLiteral("v"));
    query.addQueryItem(QStringLiteral("v"), videoId());
    url.setQuery(query);
    return url;
}

bool VideoLessonController::openInBrowser() {
    const QUrl url = browserUrl();
    // An invalid URL or a missing callback gives false without calling anything.
    return url.isValid() && services_.openUrl && services_.openUrl(url);
}

} // namespace TessaryKit
