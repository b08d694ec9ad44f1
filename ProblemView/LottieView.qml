import QtQuick
import Qt.labs.lottieqt
import ProblemView

// One of our bundled animations, played once as large as fits the view, centred, taking no
// input. A missing or broken animation draws nothing.
Item {
    id: root

    property string name
    // Off only where a caller steps through frames itself.
    property bool autoPlay: true
    signal finished()

    readonly property url source: LottieLoader.source(name)
    readonly property size animationSize: LottieLoader.size(name)
    readonly property bool running: player.item !== null && player.item.playing
    // The player itself, for tests that step through frames.
    readonly property Item animation: player.item

    Loader {
        id: player
        anchors.centerIn: parent
        active: root.source.toString() !== ""

        sourceComponent: LottieAnimation {
            property bool playing: false

            // The player sizes itself to the animation's own size and draws at that size, so
            // it is scaled to fit here.
            scale: Math.min(root.width / root.animationSize.width,
                            root.height / root.animationSize.height)
            source: root.source
            loops: 1
            autoPlay: root.autoPlay
            quality: LottieAnimation.HighQuality
            onStatusChanged: if (status === LottieAnimation.Ready && root.autoPlay) playing = true
            onFinished: {
                playing = false
                root.finished()
            }
        }
    }
}
