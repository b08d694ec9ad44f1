import QtQuick
import QtQuick.Templates as T
import UiKit
import TessaryKit
import Velquor

// A video lesson inside the navigation stack, titled "Learn".
Rectangle {
    id: screen
    objectName: "videoLessonScreen"

    property AppController app
    property VideoLessonController lesson

    signal back()

    color: Theme.systemBackground
    // A page covered by the next one leaves the accessibility tree (the stack hides it).
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: "Learn"
        showsBack: true
        onBack: screen.back()
    }

    VideoLessonView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        lesson: screen.lesson
    }
}
