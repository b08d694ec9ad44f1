import QtQuick
import ZudoVireView

// A typed answer: the field, 160 points wide, framed by an outline 16 points beyond it on every
// side, and the widget's own Check button when it is the statement's only answer widget.
Item {
    id: root
    required property KeyboardInputViewModel viewModel
    readonly property WidgetLook look: viewModel.look
    readonly property bool taking: viewModel.state === AnswerState.Showing || viewModel.state === AnswerState.Answering

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 16 // the button's leading padding, beside the outline

        Item {
            width: 160 + 32
            height: Math.max(field.implicitHeight, 24) + 32

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: "transparent"
                border.width: root.taking ? 0.5 : 3
                border.color: root.look.tint(root.viewModel.tint, root.look.faintLine)
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: 7
                color: "transparent"
                border.width: 2
                border.color: root.look.focusRing
                visible: field.activeFocus
            }

            TextInput {
                id: field
                objectName: "field"
                x: 16
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                font: root.look.font
                color: root.look.textColor
                selectByMouse: true
                clip: true
                // A revealed answer is shown, not edited.
                readOnly: root.viewModel.state === AnswerState.Revealed
                inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
                                  | Qt.ImhNoAutoUppercase
                EnterKey.type: Qt.EnterKeyDone
                text: root.viewModel.text
                onTextEdited: root.viewModel.text = text
                onAccepted: root.viewModel.submit()
                activeFocusOnTab: true

                Accessible.role: Accessible.EditableText
                Accessible.name: root.viewModel.accessibleName
                Accessible.description: root.viewModel.exampleAnswer

                Text {
                    anchors.fill: parent
                    text: root.viewModel.exampleAnswer
                    font: field.font
                    color: root.look.faintLine
                    visible: field.text.length === 0
                    elide: Text.ElideRight
                }
            }
        }

        PillButton {
            objectName: "checkButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.viewModel.checkButtonVisible
            look: root.look
            title: "Check"
            font: root.look.buttonFont
            labelPadding: root.look.buttonPadding
            fill: root.look.accent
            enabled: root.viewModel.checkButtonEnabled
            disabledReason: "Type an answer first."
            onClicked: root.viewModel.pressCheck()
        }
    }
}
