import QtQuick
import QtQuick.Window
import UiKit

// The one math keyboard of a window. A screen places it once, along its bottom edge, and lays
// its content out above it (anchors.bottom: host.top): the keyboard then types into whichever
// math field has the focus, in any statement of the screen. It is docked and shown while a
// math field has the focus and no hardware keyboard is in use; a hardware key press hides it
// until the next tap on a field. Hidden, it takes no height and its keys no focus.
Item {
    id: host

    property bool dark: false
    // The height the keyboard's key sizes are measured against.
    property real screenHeight: Window.height > 0 ? Window.height : 800
    // The field the keyboard types into, or null.
    readonly property MathField field: tracker.field
    readonly property bool shown: tracker.keyboardShown
    readonly property bool hardwareKeyboard: tracker.hardwareKeyboard
    // Made when first shown (most screens never show it), then kept.
    readonly property Item keyboard: keyboardLoader.item

    // Gives the focus to the first math field under `item` (a new problem's statement).
    function focusFirstField(item) {
        return tracker.focusFirstField(item)
    }

    implicitHeight: shown && keyboard ? keyboard.implicitHeight : 0
    height: implicitHeight

    MathKeyboardFocus {
        id: tracker
    }

    property bool wasShown: false
    onShownChanged: if (shown) wasShown = true

    Loader {
        id: keyboardLoader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: host.shown || host.wasShown
        sourceComponent: MathKeyboard {
            visible: host.shown
            target: host.field
            dark: host.dark
            screenHeight: host.screenHeight
        }
    }
}
