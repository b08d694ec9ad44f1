import QtQuick
import QtQuick.Templates as T
import UiKit
import Velquor

// The first screen: one card per subject, pinned subjects first, with the trophy tally as the
// title. The tally and the usage properties are refreshed each time the screen comes into view.
Rectangle {
    id: screen
    objectName: "subjectsScreen"

    property AppController app

    signal chapterChosen(string subject, string chapter)

    color: Theme.systemBackground

    T.StackView.onActivating: app.subjects.refresh()
    Component.onCompleted: app.subjects.refresh()

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1

        TrophyTally {
            objectName: "trophyTally"
            counts: screen.app.subjects.tally
        }
    }

    ListView {
        id: list
        objectName: "subjectList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        clip: true
        topMargin: 8
        bottomMargin: 8
        spacing: 8
        model: screen.app.subjects
        boundsBehavior: Flickable.StopAtBounds

        delegate: SubjectCard {
            id: subjectCard
            // One card per line, 8 points from each side.
            x: 8
            width: list.width - 16
            onTopicChosen: chapter => {
                if (screen.app.subjects.chooseTopic(subjectCard.subject, chapter))
                    screen.chapterChosen(subjectCard.subject, chapter)
            }
            onPinToggled: screen.app.subjects.togglePin(subjectCard.subject)
        }
    }
}
