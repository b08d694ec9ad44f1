import QtQuick
import UiKit
import Velquor

// "Print a worksheet": how many problems, in how many columns, on which paper, with or without
// the answer key and its explanations; Print saves the PDF in Documents and opens it, and the
// sheet says where it went. Over the whole screen, dimming it; Cancel or Close takes it away.
Rectangle {
    id: sheet
    objectName: "worksheetSheet"

    // The variations the problems come from, in turn, and what the sheet is called.
    property var keys: []
    property string title
    property WorksheetPrinter printer: WorksheetPrinter {}

    property int count: 20
    property int columns: 2
    property string paper: printer.defaultPaper
    // "none", "answers" or "explanations".
    property string key: "answers"

    signal closed()

    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.3)

    // Nothing under the sheet takes touches or wheels.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    FocusTrap {
        enabled: sheet.visible
        scope: card
    }

    Keys.onEscapePressed: sheet.closed()

    component Choice: Rectangle {
        id: choice
        property string text
        property bool selected: false
        signal chosen()

        implicitWidth: Math.max(Theme.minimumTouchTarget, choiceLabel.implicitWidth + 24)
        implicitHeight: Theme.minimumTouchTarget
        radius: 8
        color: selected ? Theme.actionFill : Theme.secondarySystemBackground
        border.width: 1
        border.color: Theme.systemGray4
        activeFocusOnTab: true
        Keys.onSpacePressed: choice.chosen()
        Keys.onReturnPressed: choice.chosen()
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: selected
        Accessible.onPressAction: choice.chosen()

        FocusRing {}
        Text {
            id: choiceLabel
            anchors.centerIn: parent
            text: choice.text
            color: choice.selected ? "white" : Theme.label
            font.pixelSize: 15 * Theme.fontScale
            font.weight: choice.selected ? Font.DemiBold : Font.Normal
        }
        MouseArea {
            anchors.fill: parent
            onClicked: choice.chosen()
        }
    }

    component Caption: Text {
        color: Theme.secondaryLabel
        font.pixelSize: 13 * Theme.fontScale
        font.weight: Font.DemiBold
    }

    Rectangle {
        id: card
        objectName: "worksheetCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        height: column.implicitHeight + 32
        radius: Theme.cornerRadius
        color: Theme.cardBackground

        Column {
            id: column
            x: 16
            y: 16
            width: card.width - 32
            spacing: 12

            Text {
                width: parent.width
                text: "Print a worksheet"
                color: Theme.label
                font.pixelSize: 20 * Theme.fontScale
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                text: sheet.title
                visible: text !== ""
                wrapMode: Text.Wrap
                color: Theme.secondaryLabel
                font.pixelSize: 15 * Theme.fontScale
            }

            Caption { text: "Problems" }
            Row {
                spacing: 8
                Choice {
                    objectName: "fewerProblems"
                    text: "−"
                    Accessible.role: Accessible.Button
                    Accessible.name: "Fewer problems"
                    onChosen: sheet.count = sheet.count > 5 ? sheet.count - 5 : 1
                }
                Text {
                    objectName: "problemCount"
                    width: 56
                    height: Theme.minimumTouchTarget
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: sheet.count
                    color: Theme.label
                    font.pixelSize: 17 * Theme.fontScale
                    Accessible.role: Accessible.StaticText
                    Accessible.name: sheet.count + " problems"
                }
                Choice {
                    objectName: "moreProblems"
                    text: "+"
                    Accessible.role: Accessible.Button
                    Accessible.name: "More problems"
                    onChosen: sheet.count = sheet.count < 5 ? 5 : Math.min(100, sheet.count + 5)
                }
            }

            Caption { text: "Columns" }
            Row {
                spacing: 8
                Repeater {
                    model: [1, 2, 3]
                    Choice {
                        required property int modelData
                        objectName: "columns:" + modelData
                        text: modelData
                        Accessible.name: modelData + (modelData === 1 ? " column" : " columns")
                        selected: sheet.columns === modelData
                        onChosen: sheet.columns = modelData
                    }
                }
            }

            Caption { text: "Paper" }
            Row {
                spacing: 8
                Choice {
                    objectName: "paper:a4"
                    text: "A4"
                    selected: sheet.paper === "a4"
                    onChosen: sheet.paper = "a4"
                }
                Choice {
                    objectName: "paper:letter"
                    text: "US Letter"
                    selected: sheet.paper === "letter"
                    onChosen: sheet.paper = "letter"
                }
            }

            Caption { text: "Answer key" }
            Flow {
                width: parent.width
                spacing: 8
                Choice {
                    objectName: "key:none"
                    text: "None"
                    selected: sheet.key === "none"
                    onChosen: sheet.key = "none"
                }
                Choice {
                    objectName: "key:answers"
                    text: "Answers"
                    selected: sheet.key === "answers"
                    onChosen: sheet.key = "answers"
                }
                Choice {
                    objectName: "key:explanations"
                    text: "With explanations"
                    selected: sheet.key === "explanations"
                    onChosen: sheet.key = "explanations"
                }
            }

            Text {
                objectName: "worksheetMessage"
                width: parent.width
                visible: text !== ""
                text: sheet.printer.message
                wrapMode: Text.Wrap
                color: sheet.printer.saved ? Theme.label : (Theme.dark ? "#FF6961" : "#B3261E")
                font.pixelSize: 15 * Theme.fontScale
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                anchors.right: parent.right
                spacing: 8
                CardButton {
                    objectName: "worksheetCancel"
                    width: 110
                    radius: 10
                    text: sheet.printer.saved ? "Close" : "Cancel"
                    fillColor: Theme.systemGray4
                    textColor: Theme.label
                    onClicked: sheet.closed()
                }
                CardButton {
                    objectName: "worksheetPrint"
                    width: 110
                    radius: 10
                    text: "Print"
                    fillColor: Theme.actionFill
                    textColor: "white"
                    onClicked: sheet.printer.print(sheet.keys, sheet.count, sheet.columns,
                                                   sheet.paper, sheet.key !== "none",
                                                   sheet.key === "explanations")
                }
            }
        }
    }
}
