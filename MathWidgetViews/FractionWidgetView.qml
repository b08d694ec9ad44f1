import QtQuick
import ZudoVireView

// A fraction widget around its scene: the divisions row when the widget asks for them, the
// scene (the C++ view and gesture items, placed into `sceneArea` by the builder) and the
// underline, a rounded bar 3 points high in the state's colour once checked or revealed.
Item {
    id: root
    required property var viewModel
    required property WidgetLook look
    // The scene's height for the widget's width.
    property real sceneHeight: width * 0.4
    readonly property Item sceneArea: sceneArea
    readonly property string stateName: viewModel ? viewModel.stateName : "showing"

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

    Rectangle {
        id: underline
        objectName: "underline"
        y: sceneArea.y + sceneArea.height + 4
        width: root.width
        height: 3
        radius: 1.5
        opacity: root.stateName === "answered" || root.stateName === "revealed" ? 1 : 0
        color: root.stateName === "revealed" ? root.look.tint("orange", "transparent")
             : root.viewModel && root.viewModel.answeredCorrectly
                 ? root.look.tint("green", "transparent")
                 : root.look.tint("red", "transparent")
    }
}
