import QtQuick
import ZudoVireView
import QtQuick.Shapes

// The orderer and the matcher: the source (or left) items and the drop area, one drag gesture
// for mouse and touch over the whole widget, the dragged item drawn on top, and for the matcher
// dashed guidelines from each left item to the item placed beside it. Every item reports its
// frame in this item's coordinates.
Item {
    id: root
    required property ItemsViewModel viewModel
    readonly property WidgetLook look: viewModel.look
    readonly property bool done: viewModel.state === AnswerState.Answered || viewModel.state === AnswerState.Revealed

    width: parent ? parent.width : implicitWidth
    implicitWidth: 320
    implicitHeight: viewModel.vertical ? Math.max(sourceColumn.height, dropArea.height)
                                       : sourceRow.height + 24 + dropArea.height

    function sourceItem(index) { return sources.itemAt(index) }
    function entryItem(index) { return entries.itemAt(index) }

    // Frames are reported once per turn of the event loop, after the layout has settled. Each
    // view schedules its own closure: Qt.callLater merges calls of one method across all views,
    // and the new card's report was lost behind the old card's, so its items could not be
    // dragged until something reported again.
    property bool reportPending: false
    function scheduleReport() {
        if (reportPending)
            return
        reportPending = true
        Qt.callLater(function() {
            root.reportPending = false
            root.reportAll()
        })
    }
    function reportAll() {
        // Positioners lay out at the next frame; frames must be known now.
        sourceRow.forceLayout()
        sourceColumn.forceLayout()
        entriesFlow.forceLayout()
        entriesColumn.forceLayout()
        for (let i = 0; i < sources.count; ++i) report(sources.itemAt(i))
        for (let j = 0; j < entries.count; ++j) report(entries.itemAt(j))
        const d = offsetInView(dropArea)
        viewModel.setDropArea(d.x, d.y, dropArea.width, dropArea.height)
    }
    function report(item) {
        if (!item) return
        const p = offsetInView(item)
        viewModel.setItemRect(item.itemId, p.x, p.y, item.width, item.height)
    }
    // An item's place in this view, added up from the positions of the items between. Not
    // mapToItem: that goes through the window, and while the card turns in (a perspective
    // rotation around the whole card) the way back is off by far, so every frame reported
    // during the turn was wrong and drags found no item until the next report.
    function offsetInView(item) {
        let x = 0
        let y = 0
        for (let at = item; at && at !== root; at = at.parent) {
            x += at.x
            y += at.y
        }
        return Qt.point(x, y)
    }
    onWidthChanged: scheduleReport()
    Connections {
        target: root.viewModel
        function onEntriesChanged() { root.scheduleReport() }
    }
    Component.onCompleted: scheduleReport()

    // Not vertical: the source row above the drop area, 24 points apart. Vertical: the source
    // column beside the drop area, 24 points apart.
    readonly property Item sourceBox: viewModel.vertical ? sourceColumn : sourceRow

    // On a wide card (a tablet) the widget stands in the middle rather than in a left column.
    readonly property bool wide: width >= 500
    readonly property real inset: !wide ? 0
        : viewModel.vertical ? Math.max(0, (width - sourceColumn.width - 24 - dropArea.width) / 2)
        : Math.max(0, (width - 16 - sourceRow.width) / 2)

    Row {
        id: sourceRow
        visible: !root.viewModel.vertical
        x: 8 + root.inset
        onXChanged: root.scheduleReport()
        spacing: 8
        Repeater {
            id: sourcesRow
            model: root.viewModel.vertical ? 0 : root.viewModel.sources
            delegate: sourceDelegate
        }
    }
    Column {
        id: sourceColumn
        visible: root.viewModel.vertical
        x: root.inset
        onXChanged: root.scheduleReport()
        topPadding: 8
        spacing: 8
        Repeater {
            id: sourcesColumn
            model: root.viewModel.vertical ? root.viewModel.sources : 0
            delegate: sourceDelegate
        }
    }
    // Whichever of the two repeaters is in use.
    readonly property Repeater sources: viewModel.vertical ? sourcesColumn : sourcesRow

    Component {
        id: sourceDelegate
        ItemFrame {
            required property var modelData
            required property int index
            objectName: "source_" + index
            look: root.look
            itemId: modelData.id
            text: modelData.text
            factory: root.viewModel
            activeFocusOnTab: true
            // The delegate outlives its view for a moment while a card is torn down.
            anchors.horizontalCenter: root && root.viewModel && root.viewModel.vertical
                                      ? parent.horizontalCenter : undefined
            onXChanged: root.scheduleReport()
            onYChanged: root.scheduleReport()
            onWidthChanged: root.scheduleReport()
            onHeightChanged: root.scheduleReport()
            Accessible.role: Accessible.Button
            accessibleName: modelData.name
            Accessible.onPressAction: root.viewModel.addSource(index)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        || event.key === Qt.Key_Space) {
                    root.viewModel.addSource(index)
                    event.accepted = true
                }
            }
        }
    }

    Rectangle {
        id: dropArea
        objectName: "dropArea"
        x: root.viewModel.vertical ? root.inset + sourceColumn.width + 24 : 0
        y: root.viewModel.vertical ? 0 : sourceRow.height + 24
        width: root.viewModel.vertical ? Math.max(entriesColumn.implicitWidth + 32, 50)
                                       : root.width
        height: root.viewModel.vertical
                ? Math.max(entriesColumn.implicitHeight + 16, sourceColumn.height)
                : entriesFlow.implicitHeight + 32
        radius: 8
        color: root.look.dropAreaBackground
        border.width: root.done ? 3 : 0
        border.color: root.look.tint(root.viewModel.tint, "transparent")
        onXChanged: root.scheduleReport()
        onYChanged: root.scheduleReport()
        onHeightChanged: root.scheduleReport()

        Accessible.role: Accessible.List
        Accessible.name: root.viewModel.entries.length === 0 ? "Drop area, empty" : "Drop area"

        // The empty area keeps the size of the largest item.
        Rectangle {
            visible: root.viewModel.entries.length === 0
            x: root.viewModel.vertical ? 16 : 8
            y: root.viewModel.vertical ? 8 : 16
            width: root.viewModel.emptyWidth
            height: root.viewModel.emptyHeight
            color: "transparent"
        }
        Flow {
            id: entriesFlow
            visible: !root.viewModel.vertical
            x: 8
            y: 16
            width: dropArea.width - 16
            spacing: 8
            Repeater {
                id: entriesRow
                model: root.viewModel.vertical ? 0 : root.viewModel.entries
                delegate: entryDelegate
            }
            // An empty area is as tall as its placeholder.
            Item {
                visible: root.viewModel.entries.length === 0
                width: root.viewModel.emptyWidth
                height: root.viewModel.emptyHeight
            }
        }
        Column {
            id: entriesColumn
            visible: root.viewModel.vertical
            x: 16
            y: 8
            spacing: 8
            Repeater {
                id: entriesCol
                model: root.viewModel.vertical ? root.viewModel.entries : 0
                delegate: entryDelegate
            }
            Item {
                visible: root.viewModel.entries.length === 0
                width: root.viewModel.emptyWidth
                height: root.viewModel.emptyHeight
            }
        }
    }
    readonly property Repeater entries: viewModel.vertical ? entriesCol : entriesRow

    Component {
        id: entryDelegate
        ItemFrame {
            required property var modelData
            required property int index
            objectName: "entry_" + index
            look: root.look
            itemId: modelData.id
            text: modelData.text
            placeholder: modelData.placeholder
            placeholderWidth: root.viewModel.dragging.width || 0
            placeholderHeight: root.viewModel.dragging.height || 0
            lifted: root.viewModel.liftedIndex === index
            factory: root.viewModel
            activeFocusOnTab: !placeholder
            // The delegate outlives its view for a moment while a card is torn down.
            anchors.horizontalCenter: root && root.viewModel && root.viewModel.vertical
                                      ? parent.horizontalCenter : undefined
            onXChanged: root.scheduleReport()
            onYChanged: root.scheduleReport()
            onWidthChanged: root.scheduleReport()
            onHeightChanged: root.scheduleReport()
            Accessible.role: Accessible.ListItem
            accessibleName: modelData.name + (lifted ? ", picked up" : "")
            Accessible.onPressAction: root.viewModel.toggleLift(index)
            Keys.onPressed: (event) => {
                // A move or removal rebuilds the entries, this one included: keep what is
                // needed afterwards.
                const view = root
                const vm = root.viewModel
                const at = index
                const back = vm.vertical ? Qt.Key_Up : Qt.Key_Left
                const forward = vm.vertical ? Qt.Key_Down : Qt.Key_Right
                let moveTo = -1
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        || event.key === Qt.Key_Space) {
                    vm.toggleLift(at)
                } else if (vm.liftedIndex === at && (event.key === back || event.key === forward)) {
                    vm.moveLifted(event.key === back ? -1 : 1)
                    moveTo = vm.liftedIndex
                } else if (event.key === back || event.key === forward) {
                    moveTo = at + (event.key === back ? -1 : 1)
                } else if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
                    if (!vm.removable) return
                    vm.removeEntry(at)
                    moveTo = Math.min(at, vm.entries.length - 1)
                } else {
                    return
                }
                event.accepted = true
                if (moveTo >= 0) Qt.callLater(function() { view.focusEntry(moveTo) })
            }
        }
    }
    function focusEntry(index) {
        const item = entries.itemAt(index)
        if (item) item.forceActiveFocus(Qt.TabFocusReason)
    }

    // The matcher's guidelines: gray at 0.5, 2 points wide, dashed 4 on and 6 off.
    Repeater {
        model: root.viewModel.showGuidelines ? root.viewModel.guidelines : 0
        delegate: Shape {
            required property var modelData
            anchors.fill: parent
            ShapePath {
                strokeColor: root.look.faintLine
                strokeWidth: 2
                strokeStyle: ShapePath.DashLine
                dashPattern: [2, 3] // in stroke widths
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                startX: modelData.x1
                startY: modelData.y1
                PathLine { x: modelData.x2; y: modelData.y2 }
            }
        }
    }

    // One gesture for mouse and touch over the whole widget; a press already counts as a change.
    MultiPointTouchArea {
        id: gesture
        anchors.fill: parent
        mouseEnabled: true
        maximumTouchPoints: 1
        property point last
        onPressed: (points) => { last = Qt.point(points[0].x, points[0].y); root.viewModel.dragChanged(last.x, last.y) }
        onUpdated: (points) => { last = Qt.point(points[0].x, points[0].y); root.viewModel.dragChanged(last.x, last.y) }
        // Touch moves reach the area once per frame, so a quick finger's last move may come with
        // its release, before the gap it moved has been laid out and reported: the drop would be
        // judged on the old frames and land beside its place. The gap follows the last point and
        // its frames are reported now, then the item is put down.
        onReleased: (points) => {
            const x = points[0].x
            const y = points[0].y
            for (let round = 0; round < 2; ++round) {
                root.viewModel.dragChanged(x, y)
                root.reportAll()
            }
            root.viewModel.dragEnded(x, y)
        }
        onCanceled: root.viewModel.dragEnded(last.x, last.y)
        // A drag that picked up an item keeps it, even when the card around scrolls (a tall
        // statement, a tablet's larger tiles): the card would otherwise take the gesture past
        // the drag threshold and the item would stop following the finger.
        onGestureStarted: (gesture) => {
            if (root.viewModel.dragging.active)
                gesture.grab()
        }
    }

    // The dragged item, over everything; made afresh for every drag.
    Loader {
        active: root.viewModel.dragging.active
        z: 10
        x: root.viewModel.dragging.x || 0
        y: root.viewModel.dragging.y || 0
        sourceComponent: ItemFrame {
            objectName: "draggedItem"
            look: root.look
            text: root.viewModel.dragging.text || ""
            width: root.viewModel.dragging.width || 0
            height: root.viewModel.dragging.height || 0
            factory: root.viewModel
            itemId: root.viewModel.dragging.id || ""
        }
    }
}
