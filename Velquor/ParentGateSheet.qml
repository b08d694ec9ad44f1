import QtQuick
import UiKit
import TessaryKit
import Velquor

// The parent gate over the whole window: a number written in words to type in digits, or the
// family's PIN. Opening it runs what was asked for; a wrong answer brings a new question.
Rectangle {
    id: gate
    objectName: "parentGate"

    property LearnersController learners

    signal opened()
    signal cancelled()

    color: Theme.systemBackground
    Accessible.role: Accessible.Dialog
    Accessible.name: "Ask a grown-up"

    function tryOpen() {
        if (gate.learners.openGate(answer.text)) {
            answer.text = ""
            problem.text = ""
            gate.opened()
        } else {
            answer.text = ""
            problem.text = gate.learners.hasPin ? "That is not the PIN." : "That is not it. Try this one."
        }
    }

    Component.onCompleted: answer.forceActiveFocus()

    // Taps stay here; nothing below reacts.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Ask a grown-up"
            color: Theme.label
            font.pixelSize: 28 * Theme.fontScale
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "gatePrompt"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: gate.learners ? gate.learners.gatePrompt : ""
            color: Theme.label
            font.pixelSize: 20 * Theme.fontScale
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            width: parent.width
            height: Math.max(Theme.minimumTouchTarget, answer.implicitHeight + 20)
            radius: 10
            color: Theme.secondarySystemBackground
            border.width: answer.activeFocus ? 2 : 1
            border.color: answer.activeFocus ? Theme.systemBlue : Theme.separator

            TextInput {
                id: answer
                objectName: "gateAnswer"
                anchors.fill: parent
                anchors.margins: 10
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: TextInput.AlignHCenter
                color: Theme.label
                font.pixelSize: 22 * Theme.fontScale
                maximumLength: 8
                inputMethodHints: Qt.ImhDigitsOnly
                echoMode: gate.learners && gate.learners.hasPin ? TextInput.Password : TextInput.Normal
                focus: gate.visible
                Accessible.role: Accessible.EditableText
                Accessible.name: gate.learners ? gate.learners.gatePrompt : ""
                onAccepted: gate.tryOpen()
            }
        }
        Text {
            id: problem
            objectName: "gateProblem"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== ""
            color: "#E9573F"
            font.pixelSize: 15 * Theme.fontScale
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SheetButton {
                objectName: "gateCancel"
                text: "Cancel"
                onClicked: {
                    answer.text = ""
                    problem.text = ""
                    gate.cancelled()
                }
            }
            SheetButton {
                objectName: "gateOpen"
                text: "Open"
                prominent: true
                onClicked: gate.tryOpen()
            }
        }
    }
}
