import QtQuick
import UiKit
import TessaryKit
import Velquor

// Our leaderboard screen: the device's players ranked by trophy score.
Rectangle {
    id: screen
    objectName: "leaderboardScreen"

    property AppController app

    signal back()
    signal signInWanted()

    color: Theme.systemBackground

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: "Leaderboard"
        showsBack: true
        onBack: screen.back()
    }

    LeaderboardView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        leaderboard: screen.app ? screen.app.leaderboard : null
        onSignInWanted: screen.signInWanted()
    }
}
