import QtQuick
import UiKit
import Speech

// The information screen's read-aloud rows: for each subject, whether its problems are read as
// they appear; the speed of the voice. Without a working engine one line says why, and the
// rows stay but do nothing.
Column {
    id: settings
    objectName: "readAloudSettings"

    readonly property Speaker speaker: ReadAloud.speaker
    readonly property bool usable: speaker.available

    spacing: 8

    Component.onCompleted: if (ReadAloud.live) speaker.prepare()

    Text {
        objectName: "readAloudHeader"
        x: 16
        topPadding: 16
        text: qsTr("Read problems aloud")
        font.pixelSize: 13 * Theme.fontScale
        color: Theme.secondaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        objectName: "readAloudReason"
        x: 16
        width: settings.width - 32
        visible: !settings.usable
        text: settings.speaker.reason
        elide: Text.ElideRight
        font.pixelSize: 13 * Theme.fontScale
        color: Theme.secondaryText
    }

    Rectangle {
        width: settings.width
        height: rows.height
        color: Theme.cardBackground

        Column {
            id: rows
            width: parent.width

            Repeater {
                model: ReadAloud.subjects
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "readAloudRow"
                    width: rows.width
                    height: 44
                    opacity: settings.usable ? 1 : 0.5

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.title
                        font.pixelSize: 17 * Theme.fontScale
                        color: Theme.label
                    }
                    // The switch, drawn like the others on this screen.
                    Rectangle {
                        id: track
                        objectName: "readAloudSwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 51
                        height: 31
                        radius: height / 2
                        color: row.modelData.on ? Theme.systemGreen : Theme.systemGray4
                        activeFocusOnTab: settings.usable
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: qsTr("Read %1 problems aloud").arg(row.modelData.title)
                        Accessible.checkable: true
                        Accessible.checked: row.modelData.on
                        Keys.onSpacePressed: row.toggle()
                        Rectangle {
                            width: 27
                            height: 27
                            radius: 13.5
                            y: 2
                            x: row.modelData.on ? track.width - width - 2 : 2
                            color: "white"
                            border.width: 0.5
                            border.color: Theme.separator
                        }
                        FocusRing {}
                    }
                    function toggle() {
                        if (settings.usable)
                            ReadAloud.setReadsAloud(row.modelData.subject, !row.modelData.on)
                    }
                    TapHandler { onTapped: row.toggle() }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: 16
                        width: parent.width - 16
                        height: 1 / Screen.devicePixelRatio
                        color: Theme.separator
                    }
                }
            }

            // Speed of the voice: slower for young children.
            Item {
                objectName: "readAloudRate"
                width: rows.width
                height: 56
                opacity: settings.usable ? 1 : 0.5

                Text {
                    id: rateLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Speed")
                    font.pixelSize: 17 * Theme.fontScale
                    color: Theme.label
                }
                Item {
                    id: slider
                    objectName: "rateSlider"
                    anchors.left: rateLabel.right
                    anchors.leftMargin: 24
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    height: 32
                    // 0 is the slowest, 1 the fastest.
                    readonly property real position: (ReadAloud.rate + 1) / 2
                    activeFocusOnTab: settings.usable
                    Accessible.role: Accessible.Slider
                    Accessible.name: qsTr("Reading speed")
                    Keys.onLeftPressed: ReadAloud.rate = Math.max(-1, ReadAloud.rate - 0.1)
                    Keys.onRightPressed: ReadAloud.rate = Math.min(1, ReadAloud.rate + 0.1)

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 4
                        radius: 2
                        color: Theme.systemGray5
                        Rectangle {
                            width: slider.position * parent.width
                            height: parent.height
                            radius: 2
                            color: Theme.systemBlue
                        }
                    }
                    Rectangle {
                        width: 28
                        height: 28
                        radius: 14
                        anchors.verticalCenter: parent.verticalCenter
                        x: slider.position * (slider.width - width)
                        color: "white"
                        border.width: 0.5
                        border.color: Theme.separator
                    }
                    function setFrom(x) {
                        if (settings.usable)
                            ReadAloud.rate = Math.max(0, Math.min(1, x / width)) * 2 - 1
                    }
                    DragHandler {
                        target: null
                        xAxis.enabled: true
                        yAxis.enabled: false
                        onCentroidChanged: if (active) slider.setFrom(centroid.position.x)
                    }
                    TapHandler { onTapped: (point) => slider.setFrom(point.position.x) }
                    FocusRing {}
                }
            }
        }
    }
}
