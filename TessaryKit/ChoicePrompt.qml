import QtQuick
import UiKit

// A friendly question with two answers, for the rating prompt and the reminder permission.
ModalSheet {
    id: prompt
    accessibleTitle: title
    accessibleMessage: message

    property string glyph
    property string title
    property string message
    property string acceptText: "OK"
    property string declineText: "Not now"

    signal accepted()
    signal declined()

    dismissable: false
    panelWidth: Math.min(width - 48, 320)

    Column {
        width: parent.width
        spacing: 12

        GlyphView {
            visible: prompt.glyph !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            glyph: prompt.glyph
            size: 48
            color: "#F6BB42"
        }
        Text {
            objectName: "promptTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: prompt.title
            color: Theme.label
            font.pixelSize: 17 * Theme.fontScale
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: prompt.message
            color: Theme.secondaryText
            font.pixelSize: 15 * Theme.fontScale
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SheetButton {
                objectName: "promptDecline"
                text: prompt.declineText
                onClicked: {
                    prompt.open = false
                    prompt.declined()
                }
            }
            SheetButton {
                objectName: "promptAccept"
                text: prompt.acceptText
                prominent: true
                onClicked: {
                    prompt.open = false
                    prompt.accepted()
                }
            }
        }
    }
}
