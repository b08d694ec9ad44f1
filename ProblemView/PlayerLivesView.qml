import QtQuick
import UiKit

// The learner's lives as three stars hugging the trailing edge, filled while alive. The
// controller sets `lives` and calls update(); only stars whose state changed are redrawn.
Item {
    id: root

    property int lives: 3
    property color starColor: Theme.lightStar
    readonly property int starCount: 3

    // The stars left to right ("star0".."star2"), each with its `alive` flag.
    function star(index) {
        return stars.itemAt(index)
    }

    function update() {
        for (let i = 0; i < starCount; ++i) {
            const s = stars.itemAt(i)
            const alive = i < lives
            if (s && s.alive !== alive)
                s.alive = alive
        }
    }

    implicitWidth: row.implicitWidth
    implicitHeight: 24

    Accessible.role: Accessible.StaticText
    Accessible.name: lives + (lives === 1 ? " life" : " lives")

    Row {
        id: row
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        spacing: 4

        Repeater {
            id: stars
            model: root.starCount

            SymbolImage {
                required property int index
                // Set once here and then only by update(), so a change of `lives` alone
                // redraws nothing.
                property bool alive: true

                objectName: "star" + index
                width: height
                height: row.height
                symbol: alive ? "star.fill" : "star"
                color: root.starColor
                Component.onCompleted: alive = index < root.lives
            }
        }
    }
}
