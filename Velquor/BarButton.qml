import QtQuick
import UiKit
import TessaryKit

// A glyph button of the navigation bar. A disabled one is faint and takes no touches.
Item {
    id: button

    property string glyph
    property string label
    property real glyphSize: 26

    signal clicked()

    implicitWidth: Theme.minimumTouchTarget
    implicitHeight: Theme.minimumTouchTarget
    opacity: enabled ? (area.pressed ? 0.4 : 1) : 0.3

    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (button.enabled) button.clicked()

    FocusRing {}

    GlyphView {
        anchors.fill: parent
        glyph: button.glyph
        size: button.glyphSize * Theme.fontScale
        // Black as on a light bar; the label colour keeps it visible on a dark one.
        color: Theme.dark ? Theme.label : "black"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
