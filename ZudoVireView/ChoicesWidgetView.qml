import QtQuick
import ZudoVireView
import QtQuick.Layouts

// Multiple choice: two columns filled row by row, 4 points between columns and 12 between rows.
// Cells are reachable with Tab and the arrow keys and chosen with Enter or Space.
Item {
    id: root
    required property ChoicesViewModel viewModel
    readonly property WidgetLook look: viewModel.look

    width: parent ? parent.width : implicitWidth
    implicitWidth: 320
    implicitHeight: grid.implicitHeight

    function cell(index) { return cells.itemAt(index) }

    GridLayout {
        id: grid
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: 4
        rowSpacing: 12

        Repeater {
            id: cells
            model: root.viewModel.count

            delegate: Item {
                id: cellItem
                required property int index
                readonly property bool selected: root.viewModel.selectedIndex === index
                readonly property real lineWidth: root.viewModel.lineWidths[index]
                readonly property color lineColor:
                    root.look.tint(root.viewModel.tints[index], root.look.outline)

                objectName: "choice_" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal columns
                Layout.fillHeight: !root.viewModel.compactVertical
                Layout.alignment: Qt.AlignTop
                Layout.minimumHeight: 56
                implicitHeight: Math.max(56, label.implicitHeight + 16)
                enabled: root.viewModel.cellsEnabled
                activeFocusOnTab: true

                Accessible.role: Accessible.RadioButton
                Accessible.name: root.viewModel.accessibleNames[index]
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: root.viewModel.choose(index)

                Keys.onPressed: (event) => {
                    let step = 0
                    switch (event.key) {
                    case Qt.Key_Return: case Qt.Key_Enter: case Qt.Key_Space:
                        root.viewModel.choose(index); event.accepted = true; return
                    case Qt.Key_Left: step = -1; break
                    case Qt.Key_Right: step = 1; break
                    case Qt.Key_Up: step = -2; break
                    case Qt.Key_Down: step = 2; break
                    default: return
                    }
                    const next = root.cell(index + step)
                    if (next) next.forceActiveFocus(Qt.TabFocusReason)
                    event.accepted = true
                }

                // The outline, inset by half its width so it stays inside the cell.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: cellItem.lineWidth / 2
                    radius: 16
                    color: "transparent"
                    border.width: cellItem.lineWidth
                    border.color: cellItem.lineColor
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 19
                    color: "transparent"
                    border.width: 2
                    border.color: root.look.focusRing
                    visible: cellItem.activeFocus
                }

                ItemContent {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 16)
                    look: root.look
                    text: root.viewModel.choiceText(cellItem.index)
                    factory: root.viewModel
                    factoryIndex: cellItem.index
                }

                TapHandler {
                    onTapped: root.viewModel.choose(cellItem.index)
                }
            }
        }
    }
}
