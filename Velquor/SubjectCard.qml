import QtQuick
import QtQuick.Window
import TessaryKit
import UiKit

// A subject's card: its name on a bar in the subject colour with the pin button, then one row
// per topic.
FocusScope {
    id: card

    required property string subject
    required property string title
    required property var topics
    required property int paletteIndex
    required property bool pinned

    signal topicChosen(string chapter)
    signal pinToggled()

    readonly property color subjectColor: Theme.subjectColors[Theme.paletteSlot(paletteIndex)]
    readonly property real hairline: 1 / Screen.devicePixelRatio

    objectName: "subjectCard:" + subject
    implicitHeight: titleBar.height + rows.height
    height: implicitHeight

    // A soft shadow below the card, from translucent outlines (no shader effects).
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: Theme.cornerRadius
        color: Theme.shadow
        opacity: Theme.dark ? 0.25 : 0.08
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: Theme.cornerRadius
        color: Theme.shadow
        opacity: Theme.dark ? 0.3 : 0.12
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.cornerRadius
        color: Theme.cardBackground
    }

    // The title bar, rounded at the top only.
    Rectangle {
        id: titleBar
        width: parent.width
        height: Math.max(44, titleLabel.implicitHeight + 12)
        radius: Theme.cornerRadius
        color: card.subjectColor

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.cornerRadius
            color: card.subjectColor
        }

        Text {
            id: titleLabel
            objectName: "subjectTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * pinButton.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: card.title
            color: Theme.darkText
            font.pixelSize: 17 * Theme.fontScale
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Item {
            id: pinButton
            objectName: "pinButton"
            anchors.right: parent.right
            width: 60
            height: parent.height

            activeFocusOnTab: true
            Keys.onReturnPressed: card.pinToggled()
            Keys.onEnterPressed: card.pinToggled()
            Keys.onSpacePressed: card.pinToggled()

            Accessible.role: Accessible.Button
            Accessible.name: (card.pinned ? "Unpin " : "Pin ") + card.title
            Accessible.checkable: true
            Accessible.checked: card.pinned
            Accessible.onPressAction: card.pinToggled()

            FocusRing { inset: 3 }

            SymbolImage {
                anchors.centerIn: parent
                symbol: card.pinned ? "pin.fill" : "pin"
                color: Theme.darkText
                width: 20 * Theme.fontScale
                height: 20 * Theme.fontScale
                opacity: pinArea.pressed ? 0.4 : 1
            }

            MouseArea {
                id: pinArea
                anchors.fill: parent
                onClicked: card.pinToggled()
            }
        }
    }

    Column {
        id: rows
        anchors.top: titleBar.bottom
        width: parent.width

        Repeater {
            model: card.topics

            Item {
                id: row

                required property var modelData
                required property int index

                objectName: "topicRow:" + modelData.chapter
                width: rows.width
                // 40 points of content in a row tall enough to be a comfortable touch target.
                height: Math.max(Theme.minimumTouchTarget, topicLabel.implicitHeight + 16)

                activeFocusOnTab: true
                Keys.onReturnPressed: card.topicChosen(row.modelData.chapter)
                Keys.onEnterPressed: card.topicChosen(row.modelData.chapter)
                Keys.onSpacePressed: card.topicChosen(row.modelData.chapter)

                Accessible.role: Accessible.Button
                Accessible.name: row.modelData.title
                Accessible.onPressAction: card.topicChosen(row.modelData.chapter)

                FocusRing { inset: 2 }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 8
                    color: Theme.systemGray5
                    visible: rowArea.pressed
                }

                Rectangle {
                    visible: row.index > 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    height: card.hairline
                    color: Theme.systemGray2
                }

                GlyphView {
                    id: leadingGlyph
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "university"
                    color: card.subjectColor
                    size: 18 * Theme.fontScale
                }

                Text {
                    id: topicLabel
                    objectName: "topicTitle"
                    anchors.left: leadingGlyph.right
                    anchors.leftMargin: 5
                    anchors.right: trailingGlyph.left
                    anchors.verticalCenter: parent.verticalCenter
                    // Large text wraps rather than losing the end of a topic's name.
                    wrapMode: Text.Wrap
                    text: row.modelData.title
                    color: Theme.label
                    font.pixelSize: (row.modelData.emphasized ? 16 : 17) * Theme.fontScale
                    font.weight: row.modelData.emphasized ? Font.Medium : Font.Normal
                }

                GlyphView {
                    id: trailingGlyph
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "arrowRightB"
                    color: card.subjectColor
                    size: 18 * Theme.fontScale
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    onClicked: card.topicChosen(row.modelData.chapter)
                }
            }
        }
    }

    // The outline goes over everything, the title bar included.
    Rectangle {
        anchors.fill: parent
        radius: Theme.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.separator
    }
}
