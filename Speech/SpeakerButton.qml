import QtQuick
import QtQuick.Shapes
import UiKit
import Speech

// A speaker on a statement or an explanation step: a press reads its words aloud, a second
// press stops. Hidden where no engine can speak. While it reads, a ring fills part by part as
// the engine reports each part done; engines that report nothing finer leave it still.
Item {
    id: button
    objectName: "speakerButton"

    // The words, one part per utterance, and the name of this reading.
    property var parts: []
    // Unnamed buttons read under a name of their own.
    property string source: ""
    readonly property Speaker speaker: ReadAloud.speaker
    readonly property bool reading: speaker.busy && speaker.source === source
    readonly property real radius: width / 2

    function activate() {
        speaker.toggle(parts, source)
    }
    Component.onCompleted: if (source === "") source = "speaker:" + button.toString()

    implicitWidth: 36
    implicitHeight: 36
    width: implicitWidth
    height: implicitHeight
    visible: speaker.available && parts.some(part => part.length > 0)

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: reading ? qsTr("Stop reading") : qsTr("Read aloud")
    Accessible.onPressAction: activate()
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: button.reading ? Theme.systemBlue : Theme.systemGray6
        border.width: 1
        border.color: Theme.separator
    }

    // The parts said so far.
    Shape {
        anchors.fill: parent
        visible: button.reading && button.speaker.partCount > 1
        ShapePath {
            strokeColor: Theme.dark ? "white" : Qt.darker(Theme.systemBlue, 1.6)
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: button.width / 2
                centerY: button.height / 2
                radiusX: button.width / 2 - 2
                radiusY: button.height / 2 - 2
                startAngle: -90
                sweepAngle: 360 * Math.max(0, button.speaker.part) / Math.max(1, button.speaker.partCount)
            }
        }
    }

    // A loudspeaker with two sound waves; a square to stop while reading.
    Shape {
        id: glyph
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: !button.reading
        ShapePath {
            strokeColor: "transparent"
            fillColor: Theme.label
            startX: 2; startY: 7
            PathLine { x: 6; y: 7 }
            PathLine { x: 11; y: 3 }
            PathLine { x: 11; y: 17 }
            PathLine { x: 6; y: 13 }
            PathLine { x: 2; y: 13 }
            PathLine { x: 2; y: 7 }
        }
        ShapePath {
            strokeColor: Theme.label
            strokeWidth: 1.8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: 11; centerY: 10; radiusX: 4; radiusY: 4; startAngle: -45; sweepAngle: 90 }
        }
        ShapePath {
            strokeColor: Theme.label
            strokeWidth: 1.8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: 11; centerY: 10; radiusX: 8; radiusY: 8; startAngle: -50; sweepAngle: 100 }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 12
        height: 12
        radius: 2
        visible: button.reading
        color: "white"
    }

    TapHandler {
        onTapped: button.activate()
    }

    FocusRing {}
}
