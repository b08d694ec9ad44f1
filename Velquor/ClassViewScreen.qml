import QtQuick
import QtQuick.Templates as T
import UiKit
import Velquor

// Learners by chapters for a teacher or parent: each cell the share right the first time, in a
// colour from red to green, with the number of problems under it. Tapping a header sorts by it
// (again: the other way round).
Rectangle {
    id: screen
    objectName: "classViewScreen"

    property AppController app
    property ClassViewController model

    signal back()

    readonly property real nameWidth: Math.min(140, width * 0.3)
    readonly property real cellWidth: 96
    readonly property real cellHeight: 56

    color: Theme.systemBackground
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    function cellColor(percent) {
        if (percent < 0)
            return "transparent"
        // Green from 80 %, amber from 50 %, red below; see-through so the text keeps its colour.
        const alpha = Theme.dark ? 0.55 : 0.4
        if (percent >= 80)
            return Qt.rgba(0x37 / 255, 0xBC / 255, 0x9B / 255, alpha)
        if (percent >= 50)
            return Qt.rgba(0xF6 / 255, 0xBB / 255, 0x42 / 255, alpha)
        return Qt.rgba(0xE9 / 255, 0x57 / 255, 0x3F / 255, alpha)
    }

    function arrow(column) {
        if (!model || model.sortColumn !== column)
            return ""
        return model.ascending ? " ▲" : " ▼"
    }

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: "Class view"
        showsBack: true
        onBack: screen.back()
    }

    Text {
        id: note
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.margins: 16
        wrapMode: Text.Wrap
        text: screen.model && screen.model.columns.length > 0
              ? "Right the first time, per chapter, with the number of problems. Tap a heading to sort."
              : "No problems have been practised yet."
        color: Theme.secondaryText
        font.pixelSize: 15 * Theme.fontScale
    }

    Flickable {
        id: scroll
        objectName: "classViewScroll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: note.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: grid.width + 32
        contentHeight: grid.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: grid
            objectName: "classGrid"
            x: 16
            Accessible.role: Accessible.Table
            Accessible.name: "Right the first time, learners by chapters"

            Row {
                objectName: "classHeader"
                Accessible.role: Accessible.Row
                Accessible.name: "Learner and chapters"

                HeaderCell {
                    objectName: "sortByName"
                    width: screen.nameWidth
                    text: "Learner" + screen.arrow(-1)
                    spoken: "Learner, sort by name"
                    onClicked: screen.model.sortBy(-1)
                }
                Repeater {
                    model: screen.model ? screen.model.columns : []
                    delegate: HeaderCell {
                        required property var modelData
                        required property int index
                        objectName: "sortBy:" + modelData.chapter
                        width: screen.cellWidth
                        text: modelData.subject + "\n" + modelData.chapter + screen.arrow(index)
                        spoken: modelData.text + ", sort by it"
                        onClicked: screen.model.sortBy(index)
                    }
                }
            }

            Repeater {
                model: screen.model ? screen.model.rows : []
                delegate: Row {
                    id: learnerRow
                    required property var modelData
                    required property int index
                    objectName: "classRow:" + modelData.name
                    Accessible.role: Accessible.Row
                    Accessible.name: modelData.name

                    Rectangle {
                        width: screen.nameWidth
                        height: screen.cellHeight
                        color: learnerRow.index % 2 === 0 ? Theme.secondarySystemBackground
                                                           : "transparent"
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: learnerRow.modelData.name
                            color: Theme.label
                            font.pixelSize: 16 * Theme.fontScale
                            font.weight: Font.DemiBold
                            Accessible.role: Accessible.RowHeader
                            Accessible.name: text
                        }
                    }
                    Repeater {
                        model: learnerRow.modelData.cells
                        delegate: Rectangle {
                            id: cell
                            required property var modelData
                            width: screen.cellWidth
                            height: screen.cellHeight
                            color: learnerRow.index % 2 === 0 ? Theme.secondarySystemBackground
                                                               : "transparent"
                            Accessible.role: Accessible.Cell
                            Accessible.name: modelData.text
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 3
                                radius: 6
                                color: screen.cellColor(cell.modelData.percent)
                                Column {
                                    anchors.centerIn: parent
                                    Text {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: cell.modelData.shown
                                        color: Theme.label
                                        font.pixelSize: 17 * Theme.fontScale
                                        font.weight: Font.DemiBold
                                    }
                                    Text {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        visible: cell.modelData.attempts > 0
                                        text: cell.modelData.attempts + (cell.modelData.attempts === 1
                                                                     ? " problem" : " problems")
                                        color: Theme.secondaryText
                                        font.pixelSize: 11 * Theme.fontScale
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component HeaderCell: Item {
        id: header
        property string text
        property string spoken
        signal clicked()
        height: Math.max(Theme.minimumTouchTarget, label.implicitHeight + 12)
        activeFocusOnTab: true
        Keys.onReturnPressed: header.clicked()
        Keys.onSpacePressed: header.clicked()
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: spoken
        Accessible.onPressAction: header.clicked()
        FocusRing {}
        Text {
            id: label
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            verticalAlignment: Text.AlignBottom
            bottomPadding: 6
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: header.text
            color: Theme.linkText
            font.pixelSize: 13 * Theme.fontScale
            font.weight: Font.DemiBold
        }
        MouseArea {
            anchors.fill: parent
            onClicked: header.clicked()
        }
    }
}
