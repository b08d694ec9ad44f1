import QtQuick
import UiKit

// The subjects screen's title: for platinum, gold, silver and bronze, a trophy in the level's
// colour followed by the count.
Row {
    id: tally

    // [{level, count}] in display order.
    property var counts: []

    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: counts.map(entry => entry.count + " " + entry.level).join(", ") + " trophies"

    Repeater {
        model: tally.counts

        Row {
            id: entry
            required property var modelData
            objectName: "tally:" + modelData.level
            spacing: 2
            Accessible.ignored: true

            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "trophy.fill"
                color: TrophyColors.color(entry.modelData.level)
                width: 18 * Theme.fontScale
                height: 18 * Theme.fontScale
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                objectName: "count"
                text: entry.modelData.count + " "
                // The trophy colours are too light for text on a light bar; the trophy beside
                // the count carries the level there.
                color: Theme.dark ? TrophyColors.color(entry.modelData.level) : Theme.label
                font.pixelSize: 18 * Theme.fontScale
                font.weight: Font.Normal
            }
        }
    }
}
