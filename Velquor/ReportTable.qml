import QtQuick
import UiKit

// The figures of a chart as a table: a header row and one row per entry, each row read out
// whole by a screen reader and each cell with its column's name.
Column {
    id: table

    // The table's name for assistive technology ("Problems and minutes per day").
    property string title
    property var headers: []
    // Rows of cell texts.
    property var rows: []
    // One sentence per row, what a screen reader says for it.
    property var rowNames: []
    // Each column's share of the width; the first column takes what is left.
    property var widths: []
    // Row object names are `name` + ":" + the first cell.
    property string name: "table"

    spacing: 0
    Accessible.role: Accessible.Table
    Accessible.name: title

    function widthOf(column) {
        if (column > 0)
            return table.width * (table.widths[column] || 0.2)
        let rest = 1
        for (let i = 1; i < table.headers.length; ++i)
            rest -= (table.widths[i] || 0.2)
        return table.width * rest
    }

    Row {
        objectName: table.name + "Header"
        Accessible.role: Accessible.Row
        Accessible.name: table.headers.join(", ")
        Repeater {
            model: table.headers
            delegate: Text {
                required property string modelData
                required property int index
                width: table.widthOf(index)
                height: implicitHeight + 8
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: index > 0 ? Text.AlignRight : Text.AlignLeft
                elide: Text.ElideRight
                text: modelData
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.fontScale
                font.weight: Font.DemiBold
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: modelData
            }
        }
    }

    Repeater {
        model: table.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: table.name + ":" + modelData[0]
            width: table.width
            height: cells.height
            color: index % 2 === 0 ? Theme.secondarySystemBackground : "transparent"
            radius: 4
            Accessible.role: Accessible.Row
            Accessible.name: table.rowNames[index] || modelData.join(", ")

            Row {
                id: cells
                Repeater {
                    model: row.modelData
                    delegate: Text {
                        required property string modelData
                        required property int index
                        width: table.widthOf(index)
                        leftPadding: index === 0 ? 6 : 0
                        rightPadding: index === table.headers.length - 1 ? 6 : 0
                        height: implicitHeight + 8
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: index > 0 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        text: modelData
                        color: Theme.label
                        font.pixelSize: 15 * Theme.fontScale
                        Accessible.role: Accessible.Cell
                        Accessible.name: (table.headers[index] || "") + ": " + modelData
                    }
                }
            }
        }
    }
}
