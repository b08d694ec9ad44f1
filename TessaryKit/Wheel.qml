import QtQuick
import UiKit

// A turning wheel of numbers for touch and mouse: drag or flick it, turn the mouse wheel, tap a
// number, or use the arrow keys. The middle line is the chosen value.
ListView {
    id: wheel

    property int count: 24
    property int value: 0
    // How a value is written on the wheel.
    property var format: v => (v < 10 ? "0" : "") + v
    readonly property real rowHeight: 40

    implicitWidth: 72
    implicitHeight: rowHeight * 5
    clip: true
    model: count
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - rowHeight) / 2
    preferredHighlightEnd: (height + rowHeight) / 2
    // The wheel follows a value set from outside at once, not by scrolling through every row.
    highlightMoveDuration: 0
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds

    Accessible.role: Accessible.SpinBox
    Accessible.name: format(value)
    Accessible.onIncreaseAction: value = Math.min(count - 1, value + 1)
    Accessible.onDecreaseAction: value = Math.max(0, value - 1)

    function showValue() {
        if (currentIndex !== value)
            currentIndex = value
        positionViewAtIndex(value, ListView.Center)
    }
    Component.onCompleted: showValue()
    onValueChanged: if (currentIndex !== value) showValue()
    onCurrentIndexChanged: if (currentIndex >= 0 && value !== currentIndex) value = currentIndex
    Keys.onUpPressed: value = Math.max(0, value - 1)
    Keys.onDownPressed: value = Math.min(count - 1, value + 1)

    FocusRing { inset: 0 }

    // One notch of the mouse wheel is one step (the list's own scrolling moves by pixels and
    // snaps two rows on); presses go through to the rows below.
    MouseArea {
        objectName: "wheelNotches"
        parent: wheel
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        property real rest: 0
        onWheel: (event) => {
            rest += event.angleDelta.y
            while (rest >= 120) {
                wheel.value = Math.max(0, wheel.value - 1)
                rest -= 120
            }
            while (rest <= -120) {
                wheel.value = Math.min(wheel.count - 1, wheel.value + 1)
                rest += 120
            }
            event.accepted = true
        }
    }

    highlight: Rectangle {
        color: Theme.systemGray5
        radius: 8
    }

    delegate: Text {
        required property int index
        width: wheel.width
        height: wheel.rowHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: wheel.format(index)
        color: Theme.label
        opacity: index === wheel.currentIndex ? 1 : 0.45
        font.pixelSize: 22 * Theme.fontScale
        font.weight: index === wheel.currentIndex ? Font.DemiBold : Font.Normal
        MouseArea {
            anchors.fill: parent
            onClicked: wheel.value = index
        }
    }
}
