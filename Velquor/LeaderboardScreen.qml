import QtQuick
import QtQuick.Templates as T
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
    // A page covered by the next one leaves the accessibility tree (the stack hides it).
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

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
