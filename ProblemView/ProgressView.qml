import QtQuick
import UiKit
import ProblemView

// The progress bar: the trophy played for, then one dot per slot of the level window (one row
// for bronze to gold, two rows of 15 for platinum and completed). Everything is rebuilt when
// the model changes.
Rectangle {
    id: root

    property ProgressBarModel model
    readonly property real barHeight: 36

    implicitHeight: barHeight
    height: barHeight
    color: Theme.progressBackground

    function dotColors(slot) {
        if (slot === "correct")
            return { ring: Theme.systemGreen, disc: Theme.systemGreen }
        if (slot === "wrong")
            return { ring: Theme.lightGray, disc: Theme.lightGray }
        // Not yet played: hollow in dark appearance, where a white disc would read as done.
        return { ring: Theme.emptyDotRing, disc: Theme.dark ? "transparent" : "white" }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        spacing: 15

        TrophyView {
            anchors.verticalCenter: parent.verticalCenter
            level: root.model ? root.model.level : "none"
            size: root.barHeight - 8
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Repeater {
                // By count, each row reading its own list of slots.
                model: root.model ? root.model.rows.length : 0

                Row {
                    id: dotRow
                    required property int index
                    objectName: "dotRow" + index
                    spacing: 5

                    Repeater {
                        model: root.model.rows[dotRow.index]

                        CircleView {
                            required property string modelData
                            readonly property string slot: modelData
                            readonly property var colors: root.dotColors(slot)
                            width: 12
                            height: 12
                            borderColor: colors.ring
                            fillColor: colors.disc
                        }
                    }
                }
            }
        }
    }
}
