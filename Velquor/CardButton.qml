import QtQuick
import UiKit

// The button at the foot of a variation card. A button whose screen is not there yet stays
// visible but dimmed, and says why to assistive technology.
Rectangle {
    id: button

    // What a screen reader says: the label and what it acts on ("Play Up to 10").
    property string accessibleName: text
    property string text
    property string symbol
    property color fillColor: "gray"
    property color textColor: Theme.darkText

    signal clicked()

    implicitHeight: Math.max(40, label.implicitHeight + 8)
    color: fillColor
    opacity: area.pressed ? 0.6 : 1

    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()

    FocusRing {}

    Row {
        anchors.centerIn: parent
        spacing: 4

        SymbolImage {
            visible: button.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            symbol: button.symbol
            color: button.textColor
            width: 20 * Theme.fontScale
            height: 20 * Theme.fontScale
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.textColor
            font.pixelSize: 17 * Theme.fontScale
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // Taller than the button so the touch target reaches 44 points.
        anchors.topMargin: -2
        anchors.bottomMargin: -2
        onClicked: button.clicked()
    }
}
