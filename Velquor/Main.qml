import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import UiKit
import Velquor

// The app window: a navigation stack with the subjects screen first.
Window {
    id: window

    property AppController app

    visible: true
    title: "Quennet"
    color: Theme.systemBackground

    function openChapter(subject, chapter, operation) {
        stack.push(variationsScreen, { "model": app.variationsModel(subject, chapter) },
                   operation)
    }

    T.StackView {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        focus: true
        initialItem: subjectsScreen

        Keys.onEscapePressed: if (depth > 1) pop()
        Keys.onBackPressed: if (depth > 1) pop()

        // Plain slides, drawn the same by every renderer.
        pushEnter: Transition {
            XAnimator { from: stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            XAnimator { from: 0; to: -stack.width / 3; duration: 250; easing.type: Easing.OutCubic }
        }
        popEnter: Transition {
            XAnimator { from: -stack.width / 3; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        popExit: Transition {
            XAnimator { from: 0; to: stack.width; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    Component {
        id: subjectsScreen
        SubjectsScreen {
            app: window.app
            onChapterChosen: (subject, chapter) => window.openChapter(subject, chapter,
                                                                       T.StackView.PushTransition)
        }
    }

    Component {
        id: variationsScreen
        VariationsScreen {
            app: window.app
            onBack: stack.pop()
        }
    }

    Component.onCompleted: {
        if (app.initialSubject !== "")
            openChapter(app.initialSubject, app.initialChapter, T.StackView.Immediate)
    }
}
