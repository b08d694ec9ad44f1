import QtQuick
import ZudoVireView

// The right items rearranged in the drop area beside the fixed left items they belong to.
ItemsWidgetView {
}
