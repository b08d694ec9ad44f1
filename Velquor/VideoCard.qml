import QtQuick
import UiKit

// A video lesson: its position, name, a check mark once watched and the "Learn" button.
Rectangle {
    id: card
    objectName: "videoCard"

    property string positionText
    property string title
    property bool completed: false

    signal learn()

    height: 200
    radius: Theme.cornerRadius
    color: Theme.cardBackground
    border.width: 2
    border.color: Theme.systemGray4

    Accessible.role: Accessible.Grouping
    Accessible.name: positionText + ": " + title + (completed ? ", watched" : "")

    SymbolImage {
        objectName: "completedMark"
        visible: card.completed
        x: 8
        y: 8
        width: 24
        height: 24
        symbol: "checkmark.circle.fill"
        color: Theme.systemGreen
        Accessible.role: Accessible.Graphic
        Accessible.name: "Watched"
        Accessible.ignored: !card.completed
    }

    Text {
        id: titleLabel
        objectName: "cardTitle"
        x: 8
        y: 16
        width: parent.width - 16
        height: 50
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        text: card.positionText
        color: Theme.label
        font.pixelSize: 17 * Theme.fontScale
        font.weight: Font.DemiBold
    }

    Text {
        objectName: "cardContent"
        x: 24
        width: parent.width - 48
        anchors.top: titleLabel.bottom
        anchors.bottom: learnButton.top
        anchors.bottomMargin: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        text: card.title
        color: Theme.label
        opacity: 0.7
        font.pixelSize: 17 * Theme.fontScale
    }

    CardButton {
        id: learnButton
        objectName: "learnButton"
        x: 8
        width: parent.width - 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        radius: 8
        fillColor: Qt.rgba(Theme.systemGreen.r, Theme.systemGreen.g, Theme.systemGreen.b, 0.7)
        textColor: "black"
        symbol: "play.rectangle"
        text: "Learn"
        onClicked: card.learn()
    }
}
