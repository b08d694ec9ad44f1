import QtQuick
import UiKit

// The trophy of a level in the level's colour. "none", an empty or an unknown level draws
// nothing.
Item {
    id: root

    // The level's text form: "bronze", "silver", "gold", "platinum" or "completed".
    property string level: "bronze"
    property real size: 28

    readonly property color trophyColor: TrophyColors.color(level)
    readonly property bool hasTrophy: trophyColor.valid

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Graphic
    Accessible.name: hasTrophy ? level.charAt(0).toUpperCase() + level.slice(1) + " trophy" : ""
    Accessible.ignored: !hasTrophy

    SymbolImage {
        anchors.fill: parent
        visible: root.hasTrophy
        symbol: "trophy.fill"
        color: root.trophyColor
    }
}
