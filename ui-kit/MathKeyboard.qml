import QtQuick
import QtQuick.Window
import UiKit

// The on-screen math keyboard, built from plain items so it looks the same on every renderer.
// Every key is a touch cell at least `minimumKeySize` points each way; while keys of that size
// fit, the keyboard stays under `maximumHeightFraction` of `screenHeight`. Keys go to
// `target`, a MathField, and are announced by keyPressed.
Rectangle {
    id: keyboard

    property MathField target: null
    // The app's dark palette.
    property bool dark: false
    property real screenHeight: Window.height > 0 ? Window.height : 800
    property real maximumHeightFraction: 0.4
    property real minimumKeySize: 44
    property real maximumKeyHeight: 54

    readonly property var rows: MathKeyboardLayout.rows
    readonly property int columns: MathKeyboardLayout.columns
    // Narrow phones get narrower gaps, so that the touch cells stay 44 points wide.
    readonly property real gap: width < 360 ? 4 : 6
    readonly property real padding: gap / 2 + 1
    readonly property real cellWidth: (width - 2 * padding) / columns
    readonly property real cellHeight: Math.max(
        minimumKeySize + gap,
        Math.min(maximumKeyHeight + gap,
                 (maximumHeightFraction * screenHeight - 2 * padding - 1) / rows.length))

    // The palette, light or dark.
    readonly property color backgroundColor: keyboard.dark ? "#1c1c1e" : "#d1d4da"
    readonly property color characterKeyColor: keyboard.dark ? "#5c5c60" : "#ffffff"
    readonly property color operationKeyColor: keyboard.dark ? "#47474b" : "#e9ebef"
    readonly property color editingKeyColor: keyboard.dark ? "#3a3a3d" : "#acb1ba"
    readonly property color doneKeyColor: keyboard.dark ? "#0a84ff" : "#007aff"
    readonly property color pressedKeyColor: keyboard.dark ? "#7d7d82" : "#bfc3cb"
    readonly property color textColor: keyboard.dark ? "#ffffff" : "#000000"
    readonly property color doneTextColor: "#ffffff"
    readonly property color shadowColor: keyboard.dark ? "#000000" : "#898a8d"

    signal keyPressed(string identifier)
    // A long press on backspace cleared the field.
    signal cleared()

    function press(identifier) {
        if (target)
            target.pressKey(identifier)
        keyPressed(identifier)
    }

    function clear() {
        if (target)
            target.eraseAll()
        cleared()
    }

    implicitWidth: columns * (minimumKeySize + 8) + 8
    implicitHeight: rows.length * cellHeight + 2 * padding
    color: backgroundColor

    Column {
        x: keyboard.padding
        y: keyboard.padding

        Repeater {
            model: keyboard.rows

            delegate: Row {
                id: row
                required property var modelData

                Repeater {
                    model: row.modelData

                    delegate: Item {
                        id: cell
                        required property var modelData
                        readonly property string role: modelData.role
                        readonly property bool formula: modelData.latexLabel !== ""

                        objectName: "key_" + modelData.identifier
                        width: keyboard.cellWidth * modelData.width
                        height: keyboard.cellHeight
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.accessibilityLabel

                        Rectangle {
                            x: key.x
                            y: key.y + 1
                            width: key.width
                            height: key.height
                            radius: key.radius
                            color: keyboard.shadowColor
                        }

                        Rectangle {
                            id: key
                            anchors.fill: parent
                            anchors.margins: keyboard.gap / 2
                            radius: 5
                            color: area.pressed ? keyboard.pressedKeyColor
                                 : cell.role === "done" ? keyboard.doneKeyColor
                                 : cell.role === "editing" ? keyboard.editingKeyColor
                                 : cell.role === "character" ? keyboard.characterKeyColor
                                 : keyboard.operationKeyColor

                            Text {
                                visible: !cell.formula
                                anchors.centerIn: parent
                                text: cell.modelData.label
                                color: cell.role === "done" ? keyboard.doneTextColor
                                                            : keyboard.textColor
                                font.pixelSize: Math.round(Math.min(key.height * 0.5, 24))
                            }

                            Loader {
                                active: cell.formula
                                anchors.centerIn: parent
                                sourceComponent: MathLabel {
                                    latex: cell.modelData.latexLabel
                                    fontSize: Math.min(key.height * 0.42, 22)
                                    mode: MathLabel.Text
                                    color: keyboard.textColor
                                }
                            }
                        }

                        MouseArea {
                            id: area
                            anchors.fill: parent
                            pressAndHoldInterval: 450
                            onClicked: keyboard.press(cell.modelData.identifier)
                            // Held down, backspace clears the field and the arrows repeat;
                            // any other key still types once when let go.
                            onPressAndHold: mouse => {
                                if (cell.modelData.identifier === "backspace") {
                                    keyboard.clear()
                                } else if (cell.role === "editing") {
                                    keyboard.press(cell.modelData.identifier)
                                    repeat.start()
                                } else {
                                    mouse.accepted = false
                                }
                            }
                            onReleased: repeat.stop()
                            onCanceled: repeat.stop()
                        }

                        Timer {
                            id: repeat
                            interval: 90
                            repeat: true
                            onTriggered: keyboard.press(cell.modelData.identifier)
                        }
                    }
                }
            }
        }
    }
}
