import QtQuick
import UiKit
import TessaryKit

// Signing in to the local leaderboard with a nickname, kept on this device only.
ModalSheet {
    id: sheet
    accessibleTitle: "Join the leaderboard"
    accessibleMessage: "Choose a nickname. Your trophies are ranked with the other players of this device; nothing leaves it."
    objectName: "signInSheet"

    property LeaderboardController leaderboard

    function show() {
        nickname.text = ""
        problem.text = ""
        open = true
        nickname.forceActiveFocus()
    }

    function submit() {
        const error = leaderboard.signIn(nickname.text)
        problem.text = error
        if (error === "")
            open = false
    }

    onDismissed: open = false

    Column {
        width: parent.width
        spacing: 12

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Join the leaderboard"
            color: Theme.label
            font.pixelSize: 17 * Theme.fontScale
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Choose a nickname. Your trophies are ranked with the other players of this device; nothing leaves it."
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.fontScale
        }
        Rectangle {
            width: parent.width
            height: Math.max(Theme.minimumTouchTarget, nickname.implicitHeight + 16)
            radius: 8
            color: Theme.systemBackground
            border.width: nickname.activeFocus ? 2 : 1
            border.color: nickname.activeFocus ? Theme.systemBlue : Theme.separator

            TextInput {
                id: nickname
                objectName: "nicknameField"
                anchors.fill: parent
                anchors.margins: 8
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.label
                font.pixelSize: 17 * Theme.fontScale
                maximumLength: 64
                clip: true
                Accessible.role: Accessible.EditableText
                Accessible.name: "Nickname"
                onAccepted: sheet.submit()
            }
            Text {
                anchors.fill: nickname
                verticalAlignment: Text.AlignVCenter
                visible: nickname.text === ""
                text: "Nickname"
                color: Theme.secondaryText
                font.pixelSize: 17 * Theme.fontScale
            }
        }
        Text {
            id: problem
            objectName: "signInProblem"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
            color: "#E9573F"
            font.pixelSize: 13 * Theme.fontScale
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SheetButton {
                objectName: "signInLater"
                text: "Not now"
                onClicked: sheet.open = false
            }
            SheetButton {
                objectName: "signInConfirm"
                text: "Sign in"
                prominent: true
                onClicked: sheet.submit()
            }
        }
    }
}
