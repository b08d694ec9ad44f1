import QtQuick
import UiKit

// A panel over a dimmed screen, for our prompts and pickers. Tapping outside the panel or
// pressing Escape dismisses it when `dismissable`.
Item {
    id: sheet

    property bool open: false
    property bool dismissable: true
    property real panelWidth: Math.min(width - 32, 360)
    default property alias content: body.data
    // What a screen reader says as the sheet opens: its title, then its message.
    property string accessibleTitle
    property string accessibleMessage

    signal dismissed()

    anchors.fill: parent
    visible: open
    z: 100
    onOpenChanged: if (open) forceActiveFocus()
    Keys.onEscapePressed: if (dismissable) dismissed()
    // Tab and Backtab go round the panel's buttons until the sheet closes.
    FocusTrap {
        enabled: sheet.open
        scope: panel
    }

    // A closed sheet is not there for assistive technology either.
    AccessibleScope.hidden: !open

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            onClicked: if (sheet.dismissable) sheet.dismissed()
        }
    }

    Rectangle {
        id: panel
        objectName: "sheetPanel"
        anchors.centerIn: parent
        width: sheet.panelWidth
        height: body.childrenRect.height + 32
        radius: 14
        color: Theme.dark ? Theme.secondarySystemBackground : Theme.systemBackground
        border.width: 1
        border.color: Theme.separator
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.accessibleTitle
        Accessible.description: sheet.accessibleMessage

        // Touches on the panel stay on the panel.
        MouseArea { anchors.fill: parent }

        Item {
            id: body
            x: 16
            y: 16
            width: panel.width - 32
        }
    }
}
