import QtQuick
import UiKit
import TessaryKit

// One video lesson: the embedded player on the subject colour (the secondary background in dark
// appearance), 100 points above the bottom, with the lesson's name and its watched mark below.
// The web engine is loaded here, when a lesson opens, never at start-up. Without a video or a
// network the screen says so and offers the browser instead of a black box.
Rectangle {
    id: view
    objectName: "videoLessonView"

    property VideoLessonController lesson

    readonly property bool playable: lesson !== null && lesson.hasVideo
                                     && lesson.playerState !== "unavailable"
                                     && lesson.playerState !== "error"

    color: Theme.dark ? Theme.secondarySystemBackground
                      : Theme.subjectColors[Theme.paletteSlot(lesson ? lesson.paletteIndex : 0)]

    Rectangle {
        id: playerArea
        x: 16
        y: 16
        width: parent.width - 32
        height: parent.height - 16 - 100
        color: "black"
        radius: 4
        clip: true

        Loader {
            id: player
            objectName: "playerLoader"
            anchors.fill: parent
            active: view.playable
            source: "VideoPlayer.qml"
            onLoaded: item.lesson = view.lesson
            // A missing web engine module is the same to the learner as no network.
            onStatusChanged: if (status === Loader.Error && view.lesson) view.lesson.loadFailed()
        }

        Text {
            objectName: "playerLoading"
            visible: view.playable && view.lesson.playerState === "loading"
            anchors.centerIn: parent
            text: "Loading the video…"
            color: "white"
            font.pixelSize: 15 * Theme.fontScale
        }
    }

    // In place of the player when it cannot play.
    Rectangle {
        objectName: "lessonUnavailable"
        visible: !view.playable
        AccessibleScope.hidden: !visible
        anchors.fill: playerArea
        radius: 4
        color: Theme.cardBackground
        border.width: 1
        border.color: Theme.separator

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            Text {
                objectName: "unavailableTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.lesson && !view.lesson.hasVideo ? "This lesson has no video yet"
                                                           : "The video cannot be played here"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.label
                font.pixelSize: 20 * Theme.fontScale
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.lesson && !view.lesson.hasVideo
                      ? "You can look for it on our video channel in your browser."
                      : "There is no connection to the video service. Check the network, or open the lesson in your browser."
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.secondaryText
                font.pixelSize: 15 * Theme.fontScale
            }
            SheetButton {
                objectName: "openInBrowser"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.lesson && !view.lesson.hasVideo ? "Open the video channel"
                                                           : "Open in the browser"
                prominent: true
                onClicked: openFailed.visible = !view.lesson.openInBrowser()
            }
            // No browser took the address: say so, and show it to copy by hand.
            Text {
                id: openFailed
                objectName: "openFailed"
                visible: false
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: "There is no browser to open it. The address is:\n"
                      + (view.lesson ? view.lesson.browserUrl().toString() : "")
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.fontScale
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Row {
        anchors.top: playerArea.bottom
        anchors.topMargin: 16
        x: 16
        width: parent.width - 32
        spacing: 8

        SymbolImage {
            objectName: "lessonWatchedMark"
            visible: view.lesson ? view.lesson.completed : false
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            symbol: "checkmark.circle.fill"
            color: Theme.systemGreen
            Accessible.role: Accessible.Graphic
            Accessible.name: "Watched"
            Accessible.ignored: !visible
        }
        Text {
            objectName: "lessonTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: view.lesson ? view.lesson.title : ""
            color: Theme.dark ? Theme.label : Theme.darkText
            font.pixelSize: 17 * Theme.fontScale
            font.weight: Font.DemiBold
        }
    }
}
