import QtQuick
import ZudoVireView

// A fraction widget around its scene: the divisions row when the widget asks for them, the
// scene (the C++ view and gesture items, placed into `sceneArea` by the builder) and the
// underline, a rounded bar 3 points high in the state's colour once checked or revealed.
Item {
    id: root
    required property var viewModel
    required property WidgetLook look
    // The scene's height for the widget's width, and where the scene starts across it.
    property real sceneHeight: width * 0.4
    property real sceneX: 0
    readonly property Item sceneArea: sceneArea
    readonly property int answerState: viewModel ? viewModel.answerState : AnswerState.Showing

    implicitHeight: underline.y + underline.height

    DivisionsRow {
        id: divisions
        width: root.width
        visible: root.viewModel !== null && root.viewModel.showDivisions
        viewModel: root.viewModel
        look: root.look
    }

    Item {
        id: sceneArea
        y: divisions.visible ? divisions.height + 8 : 0
        width: root.width
        height: root.sceneHeight
    }

    // Keyboard and screen reader: Tab reaches the scene, the arrow keys step through the pieces
    // or slices (or move the point by one division), Space and Return take or put back the
    // current one. The name says which part it is and whether it is shaded.
    Item {
        id: keys
        objectName: "sceneKeys"
        y: sceneArea.y
        width: root.width
        height: sceneArea.height
        activeFocusOnTab: root.viewModel !== null && root.viewModel.isInteractive
        Accessible.role: Accessible.Button
        Accessible.name: root.viewModel ? root.viewModel.partName : ""
        Accessible.description: "Arrow keys move, Space chooses"
        Accessible.focusable: activeFocusOnTab
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Up)
                root.viewModel.movePart(-1)
            else if (event.key === Qt.Key_Right || event.key === Qt.Key_Down)
                root.viewModel.movePart(1)
            else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                     || event.key === Qt.Key_Enter)
                root.viewModel.activatePart()
            else
                return
            event.accepted = true
        }

        readonly property rect ring: activeFocus && root.viewModel ? root.viewModel.partRect
                                                                    : Qt.rect(0, 0, 0, 0)
        Rectangle {
            objectName: "partFocusRing"
            visible: keys.activeFocus && keys.ring.width > 0
            x: root.sceneX + keys.ring.x - 3
            y: keys.ring.y - 3
            width: keys.ring.width + 6
            height: keys.ring.height + 6
            radius: 4
            color: "transparent"
            border.width: 3
            border.color: root.look.focusRing
        }
    }

    Rectangle {
        id: underline
        objectName: "underline"
        y: sceneArea.y + sceneArea.height + 4
        width: root.width
        height: 3
        radius: 1.5
        opacity: root.answerState === AnswerState.Answered || root.answerState === AnswerState.Revealed ? 1 : 0
        color: root.answerState === AnswerState.Revealed ? root.look.tint("orange", "transparent")
             : root.viewModel && root.viewModel.answeredCorrectly
                 ? root.look.tint("green", "transparent")
                 : root.look.tint("red", "transparent")
    }
}
