import QtQuick
import UiKit
import ZudoVireView
import ProblemView
import Speech

// The content of an explanation screen below its navigation bar: the steps as labels in one
// column, or a ZudoVire explanation laid out by the statement view. No explanation, or no
// steps, leaves it empty.
Rectangle {
    id: view
    objectName: "explanationView"

    property ExplanationModel model

    // Tablet-sized windows (regular in both directions) get the larger text.
    readonly property real stepFontSize: view.model ? view.model.fontSizeForWindow(
        view.Window.width > 0 ? view.Window.width : view.width,
        view.Window.height > 0 ? view.Window.height : view.height) : 18
    readonly property color stepColor: Theme.dark ? Theme.systemBackground
                                                  : Qt.rgba(245 / 255, 245 / 255, 245 / 255, 1)

    color: Theme.systemBackground

    Flickable {
        id: stepsScroll
        objectName: "stepsScroll"
        anchors.fill: parent
        visible: view.model !== null && view.model.kind === "steps"
        contentWidth: width
        contentHeight: stepsColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            anchors.fill: parent
            z: -1
            color: Theme.dark ? Theme.systemBackground : "white"
        }

        Rectangle {
            width: stepsScroll.width
            height: stepsColumn.height
            color: view.stepColor

            Column {
                id: stepsColumn
                objectName: "stepsColumn"
                x: 8
                width: parent.width - 16

                Repeater {
                    model: stepsScroll.visible ? view.model.steps : []

                    delegate: Loader {
                        required property var modelData
                        width: stepsColumn.width
                        sourceComponent: modelData.kind === "mathText" ? mathStep
                                       : modelData.kind === "attributedStr" ? attributedStep
                                       : null
                        // Every label is at least 15 points high.
                        height: item ? Math.max(15, item.implicitHeight) : 0
                        SpeakerButton { anchors.right: parent.right; y: 4; z: 1; parts: [ReadAloud.spokenStep(modelData)] }

                        Component {
                            id: mathStep
                            MathTextLabel {
                                objectName: "mathStep"
                                width: stepsColumn.width
                                mathText: modelData.text
                                textAlignment: modelData.alignment
                                fontSize: view.stepFontSize
                            }
                        }
                        Component {
                            id: attributedStep
                            AttributedTextLabel {
                                objectName: "attributedStep"
                                width: stepsColumn.width
                                runs: modelData.runs
                                textAlignment: modelData.alignment
                            }
                        }
                    }
                }
            }
        }
    }

    Flickable {
        id: zudoVireScroll
        objectName: "zudoVireScroll"
        anchors.fill: parent
        visible: view.model !== null && view.model.kind === "zudovire"
        contentWidth: width
        contentHeight: statement.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        SpeakerButton {
            x: parent.width - width - 8; y: 8; z: 1
            parts: view.model ? ReadAloud.spokenDocument(view.model.document) : []
        }
        StatementView {
            id: statement
            objectName: "explanationStatement"
            x: 16
            y: 16
            width: zudoVireScroll.width - 32
            fontSize: 18
            // Shown only: it takes no input and reports no state.
            enabled: false
            Component.onCompleted: if (view.model) view.model.prepareStatementView(statement)
        }
        Binding {
            target: statement
            property: "document"
            value: view.model ? view.model.document : null
            when: zudoVireScroll.visible
        }
    }
}
