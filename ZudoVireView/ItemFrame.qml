import QtQuick
import ZudoVireView

// One orderer or matcher item: its content padded by 8 points on the item background, in a
// rounded outline. A placeholder is the empty outlined slot where the dragged item would land.
Rectangle {
    id: root
    property WidgetLook look
    property string itemId
    property string text
    property bool placeholder: false
    property bool lifted: false
    // What assistive technology reads for the item.
    property string accessibleName: text
    Accessible.name: accessibleName
    property var factory: null
    property real placeholderWidth: 0
    property real placeholderHeight: 0

    // The item's frame constraints on its content (none: the content's own size).
    readonly property var fitted: factory ? factory.fitItem(content.implicitWidth, content.implicitHeight)
                                          : ({frameWidth: content.implicitWidth, frameHeight: content.implicitHeight,
                                              contentWidth: content.implicitWidth, contentHeight: content.implicitHeight})
    readonly property real contentWidth: fitted.frameWidth
    readonly property real contentHeight: fitted.frameHeight

    // At least a finger wide, so an item with nothing to show (no objects) is still a target.
    implicitWidth: placeholder ? placeholderWidth : Math.max(contentWidth + 16, 44)
    implicitHeight: placeholder ? placeholderHeight : contentHeight + 16
    width: implicitWidth
    height: implicitHeight
    radius: 4
    color: placeholder ? "transparent" : look.itemBackground
    border.width: 1
    border.color: look.outline

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 7
        color: "transparent"
        border.width: 2
        border.color: root.look.focusRing
        visible: root.activeFocus || root.lifted
    }

    ItemContent {
        id: content
        visible: !root.placeholder
        anchors.centerIn: parent
        width: root.fitted.contentWidth
        height: root.fitted.contentHeight
        look: root.look
        text: root.text
        factory: root.factory
        factoryKey: root.itemId
        naturalSizeOnly: true
    }
}
