import QtQuick
// Local stand-in until the feedback animations land; replaced on merge.
Item {
    property string name
    property bool running: false
    signal finished()
}
