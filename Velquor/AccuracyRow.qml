import QtQuick
import UiKit

// One row of first-try accuracy: a subject (bold) or one of its chapters (indented), a bar as
// long as the share right the first time, and the figures. Read out whole as one table row.
Item {
    id: row

    // {subject, chapter, attempts, firstTry, percent (-1: none), text}
    property var figure: ({})
    readonly property bool isSubject: figure.chapter === ""

    objectName: "accuracy:" + figure.subject + (isSubject ? "" : "/" + figure.chapter)
    implicitHeight: Math.max(28, name.implicitHeight + 8)
    Accessible.role: Accessible.Row
    Accessible.name: figure.text || ""

    Text {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: row.isSubject ? 0 : 16
        anchors.right: bar.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.isSubject ? row.figure.subject : row.figure.chapter
        color: Theme.label
        font.pixelSize: (row.isSubject ? 16 : 15) * Theme.fontScale
        font.weight: row.isSubject ? Font.DemiBold : Font.Normal
        Accessible.role: Accessible.Cell
        Accessible.name: text
    }
    Rectangle {
        id: bar
        anchors.right: figures.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(160, row.width * 0.28)
        height: 10
        radius: 5
        color: Theme.systemGray5
        Rectangle {
            width: row.figure.percent > 0 ? parent.width * row.figure.percent / 100 : 0
            height: parent.height
            radius: 5
            color: Theme.systemGreen
        }
    }
    Text {
        id: figures
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 112 * Theme.fontScale
        horizontalAlignment: Text.AlignRight
        text: row.figure.percent >= 0
              ? row.figure.firstTry + "/" + row.figure.attempts + "  " + row.figure.percent + "%"
              : "–"
        color: Theme.secondaryText
        font.pixelSize: 15 * Theme.fontScale
        Accessible.role: Accessible.Cell
        Accessible.name: row.figure.percent >= 0
                         ? row.figure.firstTry + " of " + row.figure.attempts
                           + " right the first time, " + row.figure.percent + " percent"
                         : "no problems"
    }
}
