import QtQuick
import UiKit

// A generated-problem variation: its position, name, stored trophy and the "Play" button.
Rectangle {
    id: card
    objectName: "problemCard"

    property string positionText
    property string title
    property string level: "none"
    property color subjectColor

    signal play()
    signal printWorksheet()

    height: 200
    radius: Theme.cornerRadius
    color: Theme.cardBackground
    border.width: 2
    border.color: Theme.systemGray4

    Accessible.role: Accessible.Grouping
    Accessible.name: positionText + ": " + title + (level !== "none" && level !== "" ? ", " + level + " trophy" : "")

    TrophyView {
        objectName: "trophy"
        x: 8
        y: 8
        level: card.level
        size: 40
    }

    // "Print a worksheet": a corner button, as the trophy holds the other corner.
    Rectangle {
        objectName: "printButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: Theme.minimumTouchTarget
        height: Theme.minimumTouchTarget
        radius: 8
        color: printArea.pressed ? Theme.systemGray5 : "transparent"
        z: 1
        activeFocusOnTab: true
        Keys.onReturnPressed: card.printWorksheet()
        Keys.onSpacePressed: card.printWorksheet()
        Accessible.role: Accessible.Button
        Accessible.name: "Print a worksheet"
        Accessible.onPressAction: card.printWorksheet()
        FocusRing {}
        SymbolImage {
            anchors.centerIn: parent
            width: 24
            height: 24
            symbol: "printer"
            color: Theme.secondaryLabel
        }
        MouseArea {
            id: printArea
            anchors.fill: parent
            onClicked: card.printWorksheet()
        }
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
        anchors.bottom: playButton.top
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
        id: playButton
        objectName: "playButton"
        x: 8
        width: parent.width - 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        radius: 10
        fillColor: Qt.rgba(card.subjectColor.r, card.subjectColor.g, card.subjectColor.b, 0.7)
        text: "Play"
        accessibleName: "Play " + card.title
        onClicked: card.play()
    }
}
