import QtQuick
import QtQuick.Templates as T
import UiKit
import TessaryKit
import Velquor

// The learners of the device for a grown-up (behind the parent gate): add, rename, remove
// (asked twice, saying what will be lost), each learner's report, and the optional PIN.
Rectangle {
    id: screen
    objectName: "manageLearnersScreen"

    property AppController app
    readonly property LearnersController learners: app ? app.learners : null

    signal back()
    signal reportWanted(var learnerId)

    color: Theme.systemBackground
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    // The learner being removed and how far the question has gone (0: not asked, 1, 2).
    property var removing: null
    property int removeStep: 0
    property string removeWarning: ""

    function shownName(learner, index) {
        return learner.name !== "" ? learner.name : "Learner " + (index + 1)
    }

    function say(error, done) {
        message.isError = error !== ""
        message.text = error !== "" ? error : done
    }

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: "Learners"
        showsBack: true
        onBack: screen.back()
    }

    Flickable {
        id: scroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: content.height + 32
        boundsBehavior: Flickable.StopAtBounds
        FocusFollower { flickable: scroll }

        Column {
            id: content
            width: Math.min(scroll.width - 32, 640)
            x: (scroll.width - width) / 2
            y: 16
            spacing: 16

            Text {
                id: message
                objectName: "learnersMessage"
                property bool isError: false
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                color: isError ? "#E9573F" : Theme.secondaryText
                font.pixelSize: 15 * Theme.fontScale
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Repeater {
                model: screen.learners ? screen.learners.learners : []
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property string shownName: screen.shownName(modelData, index)
                    property bool editing: false
                    objectName: "learnerRow:" + shownName
                    width: content.width
                    height: rowColumn.implicitHeight + 24
                    radius: Theme.cornerRadius
                    color: Theme.secondarySystemBackground
                    Accessible.role: Accessible.ListItem
                    Accessible.name: shownName

                    Column {
                        id: rowColumn
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 10

                        Row {
                            spacing: 12
                            width: parent.width
                            Rectangle {
                                width: 44
                                height: 44
                                radius: 22
                                color: row.modelData.colour !== ""
                                       ? row.modelData.colour
                                       : Theme.subjectColors[row.index % Theme.subjectColors.length]
                                Text {
                                    anchors.centerIn: parent
                                    text: row.modelData.glyph !== ""
                                          ? row.modelData.glyph
                                          : row.shownName.charAt(0).toUpperCase()
                                    color: "white"
                                    font.pixelSize: 22 * Theme.fontScale
                                    font.weight: Font.Bold
                                }
                            }
                            Text {
                                visible: !row.editing
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 56
                                elide: Text.ElideRight
                                text: row.shownName
                                color: Theme.label
                                font.pixelSize: 20 * Theme.fontScale
                                font.weight: Font.DemiBold
                            }
                            Rectangle {
                                visible: row.editing
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 56
                                height: Theme.minimumTouchTarget
                                radius: 8
                                color: Theme.systemBackground
                                border.color: Theme.systemBlue
                                border.width: 2
                                TextInput {
                                    id: newName
                                    objectName: "renameField"
                                    anchors.fill: parent
                                    anchors.margins: 8
                                    verticalAlignment: TextInput.AlignVCenter
                                    color: Theme.label
                                    font.pixelSize: 18 * Theme.fontScale
                                    maximumLength: 64
                                    clip: true
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: "New name for " + row.shownName
                                    onAccepted: renameSave.clicked()
                                }
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 8
                            SheetButton {
                                visible: !row.editing
                                objectName: "reportOf:" + row.shownName
                                text: "Report"
                                Accessible.name: "Report of " + row.shownName
                                onClicked: screen.reportWanted(row.modelData.id)
                            }
                            SheetButton {
                                visible: !row.editing
                                objectName: "rename:" + row.shownName
                                text: "Rename"
                                Accessible.name: "Rename " + row.shownName
                                onClicked: {
                                    newName.text = row.modelData.name
                                    row.editing = true
                                    newName.forceActiveFocus()
                                }
                            }
                            SheetButton {
                                visible: !row.editing
                                objectName: "remove:" + row.shownName
                                text: "Remove"
                                Accessible.name: "Remove " + row.shownName
                                onClicked: {
                                    screen.removing = { "id": row.modelData.id, "name": row.shownName }
                                    screen.removeWarning = screen.learners.removalWarning(row.modelData.id)
                                    screen.removeStep = 1
                                }
                            }
                            SheetButton {
                                id: renameSave
                                visible: row.editing
                                objectName: "renameSave"
                                text: "Save"
                                prominent: true
                                onClicked: {
                                    const error = screen.learners.renameLearner(row.modelData.id, newName.text)
                                    screen.say(error, "Renamed.")
                                    if (error === "")
                                        row.editing = false
                                }
                            }
                            SheetButton {
                                visible: row.editing
                                text: "Cancel"
                                onClicked: row.editing = false
                            }
                        }
                    }
                }
            }

            // A new learner.
            Column {
                width: parent.width
                spacing: 8
                SectionTitle { text: "Add a learner" }
                Row {
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        width: parent.width - addButton.width - 8
                        height: Theme.minimumTouchTarget
                        radius: 8
                        color: Theme.secondarySystemBackground
                        border.width: addName.activeFocus ? 2 : 1
                        border.color: addName.activeFocus ? Theme.systemBlue : Theme.separator
                        TextInput {
                            id: addName
                            objectName: "addLearnerName"
                            anchors.fill: parent
                            anchors.margins: 8
                            verticalAlignment: TextInput.AlignVCenter
                            color: Theme.label
                            font.pixelSize: 18 * Theme.fontScale
                            maximumLength: 64
                            clip: true
                            Accessible.role: Accessible.EditableText
                            Accessible.name: "Name of the new learner"
                            onAccepted: addButton.clicked()
                        }
                        Text {
                            anchors.fill: addName
                            verticalAlignment: Text.AlignVCenter
                            visible: addName.text === ""
                            text: "Name"
                            color: Theme.secondaryText
                            font.pixelSize: 18 * Theme.fontScale
                        }
                    }
                    SheetButton {
                        id: addButton
                        objectName: "addLearner"
                        text: "Add"
                        prominent: true
                        onClicked: {
                            const error = screen.learners.addLearner(addName.text, "", "")
                            screen.say(error, error === "" ? addName.text.trim() + " was added." : "")
                            if (error === "")
                                addName.text = ""
                        }
                    }
                }
            }

            // The PIN in place of the question.
            Column {
                width: parent.width
                spacing: 8
                SectionTitle { text: "Parent PIN" }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: screen.learners && screen.learners.hasPin
                          ? "A PIN guards these screens. Set a new one, or remove it to use a question again."
                          : "Without a PIN, these screens ask a question young children cannot answer. A 4-digit PIN can take its place."
                    color: Theme.secondaryText
                    font.pixelSize: 15 * Theme.fontScale
                }
                Row {
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        width: 120
                        height: Theme.minimumTouchTarget
                        radius: 8
                        color: Theme.secondarySystemBackground
                        border.width: pin.activeFocus ? 2 : 1
                        border.color: pin.activeFocus ? Theme.systemBlue : Theme.separator
                        TextInput {
                            id: pin
                            objectName: "pinField"
                            anchors.fill: parent
                            anchors.margins: 8
                            verticalAlignment: TextInput.AlignVCenter
                            horizontalAlignment: TextInput.AlignHCenter
                            color: Theme.label
                            font.pixelSize: 18 * Theme.fontScale
                            maximumLength: 4
                            echoMode: TextInput.Password
                            inputMethodHints: Qt.ImhDigitsOnly
                            Accessible.role: Accessible.EditableText
                            Accessible.name: "New PIN, 4 digits"
                        }
                    }
                    SheetButton {
                        objectName: "setPin"
                        text: "Set PIN"
                        onClicked: {
                            const error = screen.learners.setPin(pin.text)
                            screen.say(pin.text === "" && error === "" ? "" : error,
                                       "The PIN is set.")
                            pin.text = ""
                        }
                    }
                    SheetButton {
                        objectName: "removePin"
                        visible: screen.learners && screen.learners.hasPin
                        text: "Remove PIN"
                        onClicked: screen.say(screen.learners.setPin(""), "The PIN is removed.")
                    }
                }
            }
        }
    }

    // Removing asks twice: first what will be lost, then once more for good.
    Rectangle {
        id: confirm
        objectName: "removeConfirm"
        anchors.fill: parent
        z: 2
        visible: screen.removeStep > 0
        color: Qt.rgba(0, 0, 0, 0.45)
        Accessible.role: Accessible.Dialog
        Accessible.name: screen.removeStep === 1 ? "Remove " + (screen.removing ? screen.removing.name : "") + "?"
                                                 : "Are you sure?"
        AccessibleScope.hidden: !visible

        MouseArea { anchors.fill: parent }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            height: confirmColumn.implicitHeight + 40
            radius: 14
            color: Theme.secondarySystemBackground

            Column {
                id: confirmColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 14
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: confirm.Accessible.name
                    color: Theme.label
                    font.pixelSize: 20 * Theme.fontScale
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "removeWarning"
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.removeStep === 1
                          ? screen.removeWarning
                          : "Everything " + (screen.removing ? screen.removing.name : "")
                            + " has practised and won on this device will be gone for good."
                    color: Theme.label
                    font.pixelSize: 15 * Theme.fontScale
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    SheetButton {
                        objectName: "removeCancel"
                        text: "Keep"
                        onClicked: {
                            screen.removeStep = 0
                            screen.removing = null
                        }
                    }
                    SheetButton {
                        objectName: "removeConfirmButton"
                        text: screen.removeStep === 1 ? "Remove" : "Remove for good"
                        prominent: true
                        onClicked: {
                            if (screen.removeStep === 1) {
                                screen.removeStep = 2
                                return
                            }
                            const name = screen.removing.name
                            const error = screen.learners.removeLearner(screen.removing.id, 2)
                            screen.removeStep = 0
                            screen.removing = null
                            screen.say(error, name + " was removed.")
                        }
                    }
                }
            }
        }
    }
}
