import QtQuick
import UiKit
import TessaryKit

// The trophy leaderboard of this device, all-time: rank, nickname, score and when it was
// reached, the signed-in player marked.
Rectangle {
    id: view
    objectName: "leaderboardView"

    property LeaderboardController leaderboard
    property var rows: []

    function reload() {
        rows = leaderboard && leaderboard.isAuthenticated ? leaderboard.ranking() : []
    }

    signal signInWanted()

    color: Theme.dark ? Theme.systemBackground : Theme.secondarySystemBackground
    Component.onCompleted: reload()

    Connections {
        target: view.leaderboard
        function onAuthenticationChanged() { view.reload() }
    }

    Column {
        id: header
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 4
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Trophy score, all-time, on this device"
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.fontScale
        }
    }

    ListView {
        id: list
        objectName: "leaderboardList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        x: Math.max(16, (parent.width - 600) / 2)
        width: Math.min(parent.width - 32, 600)
        clip: true
        spacing: 1
        model: view.rows
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: line
            required property var modelData
            objectName: "leaderboardRow:" + modelData.nickname
            width: list.width
            height: 52
            color: modelData.isLocalPlayer
                   ? Qt.rgba(Theme.systemBlue.r, Theme.systemBlue.g, Theme.systemBlue.b, 0.15)
                   : Theme.cardBackground
            radius: 6
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.rank + ". " + modelData.nickname + ", " + modelData.score

            Text {
                id: rank
                x: 12
                width: 36
                anchors.verticalCenter: parent.verticalCenter
                text: line.modelData.rank
                color: Theme.label
                font.pixelSize: 20 * Theme.fontScale
                font.weight: Font.Bold
            }
            Column {
                anchors.left: rank.right
                anchors.right: score.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: line.modelData.nickname + (line.modelData.isLocalPlayer ? " (you)" : "")
                    color: Theme.label
                    font.pixelSize: 17 * Theme.fontScale
                }
                Text {
                    text: line.modelData.date
                    color: Theme.secondaryText
                    font.pixelSize: 12 * Theme.fontScale
                }
            }
            Text {
                id: score
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: line.modelData.score
                color: Theme.label
                font.pixelSize: 17 * Theme.fontScale
                font.weight: Font.DemiBold
            }
        }
    }

    Column {
        objectName: "leaderboardEmpty"
        visible: view.rows.length === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.leaderboard && view.leaderboard.isAuthenticated
                  ? "No scores yet. Win trophies, and your score appears here."
                  : "Sign in with a nickname to join the leaderboard."
            color: Theme.secondaryText
            font.pixelSize: 17 * Theme.fontScale
        }
        SheetButton {
            visible: view.leaderboard ? !view.leaderboard.isAuthenticated : false
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Sign in"
            prominent: true
            onClicked: view.signInWanted()
        }
    }
}
