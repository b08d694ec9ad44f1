import QtQuick
import QtWebEngine
import TessaryKit

// The embedded player: a web view running the video service's IFrame API on a page we make,
// reporting the player's states back through console lines that carry the lesson's token.
WebEngineView {
    id: player
    objectName: "videoPlayer"

    property VideoLessonController lesson
    property bool started: false

    backgroundColor: "black"
    settings.playbackRequiresUserGesture: false

    onLessonChanged: {
        if (lesson && !started) {
            started = true
            loadHtml(lesson.playerHtml(), lesson.playerBaseUrl)
        }
    }
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceId) => {
        if (lesson)
            lesson.consoleMessage(message)
    }
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadFailedStatus && lesson)
            lesson.loadFailed()
    }
    // Links out of the player (the service's logo, "watch on …") go to the browser.
    onNewWindowRequested: request => {
        const url = request.requestedUrl.toString()
        if (url.startsWith("https://"))
            Qt.openUrlExternally(url)
    }
    onRenderProcessTerminated: (status, exitCode) => {
        if (lesson)
            lesson.loadFailed()
    }
}
