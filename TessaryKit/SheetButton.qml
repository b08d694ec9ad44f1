import QtQuick
import UiKit

// A text button of our sheets: plain, or filled for the main choice.
Rectangle {
    id: button

    property string text
    property bool prominent: false

    signal clicked()

    implicitWidth: Math.max(88, label.implicitWidth + 28)
    implicitHeight: Math.max(Theme.minimumTouchTarget, label.implicitHeight + 16)
    radius: 10
    color: prominent ? Theme.actionFill : "transparent"
    border.width: prominent ? 0 : 1
    border.color: Theme.separator
    opacity: area.pressed ? 0.6 : 1

    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    FocusRing {}

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.prominent ? "white" : Theme.linkText
        font.pixelSize: 17 * Theme.fontScale
        font.weight: button.prominent ? Font.DemiBold : Font.Normal
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
