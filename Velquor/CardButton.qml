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
    property bool available: true
    property string unavailableReason

    signal clicked()

    implicitHeight: Math.max(40, label.implicitHeight + 8)
    // Unavailable: a faint fill and muted text, readable in both appearances.
    readonly property color shownTextColor: available ? textColor : Theme.secondaryLabel

    color: available ? fillColor : Qt.rgba(fillColor.r, fillColor.g, fillColor.b, fillColor.a * 0.35)
    opacity: area.pressed ? 0.6 : 1

    // An unavailable button stays in the accessibility tree (disabled, with its reason) but
    // leaves the Tab order.
    enabled: available
    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: available ? "" : unavailableReason
    Accessible.onPressAction: if (available) button.clicked()

    FocusRing {}

    Row {
        anchors.centerIn: parent
        spacing: 4

        SymbolImage {
            visible: button.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            symbol: button.symbol
            color: button.shownTextColor
            width: 20 * Theme.fontScale
            height: 20 * Theme.fontScale
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.shownTextColor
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
        enabled: button.available
        onClicked: button.clicked()
    }
}
