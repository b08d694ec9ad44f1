import QtQuick
import UiKit

// Two math fields and a plain focusable item above the window's one keyboard host.
Rectangle {
    property alias first: first
    property alias second: second
    property alias other: other
    property alias host: host
    property alias fields: fields

    width: 390
    height: 844

    Column {
        id: fields
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: host.top
        spacing: 8

        MathField {
            id: first
            width: 300
            height: 50
        }
        MathField {
            id: second
            width: 300
            height: 50
        }
        Rectangle {
            id: other
            width: 300
            height: 50
            activeFocusOnTab: true
        }
    }

    MathKeyboardHost {
        id: host
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
