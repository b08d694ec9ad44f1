import QtQuick
import ZudoVireView

// A filled, rounded button with a white label: the prominent style of the Check, Try Again and
// Reveal buttons. Focusable; Enter or Space presses it.
Rectangle {
    id: root
    property WidgetLook look
    property string title
    property font font
    property real labelPadding: 0
    property color fill
    // Said to assistive technology while the button is disabled.
    property string disabledReason
    signal clicked()

    implicitWidth: label.implicitWidth + 2 * (labelPadding + 12)
    implicitHeight: label.implicitHeight + 2 * (labelPadding + 7)
    radius: 8
    color: enabled ? (tap.pressed ? Qt.darker(fill, 1.2) : fill) : look.disabledFill
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: enabled ? "" : disabledReason
    Accessible.ignored: !visible
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Space) {
            if (enabled) root.clicked()
            event.accepted = true
        }
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.title
        font: root.font
        color: root.enabled ? root.look.onAccent : root.look.disabledText
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.look.focusRing
        visible: root.activeFocus
    }
    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
