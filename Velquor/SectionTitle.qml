import QtQuick
import UiKit

// A section's heading on the report screens.
Text {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    color: Theme.label
    font.pixelSize: 20 * Theme.fontScale
    font.weight: Font.Bold
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
