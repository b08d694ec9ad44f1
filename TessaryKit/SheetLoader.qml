import QtQuick

// A sheet or prompt made when first asked for, over the whole of its parent: most runs open
// none of them.
Loader {
    anchors.fill: parent
    z: 100
    active: false

    // The sheet, made now if it was not yet.
    function sheet() {
        active = true
        return item
    }
}
