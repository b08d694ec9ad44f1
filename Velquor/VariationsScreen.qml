import QtQuick
import QtQuick.Templates as T
import UiKit
import Velquor

// A chapter's variations: a centred grid of problem and video cards on the subject colour (the
// system background in dark appearance). Loaded again each time the screen appears and when
// its size changes, so trophies and marks are current.
Rectangle {
    id: screen
    objectName: "variationsScreen"

    property AppController app
    property VariationsModel model

    signal back()
    signal videoChosen(string key)
    signal practiceChosen(string key, color subjectColor)

    readonly property color subjectColor: Theme.subjectColors[Theme.paletteSlot(model ? model.paletteIndex : 0)]
    readonly property var grid: model ? model.grid(width)
                                      : { "columns": 1, "sideInset": 16, "itemWidth": 300 }

    color: Theme.systemBackground
    // A page covered by the next one leaves the accessibility tree (the stack hides it).
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    T.StackView.onActivating: model.load()
    onWidthChanged: if (model) model.load()

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: screen.model ? screen.model.title : ""
        showsBack: true
        onBack: screen.back()
    }

    Rectangle {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        color: Theme.dark ? Theme.systemBackground : screen.subjectColor

        GridView {
            id: gridView
            objectName: "variationGrid"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A card reached by the keyboard scrolls into view.
            FocusFollower { flickable: gridView }
            // Each cell carries the 16 of spacing on its right, so the right margin gives it
            // back and exactly `columns` cells fit between the insets.
            leftMargin: screen.grid.sideInset
            rightMargin: screen.grid.sideInset - 16
            topMargin: 16
            bottomMargin: 16
            cellWidth: screen.grid.itemWidth + 16
            cellHeight: 200 + 16
            model: screen.model

            delegate: FocusScope {
                id: cell

                required property int index
                required property string kind
                required property string positionText
                required property string title
                required property string level
                required property bool completed
                required property string key

                width: gridView.cellWidth
                height: gridView.cellHeight
                // A card reached with Tab scrolls into view.
                onActiveFocusChanged: if (activeFocus) gridView.positionViewAtIndex(index, GridView.Contain)

                // Only the form the variation needs exists, so assistive technology meets each
                // card once.
                Loader {
                    width: screen.grid.itemWidth
                    sourceComponent: cell.kind === "video" ? videoCard : problemCard
                }

                Component {
                    id: problemCard
                    ProblemCard {
                        positionText: cell.positionText
                        title: cell.title
                        level: cell.level
                        subjectColor: screen.subjectColor
                        onPlay: screen.practiceChosen(cell.key, screen.subjectColor)
                        onPrintWorksheet: worksheet.setSource("WorksheetSheet.qml",
                            { "keys": [cell.key], "title": cell.title })
                    }
                }
                Component {
                    id: videoCard
                    VideoCard {
                        positionText: cell.positionText
                        title: cell.title
                        completed: cell.completed
                        onLearn: screen.videoChosen(cell.key)
                    }
                }
            }
        }
    }

    // The "Print a worksheet" sheet, made when a card asks for it.
    Loader {
        id: worksheet
        anchors.fill: parent
        z: 2
        onLoaded: item.forceActiveFocus()
        Connections {
            target: worksheet.item
            function onClosed() { worksheet.source = "" }
        }
    }
}
