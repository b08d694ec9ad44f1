import QtQuick
import UiKit

// Formulas in text mode set in lines of text on the text's baseline (the faint red line), as
// statements and explanation steps set them; an error rendering last.
Rectangle {
    width: 560
    height: column.height + 24
    color: "white"

    Column {
        id: column
        x: 12
        y: 12
        spacing: 14

        Repeater {
            model: [
                ["xits", "What is ", "\\frac{3}{4}+\\frac{5}{6}", " in lowest terms?"],
                ["termes", "Simplify ", "\\frac{6\\times\\textbf{2}}{8\\times\\textbf{2}}", " now."],
                ["latinModern", "The angle ", "135^{\\circ}", " is obtuse."],
                ["latinModern", "Count: ", "🍎🍎🍎", " apples."],
                ["latinModern", "Broken: ", "\\frac{1", " shows its error."]
            ]

            delegate: Item {
                required property var modelData
                width: 530
                height: Math.max(before.y + before.height, label.y + label.height)

                Rectangle {
                    y: before.y + before.baselineOffset
                    width: parent.width
                    height: 1
                    color: "#40ff0000"
                }
                Text {
                    id: before
                    y: Math.max(0, label.baselineOffset - baselineOffset)
                    text: modelData[1]
                    font.pixelSize: 18
                }
                MathLabel {
                    id: label
                    x: before.width
                    anchors.baseline: before.baseline
                    latex: modelData[2]
                    fontType: modelData[0]
                    fontSize: 18
                    mode: MathLabel.Text
                }
                Text {
                    x: label.x + label.width
                    anchors.baseline: before.baseline
                    text: modelData[3]
                    font.pixelSize: 18
                }
            }
        }
    }
}
