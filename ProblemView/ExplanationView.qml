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
                // Clear of the navigation bar above and of the screen's bottom edge.
                topPadding: 16
                bottomPadding: 16

                Repeater {
                    id: stepsRepeater
                    model: stepsScroll.visible ? view.model.steps : []

                    // Steps stack as lines inside one step do: baselines 1.2 em apart unless a
                    // tall formula would then touch the next step, then 0.1 em between them.
                    delegate: Item {
                        id: step
                        required property var modelData
                        required property int index
                        readonly property Item label: loader.item
                        readonly property real ascent: label && label.firstAscent !== undefined
                                                       ? label.firstAscent : 0
                        readonly property real descent: label && label.lastDescent !== undefined
                                                        ? label.lastDescent : 0
                        readonly property Item previous: index > 0 ? stepsRepeater.itemAt(index - 1)
                                                                   : null
                        readonly property real gap: {
                            if (!previous)
                                return 0
                            const skip = 1.2 * view.stepFontSize
                            const lineSkip = 0.1 * view.stepFontSize
                            const together = previous.descent + ascent
                            // Text without line metrics gets a quarter of a line.
                            if (together === 0)
                                return 0.25 * view.stepFontSize
                            return together + lineSkip <= skip ? skip - together : lineSkip
                        }
                        width: stepsColumn.width
                        height: gap + loader.height

                        Loader {
                            id: loader
                            y: step.gap
                            width: stepsColumn.width
                            sourceComponent: step.modelData.kind === "mathText" ? mathStep
                                           : step.modelData.kind === "attributedStr" ? attributedStep
                                           : null
                            // Every label is at least 15 points high.
                            height: item ? Math.max(15, item.implicitHeight) : 0
                        }
                        SpeakerButton {
                            anchors.right: parent.right
                            y: step.gap + 4
                            z: 1
                            parts: [ReadAloud.spokenStep(step.modelData)]
                        }

                        Component {
                            id: mathStep
                            MathTextLabel {
                                objectName: "mathStep"
                                width: stepsColumn.width
                                mathText: step.modelData.text
                                textAlignment: step.modelData.alignment
                                fontSize: view.stepFontSize
                            }
                        }
                        Component {
                            id: attributedStep
                            AttributedTextLabel {
                                objectName: "attributedStep"
                                width: stepsColumn.width
                                runs: step.modelData.runs
                                textAlignment: step.modelData.alignment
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
