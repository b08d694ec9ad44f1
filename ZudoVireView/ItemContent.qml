import QtQuick
import ZudoVireView

// The content of a choice or of an orderer or matcher item: the item's own statement view when
// a factory is given, its text otherwise.
Item {
    id: root
    property WidgetLook look
    property string text
    // The widget's view model; when it makes content views, `factory.makeContent(host, key)`
    // makes the nested view of the choice index or item id `key`.
    property var factory: null
    property int factoryIndex: -1
    property string factoryKey: ""
    property Item nested: null

    implicitWidth: nested ? nested.implicitWidth : fallback.implicitWidth
    implicitHeight: nested ? nested.implicitHeight : fallback.implicitHeight

    Component.onCompleted: {
        if (factory && factory.makesContent) {
            nested = factory.makeContent(root, factoryKey !== "" ? factoryKey : factoryIndex)
            if (nested) {
                nested.width = Qt.binding(() => root.width)
                nested.anchors.centerIn = root
            }
        }
    }

    Text {
        id: fallback
        visible: !root.nested
        width: root.width
        text: root.text
        font: root.look ? root.look.font : Qt.application.font
        color: root.look ? root.look.textColor : "black"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
