import QtQuick
import QtQuick.Templates as T
import UiKit
import TessaryKit
import ProblemView
import Velquor

// The practice screen inside the navigation stack: the bar with exit, the scratch-pad toggle,
// the score and the run's items (the explanation, the next problem; undo and redo while the
// pad's tools show), over the practice view.
Rectangle {
    id: screen
    objectName: "practiceScreen"

    property AppController app
    property ProblemViewController controller
    property color subjectColor: "red"

    signal back()
    signal explanationWanted()

    // A typed answer starts at once: the answer field takes the keys whenever a problem appears
    // on the screen on top (the window's keyboard then docks below it).
    function focusAnswer() {
        if (screen.controller && T.StackView.status === T.StackView.Active)
            screen.controller.focusAnswerField()
    }
    T.StackView.onActivated: Qt.callLater(screen.focusAnswer)

    // Back from the keyboard (Escape, Alt+Left) asks as the exit button does; on the open
    // prompt it answers "No".
    function handleBack() {
        const prompt = exitPrompt.item
        if (prompt && prompt.open) {
            prompt.open = false
            Qt.callLater(screen.focusAnswer)
        } else {
            exitPrompt.sheet().open = true
        }
        return true
    }
    Connections {
        target: screen.controller
        function onProblemChanged() { Qt.callLater(screen.focusAnswer) }
    }

    color: Theme.systemBackground

    // The score's colours, darkened in light appearance so the digits keep 4.5:1 on white.
    readonly property color green: Theme.dark ? Theme.systemGreen : "#1E7B34"
    readonly property color red: Theme.dark ? "#FF453A" : "#D70015"

    // A symbol button of the bar.
    component SymbolButton: Item {
        id: button
        property string symbol
        property string label
        // Said when the button cannot be used.
        property string disabledReason
        signal clicked()
        implicitWidth: Theme.minimumTouchTarget
        implicitHeight: Theme.minimumTouchTarget
        opacity: area.pressed ? 0.4 : 1
        activeFocusOnTab: true
        Keys.onReturnPressed: if (button.enabled) button.clicked()
        Keys.onEnterPressed: if (button.enabled) button.clicked()
        Keys.onSpacePressed: if (button.enabled) button.clicked()
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.description: enabled ? "" : disabledReason
        Accessible.onPressAction: if (button.enabled) button.clicked()
        FocusRing {}
        SymbolImage {
            anchors.centerIn: parent
            width: 24 * Theme.fontScale
            height: 24 * Theme.fontScale
            symbol: button.symbol
            color: Theme.systemBlue
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1

        Row {
            objectName: "scoreTitle"
            Accessible.role: Accessible.Heading
            Accessible.name: correctText.text + " correct, " + wrongText.text + " wrong"
            Text {
                id: correctText
                objectName: "titleCorrect"
                text: screen.controller ? screen.controller.correct : 0
                color: screen.green
                font.pixelSize: 20 * Theme.fontScale
                font.bold: true
            }
            Text {
                text: " / "
                color: Theme.label
                font.pixelSize: 20 * Theme.fontScale
                font.bold: true
            }
            Text {
                id: wrongText
                objectName: "titleWrong"
                text: screen.controller ? screen.controller.wrong : 0
                color: screen.red
                font.pixelSize: 20 * Theme.fontScale
                font.bold: true
            }
        }

        leadingItems: [
            SymbolButton {
                objectName: "exitButton"
                symbol: "xmark"
                label: "Exit"
                onClicked: screen.handleBack()
            },
            Rectangle {
                id: padToggle
                objectName: "scratchPadToggle"
                width: 44
                height: 44
                radius: 10
                color: practice.scratchPad.shown ? Qt.rgba(0.78, 0.78, 0.8, 0.5) : "transparent"
                Behavior on color { ColorAnimation { duration: 300 } }
                activeFocusOnTab: true
                Keys.onReturnPressed: screen.toggleScratchPad()
                Keys.onEnterPressed: screen.toggleScratchPad()
                Keys.onSpacePressed: screen.toggleScratchPad()
                FocusRing {}
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Scratch pad"
                Accessible.checked: practice.scratchPad.shown
                Accessible.onPressAction: screen.toggleScratchPad()
                SymbolImage {
                    anchors.centerIn: parent
                    width: 26 * Theme.fontScale
                    height: 26 * Theme.fontScale
                    symbol: "pencil.and.outline"
                    color: Theme.systemBlue
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: screen.toggleScratchPad()
                }
            }
        ]

        trailingItems: [
            // The run's items, the first rightmost; the pad's own while its tools show.
            Row {
                objectName: "rightBarItems"
                visible: !practice.scratchPad.toolsShown
                AccessibleScope.hidden: !visible
                layoutDirection: Qt.RightToLeft
                Repeater {
                    model: screen.controller ? screen.controller.rightBarItems : []
                    SymbolButton {
                        id: item
                        required property string modelData
                        objectName: "barItem_" + modelData
                        symbol: modelData
                        label: modelData === "book" ? "Explanation" : "Next problem"
                        onClicked: {
                            if (modelData === "book")
                                screen.showExplanation()
                            else if (screen.controller)
                                screen.controller.nextProblem()
                        }
                        SequentialAnimation {
                            id: bounce
                            loops: 3
                            NumberAnimation { target: item; property: "scale"; to: 1.25; duration: 120; easing.type: Easing.OutQuad }
                            NumberAnimation { target: item; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutBounce }
                        }
                        Connections {
                            target: screen.controller
                            function onBounceExplanation() {
                                if (item.modelData === "book")
                                    bounce.restart()
                            }
                        }
                    }
                }
            },
            Row {
                objectName: "padItems"
                visible: practice.scratchPad.toolsShown
                AccessibleScope.hidden: !visible
                SymbolButton {
                    objectName: "undoButton"
                    symbol: "arrow.uturn.backward"
                    label: "Undo"
                    disabledReason: "Nothing to undo"
                    enabled: practice.scratchPad.canUndo
                    opacity: enabled ? 1 : 0.3
                    onClicked: practice.scratchPad.undo()
                }
                SymbolButton {
                    objectName: "redoButton"
                    symbol: "arrow.uturn.forward"
                    label: "Redo"
                    disabledReason: "Nothing to redo"
                    enabled: practice.scratchPad.canRedo
                    opacity: enabled ? 1 : 0.3
                    onClicked: practice.scratchPad.redo()
                }
            }
        ]
    }

    PracticeView {
        id: practice
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        controller: screen.controller
        subjectColor: screen.subjectColor
    }

    SheetLoader {
        id: exitPrompt
        sourceComponent: ChoicePrompt {
            objectName: "exitPrompt"
            title: "Exit"
            message: "Do you want to exit?"
            declineText: "No"
            acceptText: "Yes"
            onAccepted: screen.back()
            // Staying: the keys go back to the answer.
            onDeclined: Qt.callLater(screen.focusAnswer)
        }
    }

    function toggleScratchPad() {
        const pad = practice.scratchPad
        if (pad.shown) {
            pad.hide()
            if (controller)
                controller.scratchPadClosing()
            Qt.callLater(screen.focusAnswer)
            return
        }
        if (controller)
            controller.scratchPadOpening()
        pad.show(function() {}, function() {
            if (screen.controller)
                screen.controller.scratchPadHidden()
        })
    }

    function showExplanation() {
        if (controller)
            controller.showExplanation()
    }

    Connections {
        target: screen.controller
        function onExplanationRequested() { screen.explanationWanted() }
    }
}
