import QtQuick
import QtQuick.Templates as T
import UiKit
import TessaryKit
import Velquor

// The information screen inside the navigation stack.
Rectangle {
    id: screen
    objectName: "infoScreen"

    property AppController app
    property InfoController info

    signal back()
    signal timePickerWanted()
    signal signInWanted()
    signal alert(string title, string message)

    color: Theme.dark ? Theme.systemBackground : Theme.secondarySystemBackground
    // A page covered by the next one leaves the accessibility tree (the stack hides it).
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    Connections {
        target: screen.info
        function onAlert(title, message) { screen.alert(title, message) }
    }

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: "Information"
        showsBack: true
        onBack: screen.back()
    }

    InfoView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        info: screen.info
        leaderboard: screen.app ? screen.app.leaderboard : null
        onTimePickerWanted: screen.timePickerWanted()
        onSignInWanted: screen.signInWanted()
    }
}
