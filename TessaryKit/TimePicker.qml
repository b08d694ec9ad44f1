import QtQuick
import UiKit
import TessaryKit

// The reminder time: an hour wheel and a minute wheel, the choice read out in the locale's short
// time, and "Done", which reports the time.
ModalSheet {
    id: picker
    accessibleTitle: "Remind at"
    accessibleMessage: reading.text
    objectName: "timePicker"

    property InfoController info
    property alias hour: hourWheel.value
    property alias minute: minuteWheel.value

    signal done(int hour, int minute)

    function show(hour, minute) {
        hourWheel.value = hour
        minuteWheel.value = minute
        open = true
    }

    panelWidth: Math.min(width - 32, 320)
    onDismissed: done(hour, minute)

    Item {
        width: parent.width
        height: 200 + reading.height

        Text {
            id: reading
            objectName: "timePickerReading"
            width: parent.width - doneButton.width
            text: picker.info ? picker.info.shortTime(picker.hour, picker.minute) : ""
            color: Theme.label
            font.pixelSize: 20 * Theme.fontScale
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
            height: doneButton.height
        }
        SheetButton {
            id: doneButton
            objectName: "timePickerDone"
            anchors.right: parent.right
            text: "Done"
            onClicked: picker.done(picker.hour, picker.minute)
        }

        Row {
            anchors.top: reading.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: 200
            spacing: 8

            Wheel {
                id: hourWheel
                objectName: "hourWheel"
                height: 200
                count: 24
                focus: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                color: Theme.label
                font.pixelSize: 22 * Theme.fontScale
            }
            Wheel {
                id: minuteWheel
                objectName: "minuteWheel"
                height: 200
                count: 60
            }
        }
    }
}
