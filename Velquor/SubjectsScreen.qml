import QtQuick
import QtQuick.Templates as T
import UiKit
import TessaryKit
import Velquor

// The first screen: one card per subject, pinned subjects first, with the trophy tally as the
// title, the video channel and leaderboard buttons at the left of the bar and the information
// button at its right. The tally, the usage properties and the leaderboard (sign-in state and
// score) are refreshed each time the screen comes into view.
Rectangle {
    id: screen
    objectName: "subjectsScreen"

    property AppController app

    signal chapterChosen(string subject, string chapter)
    signal infoWanted()
    // The progress report, behind the parent gate.
    signal reportWanted()

    function comeIntoView() {
        app.subjects.refresh()
        // Submitted only while signed in; the service keeps the best.
        app.leaderboard.submitScore(app.subjects.trophyScore)
    }

    color: Theme.systemBackground
    // A page covered by the next one leaves the accessibility tree (the stack hides it).
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    T.StackView.onActivating: comeIntoView()
    Component.onCompleted: comeIntoView()

    Connections {
        target: screen.app.leaderboard
        function onAuthenticationChanged() {
            if (screen.app.leaderboard.isAuthenticated)
                screen.app.leaderboard.submitScore(screen.app.subjects.trophyScore)
        }
    }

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

        leadingItems: [
            BarButton {
                objectName: "videoChannelButton"
                glyph: "socialYoutubeOutline"
                label: "Video channel"
                onClicked: screen.app.openVideoChannel()
            },
            BarButton {
                objectName: "leaderboardButton"
                glyph: "podium"
                label: "Leaderboard"
                enabled: screen.app.leaderboard.isAuthenticated
                Accessible.description: enabled ? "" : "Available once you are signed in."
                onClicked: screen.app.leaderboard.showLeaderboard("a")
            }
        ]
        trailingItems: [
            BarButton {
                objectName: "switchLearnerButton"
                visible: screen.app.learners.learners.length >= 2
                activeFocusOnTab: visible
                Accessible.ignored: !visible
                glyph: "iosPeopleOutline"
                label: "Switch learner"
                onClicked: screen.app.learners.switchLearner()
            },
            // With several learners the chooser leads grown-ups to the reports, so the bar keeps
            // room for the tally; before anyone is named there is nothing to report.
            BarButton {
                objectName: "reportButton"
                visible: screen.app.learners.learners.length === 1
                activeFocusOnTab: visible
                Accessible.ignored: !visible
                glyph: "statsBars"
                label: "Progress report"
                Accessible.description: "For grown-ups"
                onClicked: screen.reportWanted()
            },
            BarButton {
                objectName: "infoButton"
                glyph: "iosInformationOutline"
                label: "Information"
                onClicked: screen.infoWanted()
            }
        ]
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
        // A row reached by the keyboard scrolls into view.
        FocusFollower { flickable: list }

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
