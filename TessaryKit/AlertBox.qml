import QtQuick
import UiKit

// A message with one "OK" button, like the platform's alert.
ModalSheet {
    id: alert
    accessibleTitle: title
    accessibleMessage: message
    objectName: "alertBox"

    property string title
    property string message

    function show(title, message) {
        alert.title = title
        alert.message = message
        open = true
    }

    panelWidth: Math.min(width - 48, 300)
    onDismissed: open = false

    Column {
        width: parent.width
        spacing: 12

        Text {
            objectName: "alertTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: alert.title
            color: Theme.label
            font.pixelSize: 17 * Theme.fontScale
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "alertMessage"
            visible: alert.message !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: alert.message
            color: Theme.label
            font.pixelSize: 13 * Theme.fontScale
        }
        SheetButton {
            objectName: "alertOk"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "OK"
            prominent: true
            onClicked: alert.open = false
        }
    }
}
