import QtQuick
import TessaryKit

// One glyph of the icon font, centred. Unknown names draw nothing. Decoration only: the row
// around it carries the accessible name.
Item {
    id: root

    // The glyph's name in lower camel case, e.g. "university".
    property string glyph
    property color color: "black"
    // Pixel size of the glyph.
    property real size: 18

    implicitWidth: 40
    implicitHeight: 40
    Accessible.ignored: true

    QtObject {
        id: d
        // Set once the screen around is complete: a hidden prompt's glyph looks visible while
        // it is being made.
        property bool complete: false
    }
    Component.onCompleted: d.complete = true

    Text {
        // The icon font is read when a glyph is first shown, not for the prompts that wait
        // hidden from start-up on. (Adding a font makes the window lay out all its text anew.)
        readonly property bool shown: d.complete && root.visible && root.glyph !== ""

        anchors.centerIn: parent
        // Rasterised by the font engine with every scene graph backend, so the glyph looks the
        // same on screen as offscreen.
        renderType: Text.NativeRendering
        font.family: shown ? Ionicons.fontFamily : ""
        font.pixelSize: Math.max(1, Math.round(root.size))
        color: root.color
        text: shown ? Ionicons.character(root.glyph) : ""
    }
}
