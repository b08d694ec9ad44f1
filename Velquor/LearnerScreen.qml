import QtQuick
import UiKit
import TessaryKit
import Velquor

// Full screen before the subjects: on the first launch "Who is practising?" (a name, or Skip
// for an unnamed learner); with two or more learners, the chooser's big tiles, one tap each.
Rectangle {
    id: screen
    objectName: "learnerScreen"

    property LearnersController learners
    // "welcome" or "chooser".
    readonly property string mode: learners && learners.needsWelcome ? "welcome" : "chooser"

    // A grown-up's way to the learners and reports (behind the parent gate).
    signal grownUpsWanted()

    color: Theme.systemBackground

    // Taps stay here; nothing below reacts.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: welcome
        objectName: "whoIsPractising"
        visible: screen.mode === "welcome"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        function start(name) {
            const error = screen.learners.welcome(name)
            problem.text = error
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Who is practising?"
            color: Theme.label
            font.pixelSize: 28 * Theme.fontScale
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Your name keeps your trophies apart from everyone else's on this device, and it is your name on the leaderboard."
            color: Theme.secondaryText
            font.pixelSize: 15 * Theme.fontScale
        }
        Rectangle {
            width: parent.width
            height: Math.max(Theme.minimumTouchTarget, nameField.implicitHeight + 20)
            radius: 10
            color: Theme.secondarySystemBackground
            border.width: nameField.activeFocus ? 2 : 1
            border.color: nameField.activeFocus ? Theme.systemBlue : Theme.separator

            TextInput {
                id: nameField
                objectName: "learnerNameField"
                anchors.fill: parent
                anchors.margins: 10
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.label
                font.pixelSize: 20 * Theme.fontScale
                maximumLength: 64
                clip: true
                focus: screen.visible && screen.mode === "welcome"
                Accessible.role: Accessible.EditableText
                Accessible.name: "Your name"
                onAccepted: welcome.start(text)
            }
            Text {
                anchors.fill: nameField
                verticalAlignment: Text.AlignVCenter
                visible: nameField.text === ""
                text: "Your name"
                color: Theme.secondaryText
                font.pixelSize: 20 * Theme.fontScale
            }
        }
        Text {
            id: problem
            objectName: "learnerNameProblem"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== ""
            color: "#E9573F"
            font.pixelSize: 13 * Theme.fontScale
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SheetButton {
                objectName: "learnerSkip"
                text: "Skip"
                onClicked: welcome.start("")
            }
            SheetButton {
                objectName: "learnerStart"
                text: "Start"
                prominent: true
                onClicked: welcome.start(nameField.text)
            }
        }
    }

    Column {
        objectName: "learnerChooser"
        visible: screen.mode === "chooser"
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 24

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Who is practising?"
            color: Theme.label
            font.pixelSize: 28 * Theme.fontScale
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            id: tiles
            readonly property real tileSize: Math.min(160, (parent.width - 2 * spacing) / 2)
            width: Math.min(parent.width, (tileSize + spacing) * Math.max(1, Math.min(
                       repeater.count, Math.floor((parent.width + spacing) / (tileSize + spacing)))))
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Repeater {
                id: repeater
                model: screen.learners ? screen.learners.learners : []
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    required property int index
                    readonly property string shownName: modelData.name !== ""
                                                        ? modelData.name : "Learner " + (index + 1)
                    objectName: "learnerTile:" + shownName
                    width: tiles.tileSize
                    height: tiles.tileSize
                    radius: 20
                    color: modelData.colour !== "" ? modelData.colour
                                                   : Theme.subjectColors[index % Theme.subjectColors.length]
                    Accessible.role: Accessible.Button
                    Accessible.name: shownName
                    Accessible.onPressAction: screen.learners.choose(modelData.id)

                    Text {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -14
                        text: tile.modelData.glyph !== "" ? tile.modelData.glyph
                                                          : tile.shownName.charAt(0).toUpperCase()
                        color: "white"
                        font.pixelSize: 56 * Theme.fontScale
                        font.weight: Font.Bold
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 12
                        width: parent.width - 12
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: tile.shownName
                        color: "white"
                        font.pixelSize: 17 * Theme.fontScale
                        font.weight: Font.DemiBold
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.learners.choose(tile.modelData.id)
                    }
                }
            }
        }
    }

    SheetButton {
        objectName: "grownUpsButton"
        visible: screen.mode === "chooser"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: "Grown-ups: learners and reports"
        onClicked: screen.grownUpsWanted()
    }
}
