import QtQuick
import UiKit
import TessaryKit
import Speech

// The information screen's content: the leaderboard, the "about" links and the daily reminder,
// in three titled groups.
Flickable {
    id: view
    objectName: "infoView"

    property InfoController info
    property LeaderboardController leaderboard

    // The remind-at row was chosen while the reminder is on.
    signal timePickerWanted()
    signal signInWanted()

    contentHeight: column.height + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A row reached by the keyboard scrolls into view.
    FocusFollower { flickable: view }

    component SectionTitle: Text {
        x: 16
        topPadding: 16
        color: Theme.secondaryText
        font.pixelSize: 13 * Theme.fontScale
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Rows with hairlines between them, on rounded corners.
    component Group: Rectangle {
        default property alias rows: rowColumn.data
        width: parent.width
        height: rowColumn.height
        radius: 10
        clip: true
        color: Theme.cardBackground
        border.width: 1
        border.color: Theme.separator
        Column {
            id: rowColumn
            width: parent.width
        }
    }

    component Hairline: Rectangle {
        x: 60
        width: parent.width - 60
        height: 1 / Screen.devicePixelRatio
        color: Theme.separator
    }

    Column {
        id: column
        x: Math.max(16, (view.width - 600) / 2)
        width: Math.min(view.width - 32, 600)
        spacing: 8

        SectionTitle { text: "Leaderboard" }
        Group {
            InfoRow {
                objectName: "infoRow:leaderboard"
                width: parent.width
                glyph: "podium"
                text: "Leaderboard"
                active: view.leaderboard ? view.leaderboard.isAuthenticated : false
                inactiveReason: "Available once you are signed in."
                onSelected: view.leaderboard.showLeaderboard("b")
            }
        }
        // Our stand-in's way in for someone who passed on the sign-in at first launch.
        Row {
            objectName: "signInHint"
            visible: view.leaderboard ? !view.leaderboard.isAuthenticated : false
            x: 16
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Sign in to see the leaderboard."
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.fontScale
            }
            SheetButton {
                objectName: "signInButton"
                anchors.verticalCenter: parent.verticalCenter
                text: "Sign in"
                onClicked: view.signInWanted()
            }
        }

        SectionTitle { text: "About" }
        Group {
            Repeater {
                model: view.info ? view.info.aboutRows : []
                Column {
                    id: entry
                    required property var modelData
                    required property int index
                    width: parent.width
                    Hairline { visible: entry.index > 0 }
                    InfoRow {
                        objectName: "infoRow:" + entry.modelData.text
                        width: parent.width
                        glyph: entry.modelData.glyph
                        text: entry.modelData.text
                        onSelected: view.info.selectAboutRow(entry.index)
                    }
                }
            }
            Hairline { visible: versionRow.visible }
            InfoRow {
                id: versionRow
                objectName: "infoRow:version"
                visible: text !== ""
                Accessible.ignored: !visible
                width: parent.width
                glyph: "iosInformationOutline"
                text: view.info && view.info.version !== "" ? "Version " + view.info.version : ""
                highlights: false
            }
        }

        SectionTitle { text: "Notification" }
        Group {
            InfoRow {
                objectName: "infoRow:dailyReminder"
                width: parent.width
                glyph: "iosBellOutline"
                glyphSize: 34
                text: "Daily practice reminder"
                highlights: false

                ToggleSwitch {
                    objectName: "dailyReminderSwitch"
                    checked: view.info ? view.info.dailyReminderOn : false
                    Accessible.name: "Daily practice reminder"
                    onToggled: on => view.info.dailyReminderOn = on
                }
            }
            Hairline {}
            InfoRow {
                objectName: "infoRow:remindAt"
                width: parent.width
                glyph: "iosClockOutline"
                glyphSize: 34
                richText: true
                greysOut: true
                text: "Remind at: <b>" + (view.info ? view.info.remindAtLocalized : "") + "</b>"
                active: view.info ? view.info.dailyReminderOn : false
                inactiveReason: "Turn on the daily practice reminder first."
                onSelected: view.timePickerWanted()
            }
        }
        Text {
            objectName: "reminderNote"
            visible: text !== ""
            Accessible.ignored: !visible
            x: 16
            width: parent.width - 32
            wrapMode: Text.WordWrap
            text: view.info ? view.info.reminderNote : ""
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.fontScale
        }

        ReadAloudSettings { width: parent.width }
    }
}
