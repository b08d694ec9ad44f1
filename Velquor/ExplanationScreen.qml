import QtQuick
import UiKit
import ProblemView
import Velquor

// A problem's explanation inside the navigation stack, titled with its chapter.
Rectangle {
    id: screen
    objectName: "explanationScreen"

    property string title
    property ExplanationModel model

    signal back()

    color: Theme.systemBackground

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: screen.title
        showsBack: true
        onBack: screen.back()
    }

    ExplanationView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        model: screen.model
    }
}
