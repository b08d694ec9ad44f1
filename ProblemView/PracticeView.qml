import QtQuick
import UiKit
import ProblemView
import Speech

// Everything of the practice screen below its navigation bar: the progress bar, the problem
// card with the lives over it, the scratch pad over all of it, and the congratulation card.
Rectangle {
    id: container
    objectName: "practiceContainer"

    property ProblemViewController controller
    property color subjectColor: "red"
    readonly property alias scratchPad: scratchPad
    readonly property alias componentView: componentView
    readonly property bool flipping: flipAnimation.running

    // Ends a running flip at once, for tests that drive the run on a virtual clock.
    function finishFlip() {
        if (flipAnimation.running)
            flipAnimation.complete()
    }

    color: Theme.dark ? Theme.systemBackground : subjectColor
    clip: true

    ProgressView {
        id: progressView
        objectName: "progressView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: barHeight
        model: container.controller ? container.controller.progressModel : null
    }

    // The interaction component's view: the statement cards come and go inside it.
    Item {
        id: componentView
        objectName: "componentView"
        // The congratulation card is up: the card's answer animation makes way for it.
        readonly property bool covered: modal.shown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.top: progressView.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16

        transform: Rotation {
            id: flip
            origin.x: componentView.width / 2
            origin.y: componentView.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: 0
        }

        // The new problem turns in from the right.
        NumberAnimation {
            id: flipAnimation
            target: flip
            property: "angle"
            from: -90
            to: 0
            duration: 500
            easing.type: Easing.OutCubic
        }

        PlayerLivesView {
            id: livesView
            objectName: "livesView"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 8
            anchors.rightMargin: 8
            height: 24
            z: 1
            lives: container.controller ? container.controller.lives : 3
            starColor: Theme.dark ? container.subjectColor : Theme.lightStar
        }

        PracticeReading {
            id: reading
            statement: container.controller ? container.controller.statementView : null
            subject: container.controller ? container.controller.subject : ""
            feedback: container.controller ? container.controller.feedback : ""
        }
        SpeakerButton { x: 8; y: 2; z: 1; parts: reading.parts; source: reading.source }
    }

    ScratchPadView {
        id: scratchPad
        objectName: "scratchPad"
        z: 2
        containerItem: container
    }

    ModalView {
        id: modal
        objectName: "congratsModal"
        z: 3
        containerItem: container
    }

    // Made when a level is first won, so its animation is read and starts only then; named by
    // address, so start-up reads neither the card nor the animation player.
    function makeCongratsCard() {
        const card = Qt.createComponent("CongratsView.qml").createObject(modal, {
            "objectName": "congratsView",
            "level": Qt.binding(() => container.controller ? container.controller.congratsLevel
                                                           : "bronze")
        })
        card.closeRequested.connect(() => modal.dismiss(function() {
            if (container.controller)
                container.controller.congratulationClosed()
        }))
        return card
    }

    Connections {
        target: container.controller
        function onLivesChanged() { livesView.update() }
        function onFlipRequested() { flipAnimation.restart() }
        function onClearScratchPad() { scratchPad.clearDrawing() }
        function onCongratsRequested() {
            if (!modal.content)
                modal.content = container.makeCongratsCard()
            modal.show()
            modal.content.focusContinue()
        }
    }

    Component.onCompleted: {
        if (!controller)
            return
        controller.componentView = componentView
        controller.start()
    }
}
