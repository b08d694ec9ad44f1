import QtQuick
import UiKit

// The ring around the control that has keyboard focus: drawn over the control's edge, in the
// system blue of the appearance, and only while the learner works with the keyboard.
Rectangle {
    id: ring
    objectName: "focusRing"

    // The control whose focus it shows (its parent by default).
    property Item target: parent
    property real inset: -3

    anchors.fill: target
    anchors.margins: inset
    radius: (target && target.radius !== undefined ? target.radius : 8) - inset
    color: "transparent"
    border.width: 3
    border.color: Theme.systemBlue
    visible: target !== null && target.activeFocus && KeyboardFocus.active
    z: 100
    Accessible.ignored: true
}
