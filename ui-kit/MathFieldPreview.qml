import QtQuick
import UiKit

// A math field in its box above the math keyboard, as an answer screen shows them; the scene
// of previews and screenshots.
Rectangle {
    id: preview

    property bool dark: false
    property string fontType: "latinModern"
    property alias field: field
    property alias keyboard: keyboard

    width: 390
    height: 844
    color: dark ? "#000000" : "#ffffff"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        anchors.topMargin: 48
        height: Math.max(56, field.implicitHeight + 16)
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: preview.dark ? "#48484a" : "#c6c6c8"

        MathField {
            id: field
            anchors.fill: parent
            anchors.margins: 8
            focus: true
            dark: preview.dark
            fontType: preview.fontType
        }
    }

    MathKeyboard {
        id: keyboard
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        target: field
        dark: preview.dark
        screenHeight: preview.height
    }
}
