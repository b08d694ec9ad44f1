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
    // Report the content's natural size only, not the height it takes at a narrower width:
    // a frame sized from it would otherwise feed back into itself.
    property bool naturalSizeOnly: false
    property real naturalWidth: 0
    property real naturalHeight: 0
    // Until the nested view is made, the fallback text stays empty: laying out text it never
    // shows (emoji above all) is most of what a new card costs.
    property bool makingNested: factory !== null && factory.makesContent === true

    implicitWidth: !nested ? fallback.implicitWidth
                           : naturalSizeOnly ? naturalWidth : nested.implicitWidth
    implicitHeight: !nested ? fallback.implicitHeight
                            : naturalSizeOnly ? naturalHeight : nested.implicitHeight

    Component.onCompleted: {
        if (factory && factory.makesContent) {
            nested = factory.makeContent(root, factoryKey !== "" ? factoryKey : factoryIndex)
            if (nested) {
                naturalWidth = nested.implicitWidth
                naturalHeight = nested.implicitHeight
                nested.width = Qt.binding(() => root.width)
                nested.anchors.centerIn = root
            }
        }
        makingNested = false
    }

    Text {
        id: fallback
        visible: !root.nested
        width: root.width
        text: root.nested || root.makingNested ? "" : root.text
        font: root.look ? root.look.font : Qt.application.font
        color: root.look ? root.look.textColor : "black"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
