import QtQuick
import QtQuick.Layouts
import UiKit

// The card that congratulates on a won level: trophy, text and "Continue", with confetti over
// everything (balloons for platinum). Pressing "Continue" asks to close it.
Rectangle {
    id: root

    property string level: "bronze"
    signal closeRequested()

    // The card takes the keyboard as it shows: Return or Space continues.
    function focusContinue() {
        continueButton.forceActiveFocus(Qt.OtherFocusReason)
    }

    readonly property string text: "Congratulations, you won a "
                                   + level.charAt(0).toUpperCase() + level.slice(1) + " trophy!"
    readonly property string animationName: level === "platinum"
                                             ? "112340-celebration-balloon-confetti-animation"
                                             : "7893-confetti-cannons"

    color: Theme.congratsBackground
    radius: 10

    // Confetti behind the words and the button, so the text reads from the first frame.
    LottieView {
        anchors.fill: parent
        name: root.animationName
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        TrophyView {
            Layout.alignment: Qt.AlignHCenter
            level: root.level
            size: 50
        }

        Text {
            objectName: "congratsText"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.text
            color: Theme.label
            font.pixelSize: 18 * Theme.fontScale
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            id: continueButton
            objectName: "continueButton"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Math.max(Theme.minimumTouchTarget, title.implicitWidth + 24)
            implicitHeight: Theme.minimumTouchTarget

            activeFocusOnTab: true
            Keys.onReturnPressed: root.closeRequested()
            Keys.onEnterPressed: root.closeRequested()
            Keys.onSpacePressed: root.closeRequested()

            Accessible.role: Accessible.Button
            Accessible.name: title.text
            Accessible.onPressAction: root.closeRequested()

            FocusRing {}

            Text {
                id: title
                anchors.centerIn: parent
                text: "Continue"
                color: Theme.systemBlue
                opacity: area.pressed ? 0.4 : 1
                font.pixelSize: 17 * Theme.fontScale
            }

            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: root.closeRequested()
            }
        }
    }

}
