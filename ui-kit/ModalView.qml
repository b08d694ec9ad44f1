import QtQuick

// A dimmed overlay over `containerItem` with `content` centred on it at contentWidth x
// contentHeight. show() fades it in over 0.5 s; dismiss(completion) fades it out over 0.4 s and,
// only when that fade finished, takes content and overlay away and runs completion. A fade-out
// that is interrupted (show() again) removes nothing and never runs its completion.
Rectangle {
    id: root

    property Item containerItem
    property Item content
    property real contentWidth: 250
    property real contentHeight: 250

    readonly property int fadeInDuration: 500
    readonly property int fadeOutDuration: 400
    // From show() until a dismissal has finished.
    readonly property bool shown: parent !== null && visible
    readonly property bool dismissing: fadeOut.running

    // Set while a dismissal's fade-out runs; a stopped fade-out may still report finished, so
    // this says whether it is the one to complete.
    property bool fadingOut: false
    property var pendingCompletion: null

    function show() {
        fadingOut = false
        pendingCompletion = null
        fadeOut.stop()
        parent = containerItem
        if (content) {
            content.parent = box
            content.anchors.fill = box
        }
        visible = true
        opacity = 0
        fadeIn.restart()
    }

    function dismiss(completion) {
        if (!shown)
            return
        fadeIn.stop()
        pendingCompletion = completion === undefined ? null : completion
        fadingOut = true
        fadeOut.restart()
    }

    visible: false
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.3)
    opacity: 0

    // Nor the keyboard: Tab and Backtab stay on the content while it is up.
    FocusTrap {
        enabled: root.shown
        scope: box
    }

    // The overlay is modal: nothing under it takes touches, wheels or hovers.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: box
        anchors.centerIn: parent
        width: root.contentWidth
        height: root.contentHeight
    }

    NumberAnimation {
        id: fadeIn
        target: root
        property: "opacity"
        to: 1
        duration: root.fadeInDuration
    }

    NumberAnimation {
        id: fadeOut
        target: root
        property: "opacity"
        to: 0
        duration: root.fadeOutDuration
        onFinished: {
            if (!root.fadingOut)
                return
            root.fadingOut = false
            const completion = root.pendingCompletion
            root.pendingCompletion = null
            if (root.content && root.content.parent === box) {
                root.content.anchors.fill = undefined
                root.content.parent = null
            }
            root.visible = false
            root.parent = null
            if (completion)
                completion()
        }
    }
}
