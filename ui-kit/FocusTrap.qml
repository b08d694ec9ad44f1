import QtQuick
import UiKit

// While `enabled`, Tab and Backtab go round the focusable items inside `scope` only: the
// screen under a sheet or card is out of reach. Shortcuts, since a focused button would take
// the key itself.
Item {
    id: trap

    property Item scope

    Shortcut {
        enabled: trap.enabled
        sequence: "Tab"
        onActivated: KeyboardFocus.moveWithin(trap.scope, true)
    }
    Shortcut {
        enabled: trap.enabled
        sequences: ["Backtab", "Shift+Backtab", "Shift+Tab"]
        onActivated: KeyboardFocus.moveWithin(trap.scope, false)
    }
}
