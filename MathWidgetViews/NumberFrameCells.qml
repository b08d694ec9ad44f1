import QtQuick

// What a listener meets of a number frame: a table of its cells, each "circle" or "empty", to
// walk cell by cell. It draws nothing; it lies over the frame's scene.
Item {
    id: cells
    required property var viewModel

    Accessible.role: Accessible.Table
    Accessible.name: viewModel.accessibleName

    Repeater {
        model: cells.viewModel.cellNames
        Item {
            required property string modelData
            required property int index
            readonly property int row: Math.floor(index / cells.viewModel.columns)
            readonly property int column: index % cells.viewModel.columns
            x: column * cells.width / cells.viewModel.columns
            y: row * cells.height / cells.viewModel.rows
            width: cells.width / cells.viewModel.columns
            height: cells.height / cells.viewModel.rows
            Accessible.role: Accessible.Cell
            Accessible.name: "Row " + (row + 1) + ", column " + (column + 1) + ": " + modelData
        }
    }
}
