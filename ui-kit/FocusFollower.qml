import QtQuick

// Keeps the keyboard's focus in sight: whenever an item inside `flickable` takes the active
// focus (Tab, arrows), the flickable scrolls just enough to show it, with a little room around.
// Put it inside the flickable it serves.
Item {
    id: follower

    property Flickable flickable
    property real margin: 8

    function reveal(item) {
        if (!flickable || !item)
            return
        let inside = item
        while (inside && inside !== flickable.contentItem)
            inside = inside.parent
        if (!inside)
            return
        const at = item.mapToItem(flickable.contentItem, 0, 0)
        if (flickable.contentHeight > flickable.height) {
            const top = at.y - margin
            const bottom = at.y + item.height + margin
            const lowest = flickable.originY + flickable.contentHeight - flickable.height
                           + flickable.bottomMargin
            if (top < flickable.contentY)
                flickable.contentY = Math.max(flickable.originY - flickable.topMargin, top)
            else if (bottom > flickable.contentY + flickable.height)
                flickable.contentY = Math.min(lowest, bottom - flickable.height)
        }
        if (flickable.contentWidth > flickable.width) {
            const left = at.x - margin
            const right = at.x + item.width + margin
            const furthest = flickable.originX + flickable.contentWidth - flickable.width
            if (left < flickable.contentX)
                flickable.contentX = Math.max(flickable.originX, left)
            else if (right > flickable.contentX + flickable.width)
                flickable.contentX = Math.min(furthest, right - flickable.width)
        }
    }

    Connections {
        target: follower.Window.window
        function onActiveFocusItemChanged() {
            follower.reveal(follower.Window.window.activeFocusItem)
        }
    }
}
