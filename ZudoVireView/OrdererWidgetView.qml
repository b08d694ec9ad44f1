import QtQuick
import ZudoVireView

// Copies dragged from the source row into the drop area; dragged out again, they go.
ItemsWidgetView {
}
