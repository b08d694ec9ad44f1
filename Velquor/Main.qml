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

    // A gentle word, once, when the saved trophies could not be read.
    Rectangle {
        id: storeNotice
        objectName: "storeNotice"
        visible: window.app.storeNotice !== ""
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: noticeColumn.implicitHeight + 24
        radius: Theme.cornerRadius
        color: Theme.secondarySystemBackground
        border.color: Theme.separator
        Accessible.role: Accessible.AlertMessage
        Accessible.name: window.app.storeNotice

        Column {
            id: noticeColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            spacing: 8
            Text {
                width: parent.width
                text: window.app.storeNotice
                wrapMode: Text.Wrap
                color: Theme.label
                font.pixelSize: 15 * Theme.fontScale
            }
            T.Button {
                id: noticeOk
                objectName: "storeNoticeOk"
                anchors.right: parent.right
                implicitWidth: Math.max(Theme.minimumTouchTarget, okLabel.implicitWidth + 24)
                implicitHeight: Theme.minimumTouchTarget
                Accessible.name: "OK"
                onClicked: window.app.dismissStoreNotice()
                contentItem: Text {
                    id: okLabel
                    text: "OK"
                    color: Theme.systemBlue
                    font.pixelSize: 17 * Theme.fontScale
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: "transparent"
                    border.width: noticeOk.visualFocus ? 2 : 0
                    border.color: Theme.systemBlue
                }
            }
        }
    }

    Component.onCompleted: {
        if (app.initialSubject !== "")
            openChapter(app.initialSubject, app.initialChapter, T.StackView.Immediate)
    }
}
