import QtQuick
import UiKit

// An on/off switch drawn from plain items; a tap or Space toggles it.
Rectangle {
    id: toggle

    property bool checked: false

    signal toggled(bool checked)

    implicitWidth: 51
    implicitHeight: 31
    radius: height / 2
    color: checked ? Theme.systemGreen : Theme.systemGray4
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: toggle.toggled(!toggle.checked)
    Accessible.onPressAction: toggle.toggled(!toggle.checked)
    Keys.onSpacePressed: toggled(!checked)
    Keys.onReturnPressed: toggled(!checked)
    Keys.onEnterPressed: toggled(!checked)

    FocusRing {}

    Rectangle {
        width: parent.height - 4
        height: width
        radius: width / 2
        y: 2
        x: toggle.checked ? toggle.width - width - 2 : 2
        color: "white"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.1)
        Behavior on x { NumberAnimation { duration: 120 } }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        onClicked: toggle.toggled(!toggle.checked)
    }
}
