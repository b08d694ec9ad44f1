import QtQuick
import Qt.labs.lottieqt

// One of our bundled animations, played once as large as fits the view, taking no input. A
// missing or broken animation draws nothing.
Item {
    id: root

    property string name
    signal finished()

    readonly property url source: LottieLoader.source(name)
    readonly property bool running: player.item !== null && player.item.playing
    // The player itself, for tests that step through frames.
    readonly property Item animation: player.item

    Loader {
        id: player
        anchors.centerIn: parent
        active: root.source.toString() !== ""

        sourceComponent: LottieAnimation {
            property bool playing: false

            // Drawn at the animation's own size and scaled to fit, centred, aspect kept.
            width: implicitWidth
            height: implicitHeight
            scale: implicitWidth > 0 && implicitHeight > 0
                   ? Math.min(root.width / implicitWidth, root.height / implicitHeight) : 1
            source: root.source
            loops: 1
            autoPlay: true
            onStatusChanged: if (status === LottieAnimation.Ready) playing = true
            onFinished: {
                playing = false
                root.finished()
            }
        }
    }
}
