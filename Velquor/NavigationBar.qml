import QtQuick
import UiKit

// The bar at the top of a screen: a title (text, or items placed in `titleItems`), centred,
// a back button when the screen was pushed, and buttons at either end (`leadingItems`,
// `trailingItems`).
Rectangle {
    id: bar

    property string title
    property bool showsBack: false
    default property alias titleItems: titleHolder.data
    property alias leadingItems: leading.data
    property alias trailingItems: trailing.data

    signal back()

    implicitHeight: Math.max(44, titleText.implicitHeight + 12)
    color: Theme.systemBackground

    Item {
        id: titleHolder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    Text {
        id: titleText
        visible: bar.title !== ""
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 2 * (backButton.width + 8))
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        color: Theme.label
        font.pixelSize: 17 * Theme.fontScale
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
        // A bar titled by its items (the trophy tally) has no heading of its own.
        Accessible.ignored: !visible
    }

    Item {
        id: backButton
        objectName: "backButton"
        visible: bar.showsBack
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(Theme.minimumTouchTarget, backRow.width + 12)
        height: Math.max(Theme.minimumTouchTarget, bar.height)

        activeFocusOnTab: visible
        Keys.onReturnPressed: bar.back()
        Keys.onEnterPressed: bar.back()
        Keys.onSpacePressed: bar.back()

        Accessible.role: Accessible.Button
        Accessible.name: "Back"
        Accessible.ignored: !visible
        Accessible.onPressAction: bar.back()

        FocusRing {}

        Row {
            id: backRow
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            opacity: backArea.pressed ? 0.4 : 1

            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.left"
                color: Theme.linkText
                width: 22 * Theme.fontScale
                height: 22 * Theme.fontScale
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Back"
                color: Theme.linkText
                font.pixelSize: 17 * Theme.fontScale
            }
        }

        MouseArea {
            id: backArea
            anchors.fill: parent
            onClicked: bar.back()
        }
    }

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: !bar.showsBack
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 / Screen.devicePixelRatio
        color: Theme.separator
    }
}
