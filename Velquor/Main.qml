import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import UiKit
import TessaryKit
import Velquor

// The app window: a navigation stack with the subjects screen first, and our prompts above it:
// the leaderboard sign-in, the reminder permission, the time picker, the rating prompt and
// alerts.
Window {
    id: window

    property AppController app

    visible: true
    title: "Quennet"
    color: Theme.systemBackground

    // Each is made when first asked for: most runs open none of them.
    readonly property var sheets: [alertBox.item, timePicker.item, signInSheet.item,
                                   permissionPrompt.item, ratingPrompt.item].filter(sheet => sheet)
    readonly property bool sheetOpen: sheets.some(sheet => sheet.open)

    // Back from the keyboard: an open sheet answers first (a prompt that needs an answer keeps
    // it), then the navigation stack.
    // A screen that must ask before it goes (a practice run) answers first through its own
    // handleBack(), which returns true when it took the key.
    function goBack() {
        const sheet = sheets.find(sheet => sheet.open)
        const top = stack.currentItem
        if (window.gateAction !== null) {
            window.gateAction = null
        } else if (sheet) {
            if (sheet.dismissable)
                sheet.dismissed()
        } else if (top && typeof top.handleBack === "function" && top.handleBack()) {
            return
        } else if (stack.depth > 1 && !stack.busy) {
            stack.pop()
        }
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        onActivated: window.goBack()
    }

    // A route that starts deeper than the subjects screen puts both on the stack, but only the
    // top screen is made now: the stack makes the subjects screen when it is popped to.
    function pushScreen(component, properties, operation) {
        if (stack.empty)
            stack.push([subjectsScreen, component, properties], operation)
        else
            stack.push(component, properties, operation)
    }

    function openChapter(subject, chapter, operation) {
        window.pushScreen(variationsScreen, { "model": app.variationsModel(subject, chapter) },
                          operation)
    }

    function openInfo(operation) {
        window.pushScreen(infoScreen, { "info": app.infoController() }, operation)
    }

    function openLeaderboard(operation) {
        window.pushScreen(leaderboardScreen, {}, operation)
    }

    function openVideo(key, operation) {
        const lesson = app.videoLesson(key)
        if (lesson)
            window.pushScreen(videoLessonScreen, { "lesson": lesson }, operation)
    }

    function openPractice(key, subjectColor, operation) {
        const controller = app.practiceController(key)
        if (controller)
            window.pushScreen(practiceScreen, { "controller": controller,
                                                 "subjectColor": subjectColor }, operation)
    }

    // The grown-ups' screens: the report, the class view and the learners.
    function openReport(learnerId, operation) {
        const report = app.reportController(learnerId)
        if (report)
            window.pushScreen(reportScreen, { "report": report }, operation)
    }

    function openClassView(operation) {
        window.pushScreen(classViewScreen, { "model": app.classViewController() }, operation)
    }

    function openLearners(operation) {
        window.pushScreen(manageLearnersScreen, {}, operation)
    }

    // Runs `action` once a grown-up has answered the gate (at once while it is open). The gate
    // closes again when the subjects screen is back on top.
    property var gateAction: null
    property bool grownUps: false

    function behindGate(action) {
        if (app.learners.gateOpen) {
            window.grownUps = true
            action()
            return
        }
        app.learners.askGate()
        window.gateAction = action
    }

    function openExplanation(controller, operation) {
        stack.push(explanationScreen, { "title": controller.chapterTitle,
                                        "model": controller.explanationModel() }, operation)
    }

    // The window's one math keyboard: it types into whichever math field has the focus and
    // takes no room while none has or a hardware keyboard is in use.
    MathKeyboardHost {
        id: mathKeyboard
        objectName: "mathKeyboardHost"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        dark: Theme.dark
        AccessibleScope.hidden: window.sheetOpen || !shown
    }

    T.StackView {
        id: stack
        objectName: "navigationStack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: mathKeyboard.top
        focus: true
        initialItem: window.app.initialScreen === "subjects" ? subjectsScreen : undefined

        // Under an open sheet, prompt or the gate the screens are not there for assistive
        // technology.
        AccessibleScope.hidden: window.sheetOpen || window.gateAction !== null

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
            onInfoWanted: window.openInfo(T.StackView.PushTransition)
            onReportWanted: window.behindGate(() => window.openReport(0, T.StackView.PushTransition))
        }
    }

    Component {
        id: reportScreen
        ReportScreen {
            app: window.app
            onBack: stack.pop()
            onPracticeWanted: key => window.openPractice(
                                  key, Theme.subjectColor(window.app.subjectPaletteIndex(key)),
                                  T.StackView.PushTransition)
            onClassViewWanted: window.behindGate(() => window.openClassView(T.StackView.PushTransition))
            onLearnersWanted: window.behindGate(() => window.openLearners(T.StackView.PushTransition))
        }
    }

    Component {
        id: classViewScreen
        ClassViewScreen {
            app: window.app
            onBack: stack.pop()
        }
    }

    Component {
        id: manageLearnersScreen
        ManageLearnersScreen {
            app: window.app
            onBack: stack.pop()
            onReportWanted: learnerId => window.openReport(learnerId, T.StackView.PushTransition)
        }
    }

    Component {
        id: variationsScreen
        VariationsScreen {
            app: window.app
            onBack: stack.pop()
            onVideoChosen: key => window.openVideo(key, T.StackView.PushTransition)
            onPracticeChosen: (key, color) => window.openPractice(key, color,
                                                                  T.StackView.PushTransition)
        }
    }

    Component {
        id: practiceScreen
        PracticeScreen {
            id: practicePage
            app: window.app
            onBack: stack.pop()
            onExplanationWanted: window.openExplanation(practicePage.controller,
                                                        T.StackView.PushTransition)
        }
    }

    Component {
        id: explanationScreen
        ExplanationScreen {
            onBack: stack.pop()
        }
    }

    Component {
        id: infoScreen
        InfoScreen {
            id: infoPage
            app: window.app
            onBack: stack.pop()
            onSignInWanted: window.app.leaderboard.requestSignIn()
            onAlert: (title, message) => alertBox.sheet().show(title, message)
            onTimePickerWanted: {
                const picker = timePicker.sheet()
                picker.info = infoPage.info
                picker.show(infoPage.info.remindAtHour, infoPage.info.remindAtMinute)
            }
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
        AccessibleScope.hidden: !visible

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
                    color: Theme.linkText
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

    Component {
        id: leaderboardScreen
        LeaderboardScreen {
            app: window.app
            onBack: stack.pop()
            onSignInWanted: window.app.leaderboard.requestSignIn()
        }
    }

    Component {
        id: videoLessonScreen
        VideoLessonScreen {
            app: window.app
            onBack: stack.pop()
        }
    }

    // The leaderboard asks for its board and its sign-in here.
    Connections {
        target: window.app.leaderboard
        function onLeaderboardRequested() { window.openLeaderboard(T.StackView.PushTransition) }
        function onSignInRequested() {
            signInSheet.sheet().show()
        }
    }

    Connections {
        target: stack
        // The board was left: the controller may show it again.
        function onCurrentItemChanged() {
            if (stack.currentItem && stack.currentItem.objectName !== "leaderboardScreen")
                window.app.leaderboard.leaderboardClosed()
            // Back among the children's screens: the gate shuts behind the grown-up.
            if (stack.currentItem && stack.currentItem.objectName === "subjectsScreen") {
                window.grownUps = false
                window.app.learners.closeGate()
            }
        }
    }

    Connections {
        target: window.app.prompts
        function onReviewPromptRequested() {
            ratingPrompt.sheet().open = true
        }
        function onNotificationAuthorizationRequested() {
            permissionPrompt.sheet().open = true
        }
    }

    // The sheets and prompts are made when first asked for: most runs open none of them, and
    // the picker's wheels are many items.
    SheetLoader {
        id: signInSheet
        sourceComponent: SignInSheet {
            leaderboard: window.app.leaderboard
        }
    }

    SheetLoader {
        id: timePicker
        sourceComponent: TimePicker {
            onDone: (hour, minute) => {
                open = false
                if (info)
                    info.chooseRemindAt(hour, minute)
            }
        }
    }

    SheetLoader {
        id: permissionPrompt
        sourceComponent: ChoicePrompt {
            objectName: "notificationPermissionPrompt"
            glyph: "iosBellOutline"
            title: "Allow reminders?"
            message: "Quennet would like to remind you to practise once a day, at the time you choose."
            acceptText: "Allow"
            declineText: "Don't allow"
            onAccepted: window.app.prompts.answerNotificationAuthorization(true)
            onDeclined: window.app.prompts.answerNotificationAuthorization(false)
        }
    }

    SheetLoader {
        id: ratingPrompt
        sourceComponent: ChoicePrompt {
            objectName: "ratingPrompt"
            glyph: "iosStar"
            title: "Enjoying Quennet?"
            message: "Your platinum trophies are piling up! If Quennet helps you practise, a rating in the store helps others find it."
            acceptText: "Rate Quennet"
            declineText: "Not now"
            onAccepted: window.app.prompts.rateNow()
        }
    }

    SheetLoader {
        id: alertBox
        sourceComponent: AlertBox {}
    }

    // Before the first screen: who is practising (first launch), or which of the learners.
    Loader {
        id: learnerScreen
        anchors.fill: parent
        z: 10
        active: !window.grownUps && (window.app.learners.needsChooser
                || (window.app.offerSignIn && window.app.learners.needsWelcome))
        sourceComponent: LearnerScreen {
            learners: window.app.learners
            onGrownUpsWanted: window.behindGate(
                                  () => window.openLearners(T.StackView.Immediate))
        }
    }

    // The parent gate, over everything while a grown-up's screen waits for it.
    Loader {
        id: gateLoader
        anchors.fill: parent
        z: 20
        active: window.gateAction !== null
        sourceComponent: ParentGateSheet {
            learners: window.app.learners
            onOpened: {
                const action = window.gateAction
                window.gateAction = null
                window.grownUps = true
                action()
            }
            onCancelled: window.gateAction = null
        }
    }

    Component.onCompleted: {
        // The learner's name is the leaderboard name: a learner who skipped naming is offered
        // the sign-in once the subjects screen shows.
        if (app.offerSignIn && !learnerScreen.active)
            app.leaderboard.authenticate()
        switch (app.initialScreen) {
        case "variations":
            openChapter(app.initialSubject, app.initialChapter, T.StackView.Immediate)
            break
        case "info":
            openInfo(T.StackView.Immediate)
            break
        case "leaderboard":
            openLeaderboard(T.StackView.Immediate)
            break
        case "video":
            openVideo(app.initialVideoKey, T.StackView.Immediate)
            break
        case "report":
            // A grown-up's screen named on the command line is not covered by the chooser.
            grownUps = true
            openReport(0, T.StackView.Immediate)
            break
        case "class":
            // A grown-up's screen named on the command line is not covered by the chooser.
            grownUps = true
            openClassView(T.StackView.Immediate)
            break
        case "learners":
            // A grown-up's screen named on the command line is not covered by the chooser.
            grownUps = true
            openLearners(T.StackView.Immediate)
            break
        case "practice":
            openPractice(app.initialPracticeKey,
                         Theme.subjectColor(app.subjectPaletteIndex(app.initialPracticeKey)),
                         T.StackView.Immediate)
            break
        }
        // A route whose screen could not be made leaves the subjects screen.
        if (stack.empty)
            stack.push(subjectsScreen, {}, T.StackView.Immediate)
    }
}
