import QtQuick
import ZudoVireView

// The statement's buttons: Check (Try Again after a result when allowed), tinted by the result,
// and Reveal after a wrong answer.
Item {
    id: root
    required property CheckViewModel viewModel
    readonly property WidgetLook look: viewModel.look

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 8

        PillButton {
            objectName: "mainButton"
            anchors.verticalCenter: parent.verticalCenter
            look: root.look
            title: root.viewModel.mainTitle
            font: root.look.buttonFont
            labelPadding: root.look.buttonPadding
            fill: root.look.tint(root.viewModel.mainTint, root.look.accent)
            enabled: root.viewModel.mainEnabled
            disabledReason: "Answer first."
            onClicked: root.viewModel.pressMain()
        }
        PillButton {
            objectName: "revealButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.viewModel.revealVisible
            look: root.look
            title: "Reveal"
            font: root.look.buttonFont
            labelPadding: root.look.buttonPadding
            fill: root.look.tint("orange", root.look.accent)
            onClicked: root.viewModel.pressReveal()
        }
    }
}
