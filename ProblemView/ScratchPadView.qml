import QtQuick
import UiKit
import ProblemView

// A drawing surface laid over the practice screen: the learner writes on it while solving.
// It keeps its drawing while hidden. show() adds it over `containerItem` and fades it in,
// hide() fades it out and then runs the onHide given to show(), once.
Item {
    id: pad
    objectName: "scratchPad"

    property Item containerItem
    // True from show() until hide(); the practice screen swaps in undo and redo meanwhile.
    readonly property bool shown: d.shown
    readonly property bool toolsShown: d.shown
    readonly property bool canUndo: canvas.canUndo
    readonly property bool canRedo: canvas.canRedo
    readonly property alias canvas: canvas
    readonly property int fadeDuration: 300

    function show(onShown, onHide) {
        if (d.shown)
            return
        d.onHide = onHide || null
        d.shown = true
        fadeOut.stop()
        if (!visible) {
            parent = containerItem
            opacity = 0
            visible = true
        }
        canvas.forceActiveFocus()
        fadeIn.restart()
        if (onShown)
            onShown()
    }

    function hide() {
        if (!d.shown)
            return
        d.shown = false
        fadeIn.stop()
        fadeOut.restart()
    }

    function undo() { canvas.undo() }
    function redo() { canvas.redo() }
    // The drawing and its history start over (a new problem).
    function clearDrawing() { canvas.clear() }

    // Jumps any fade to its end now, as if its time had passed.
    function finishFades() {
        if (fadeIn.running)
            fadeIn.complete()
        if (fadeOut.running)
            fadeOut.complete()
    }

    anchors.fill: parent
    visible: false
    opacity: 0
    z: 100
    AccessibleScope.hidden: !visible

    QtObject {
        id: d
        property bool shown: false
        property var onHide: null

        function removed() {
            pad.visible = false
            pad.parent = null
            const callback = d.onHide
            d.onHide = null
            if (callback)
                callback()
        }
    }

    NumberAnimation {
        id: fadeIn
        target: pad
        property: "opacity"
        to: 1
        duration: pad.fadeDuration
    }
    NumberAnimation {
        id: fadeOut
        target: pad
        property: "opacity"
        to: 0
        duration: pad.fadeDuration
        // Stopped by show() before its end, it leaves the pad where it is.
        onRunningChanged: if (!running && !d.shown && pad.opacity === 0 && pad.visible)
                              d.removed()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
        opacity: 0.7
    }

    // Touches end here: nothing under the pad reacts while it is shown.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = false
    }

    Flickable {
        id: scroll
        objectName: "scratchScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: canvas.contentHeight
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick
        clip: true

        ScratchCanvas {
            id: canvas
            objectName: "scratchCanvas"
            parent: scroll
            anchors.fill: parent
            contentY: scroll.contentY
            color: tools.inks[tools.inkIndex].light
            darkColor: tools.inks[tools.inkIndex].dark
            tool: tools.tool
        }
    }

    // Tools on the pad itself: pen, marker, eraser and the ink colours.
    Rectangle {
        id: tools
        objectName: "scratchTools"

        property string tool: "pen"
        property int inkIndex: 0
        // Each ink in both appearances, so strokes stay readable when the appearance changes.
        readonly property var inks: [{light: "#000000", dark: "#ffffff"},
                                     {light: "#007aff", dark: "#0a84ff"},
                                     {light: "#ff3b30", dark: "#ff453a"},
                                     {light: "#34c759", dark: "#30d158"}]

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: toolRow.width + 16
        height: 52
        radius: height / 2
        color: Theme.cardBackground
        border.width: 1
        border.color: Theme.separator

        Row {
            id: toolRow
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: [{name: "pen", symbol: "pencil.tip"},
                        {name: "marker", symbol: "highlighter"},
                        {name: "eraser", symbol: "eraser"}]
                delegate: Rectangle {
                    required property var modelData
                    objectName: "tool-" + modelData.name
                    width: 44
                    height: 44
                    radius: 22
                    color: tools.tool === modelData.name ? Theme.systemGray5 : "transparent"
                    activeFocusOnTab: pad.shown
                    Keys.onReturnPressed: tools.tool = modelData.name
                    Keys.onEnterPressed: tools.tool = modelData.name
                    Keys.onSpacePressed: tools.tool = modelData.name
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name.charAt(0).toUpperCase() + modelData.name.slice(1)
                    Accessible.checkable: true
                    Accessible.checked: tools.tool === modelData.name
                    Accessible.onPressAction: tools.tool = modelData.name

                    FocusRing {}

                    SymbolImage {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        symbol: modelData.symbol
                        color: tools.tool === modelData.name ? Theme.systemBlue : Theme.label
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: tools.tool = modelData.name
                    }
                }
            }

            Rectangle {
                width: 1
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.separator
            }

            Repeater {
                model: tools.inks
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "ink" + index
                    width: 36
                    height: 44
                    // The inks are picked by touch; the keyboard learner keeps the first.
                    Accessible.ignored: true

                    Rectangle {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        radius: 12
                        color: Theme.dark ? modelData.dark : modelData.light
                        border.width: tools.inkIndex === index ? 3 : 1
                        border.color: tools.inkIndex === index ? Theme.systemGray2
                                                                 : Theme.separator
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            tools.inkIndex = index
                            if (tools.tool === "eraser")
                                tools.tool = "pen"
                        }
                    }
                }
            }
        }
    }
}
