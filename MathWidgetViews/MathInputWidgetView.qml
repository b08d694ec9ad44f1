import QtQuick
import UiKit
import ZudoVireView

// The math-input widget: its math field inside a rounded outline, faint while it takes input
// (the focus ring while focused), 3 points in the state's colour once checked or revealed. The
// field fills the outline, so a tap anywhere in it places the caret and calls the keyboard.
Item {
    id: root
    required property var viewModel
    required property WidgetLook look
    readonly property MathField field: field
    readonly property int answerState: viewModel ? viewModel.answerState : AnswerState.Showing
    readonly property bool taking: answerState === AnswerState.Showing
                                   || answerState === AnswerState.Answering

    implicitHeight: Math.max(field.implicitHeight, 44)

    MathField {
        id: field
        objectName: "mathInputField"
        anchors.fill: parent
        leftInset: 10
        rightInset: 10
        topInset: 8
        bottomInset: 8
        backgroundColor: "transparent"
        // A revealed answer is shown, not edited.
        readOnly: root.answerState === AnswerState.Revealed
        Accessible.role: Accessible.EditableText
        Accessible.name: "Answer"
    }

    Rectangle {
        objectName: "outline"
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: root.taking ? (field.activeFocus ? 2 : 1) : 3
        border.color: !root.taking
                      ? root.look.tint(root.answerState === AnswerState.Revealed ? "orange"
                                       : root.viewModel.answeredCorrectly ? "green" : "red",
                                       root.look.faintLine)
                      : field.activeFocus ? root.look.focusRing : root.look.faintLine
    }
}
