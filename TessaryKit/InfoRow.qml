import QtQuick
import UiKit
import TessaryKit

// One row of the information screen: a glyph, a text and an optional accessory at the end. An
// inactive row takes no touches; it is dimmed to half opacity, or greyed when `greysOut`.
Rectangle {
    id: row

    property string glyph
    property real glyphSize: 36
    property string text
    property bool richText: false
    property bool active: true
    property bool greysOut: false
    // Whether a touch highlights the row and selects it.
    property bool highlights: true
    // Said to assistive technology while the row is inactive.
    property string inactiveReason
    default property alias accessory: accessoryHolder.data

    signal selected()

    implicitHeight: Math.max(52, label.implicitHeight + 16)
    color: area.pressed && area.enabled ? Theme.systemGray5 : Theme.cardBackground

    // An inactive row that would be selected stays in the tree, unavailable, with its reason.
    enabled: active || !highlights
    activeFocusOnTab: active && highlights
    Accessible.description: enabled ? "" : inactiveReason
    Keys.onReturnPressed: row.selected()
    Keys.onEnterPressed: row.selected()
    Keys.onSpacePressed: row.selected()

    Accessible.role: highlights ? Accessible.Button : Accessible.StaticText
    Accessible.name: label.text.replace(/<[^>]*>/g, "")
    Accessible.onPressAction: if (area.enabled) row.selected()

    GlyphView {
        id: icon
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        glyph: row.glyph
        size: row.glyphSize * Theme.fontScale
        color: row.greysOut && !row.active ? Theme.systemGray : Theme.label
        opacity: !row.active && !row.greysOut ? 0.5 : 1
    }

    Text {
        id: label
        objectName: "rowText"
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: accessoryHolder.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        textFormat: row.richText ? Text.StyledText : Text.PlainText
        text: row.text
        color: row.greysOut && !row.active ? Theme.secondaryLabel : Theme.label
        opacity: !row.active && !row.greysOut ? 0.5 : 1
        font.pixelSize: 17 * Theme.fontScale
    }

    Item {
        id: accessoryHolder
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    FocusRing { inset: 2; radius: 8 }

    MouseArea {
        id: area
        anchors.fill: parent
        z: -1
        enabled: row.active && row.highlights
        onClicked: row.selected()
    }
}
