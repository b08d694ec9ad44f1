import QtQuick
import ZudoVireView

// Asks for the number of divisions: the label, a rounded field 60 points wide for digits, and
// below it, while the text is neither empty nor valid, the hint in red at half opacity. Laid
// out by bindings rather than positioners, so its height is known at once.
Item {
    id: row
    // A fraction widget's model: divisions, hint, maxDivisions.
    required property var viewModel
    required property WidgetLook look
    property alias field: input

    implicitWidth: box.x + box.width
    implicitHeight: hint.visible ? hint.y + hint.height : box.height

    Text {
        id: label
        anchors.verticalCenter: box.verticalCenter
        text: "The number of divisions:"
        font: row.look.font
        color: row.look.textColor
    }

    Rectangle {
        id: box
        x: label.width + 8
        width: 60
        height: input.implicitHeight + 12
        radius: 6
        color: "transparent"
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? row.look.focusRing : row.look.faintLine

        TextInput {
            id: input
            objectName: "divisionsField"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            font: row.look.font
            color: row.look.textColor
            clip: true
            selectByMouse: true
            activeFocusOnTab: true
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            text: row.viewModel ? row.viewModel.divisions : ""
            onTextEdited: row.viewModel.divisions = text
            Accessible.role: Accessible.EditableText
            Accessible.name: "The number of divisions"
        }
    }

    Text {
        id: hint
        objectName: "divisionsHint"
        y: box.height + 4
        width: row.width
        wrapMode: Text.Wrap
        visible: text !== ""
        text: row.viewModel ? row.viewModel.hint : ""
        // The callout size: a little under the body text.
        font.family: row.look.font.family
        font.pixelSize: Math.round(row.look.font.pixelSize * 16 / 17)
        color: row.look.tint("red", row.look.textColor)
        opacity: 0.5
    }
}
