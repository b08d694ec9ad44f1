import QtQuick
import UiKit
import ZudoVireView
import ProblemView

// One problem's card: the statement on a rounded card, and the feedback animation over it while
// the problem is answered. The interaction component makes one per problem and gives the
// statement view its document, provider and events.
Item {
    id: root
    objectName: "rootView"
    anchors.fill: parent

    // "correct" or "wrong" while answered, else "".
    property string feedback: ""

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: 8
        color: Theme.dark ? Theme.secondarySystemBackground : Theme.systemBackground
    }

    Flickable {
        id: scroller
        anchors.fill: card
        clip: true
        contentWidth: width
        contentHeight: statement.y + statement.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        // Drags belong to the widgets (orderer, matcher) until the statement outgrows the card.
        interactive: contentHeight > height

        StatementView {
            id: statement
            objectName: "statementView"
            x: 16
            // 8 above the statement's own spacing, below the row of lives the screen lays over
            // the card's top-right corner (8 + 24 high), so a long first line never runs under
            // the stars.
            y: 8 + 24 + 8 + topSpacing
            width: scroller.width - 32
            height: implicitHeight
        }
    }

    // Made afresh for each answer, so every answer plays its animation from the start. Named by
    // address, so the animation player is read with the first answer, not at start-up.
    Loader {
        id: feedbackAnimation
        anchors.centerIn: card
        // Nothing of it shows around a card laid over the problem.
        visible: !(root.parent && root.parent.covered === true)
        height: Math.min(400, card.height)
        width: card.width
    }
    onFeedbackChanged: {
        if (feedback === "") {
            feedbackAnimation.source = ""
            return
        }
        feedbackAnimation.setSource("LottieView.qml", {
            "objectName": "feedbackAnimation",
            "name": feedback === "correct" ? "8808-correct-animation"
                                           : "8801-wrong-wiggly-animation"
        })
    }
}
