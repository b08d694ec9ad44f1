import QtQuick
import QtQuick.Templates as T
import UiKit
import ZudoVireView
import TessaryKit
import Velquor

// A learner's progress for a parent or teacher (behind the parent gate): the last 30 days'
// problems and minutes as bar charts, first-try accuracy per subject and chapter, trophies over
// time, what needs practice (each opens practice there) and the last mistakes made again with
// their right answers. Every chart's figures are also in a table a screen reader reads.
Rectangle {
    id: screen
    objectName: "reportScreen"

    property AppController app
    property ReportController report

    signal back()
    signal practiceWanted(string key)
    signal classViewWanted()
    signal learnersWanted()

    // Two columns of sections from tablet widths on.
    readonly property bool wide: width >= 700
    readonly property real sectionWidth: wide ? (column.width - 24) / 2 : column.width

    color: Theme.systemBackground
    AccessibleScope.hidden: T.StackView.status === T.StackView.Inactive

    NavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        title: screen.report ? screen.report.learnerName : "Report"
        showsBack: true
        onBack: screen.back()
    }

    Flickable {
        id: scroll
        objectName: "reportScroll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds
        FocusFollower { flickable: scroll }

        Column {
            id: column
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 24

            // The other grown-ups' screens.
            Flow {
                width: parent.width
                spacing: 8
                SheetButton {
                    objectName: "manageLearnersButton"
                    text: "Learners"
                    onClicked: screen.learnersWanted()
                }
                SheetButton {
                    objectName: "classViewButton"
                    visible: screen.app && screen.app.learners.learners.length >= 2
                    text: "Class view"
                    onClicked: screen.classViewWanted()
                }
                SheetButton {
                    objectName: "pdfSummaryButton"
                    text: "PDF summary"
                    onClicked: screen.report.savePdf()
                }
            }

            Text {
                objectName: "reportSummary"
                width: parent.width
                wrapMode: Text.Wrap
                text: screen.report ? screen.report.summary : ""
                color: Theme.label
                font.pixelSize: 17 * Theme.fontScale
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "reportPdfMessage"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: screen.report ? screen.report.pdfMessage : ""
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.fontScale
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            // The days: two bar charts, then their figures.
            Flow {
                width: parent.width
                spacing: 24

                Column {
                    width: screen.sectionWidth
                    spacing: 8
                    SectionTitle { text: "Problems per day" }
                    ReportChart {
                        objectName: "problemsChart"
                        width: parent.width
                        height: 150
                        values: screen.report ? screen.report.dayProblems : []
                        labels: screen.report ? screen.report.dayLabels : []
                        labelEvery: screen.wide ? 7 : 10
                        color: Theme.systemBlue
                        textColor: Theme.secondaryText
                        gridColor: Theme.separator
                        fontSize: 11 * Theme.fontScale
                        Accessible.role: Accessible.Chart
                        Accessible.name: "Problems per day, last 30 days. The figures are in the table below."
                    }
                }
                Column {
                    width: screen.sectionWidth
                    spacing: 8
                    SectionTitle { text: "Minutes per day" }
                    ReportChart {
                        objectName: "minutesChart"
                        width: parent.width
                        height: 150
                        values: screen.report ? screen.report.dayMinutes : []
                        labels: screen.report ? screen.report.dayLabels : []
                        labelEvery: screen.wide ? 7 : 10
                        color: Theme.systemGreen
                        textColor: Theme.secondaryText
                        gridColor: Theme.separator
                        fontSize: 11 * Theme.fontScale
                        Accessible.role: Accessible.Chart
                        Accessible.name: "Minutes of practice per day, last 30 days. The figures are in the table below."
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "Days with practice"
                    color: Theme.label
                    font.pixelSize: 15 * Theme.fontScale
                    font.weight: Font.DemiBold
                }
                ReportTable {
                    id: dayTable
                    objectName: "dayTable"
                    name: "day"
                    width: parent.width
                    title: "Problems and minutes per day"
                    headers: ["Day", "Problems", "Minutes"]
                    widths: [0, 0.3, 0.3]
                    readonly property var practised: screen.report
                        ? screen.report.days.filter(day => day.problems > 0).reverse() : []
                    rows: practised.map(day => [day.label, String(day.problems), day.minutes])
                    rowNames: practised.map(day => day.text)
                }
                Text {
                    visible: dayTable.practised.length === 0
                    text: "No practice in the last 30 days."
                    color: Theme.secondaryText
                    font.pixelSize: 15 * Theme.fontScale
                }
            }

            // Accuracy on the first try, subject by subject with its chapters.
            Column {
                width: parent.width
                spacing: 8
                SectionTitle { text: "Right the first time" }
                Text {
                    visible: !screen.report || screen.report.subjects.length === 0
                    text: "No problems yet."
                    color: Theme.secondaryText
                    font.pixelSize: 15 * Theme.fontScale
                }
                Column {
                    objectName: "accuracyTable"
                    width: parent.width
                    spacing: 2
                    Accessible.role: Accessible.Table
                    Accessible.name: "Right the first time, per subject and chapter"

                    Repeater {
                        model: screen.report
                               ? screen.report.subjects.reduce((rows, subject) => rows.concat(
                                     [subject], screen.report.chapters.filter(
                                         chapter => chapter.subject === subject.subject)), [])
                               : []
                        delegate: AccuracyRow {
                            required property var modelData
                            width: parent.width
                            figure: modelData
                        }
                    }
                }
            }

            // Trophies over time, and the most recent ones.
            Column {
                width: parent.width
                spacing: 8
                SectionTitle {
                    text: "Trophies over time" + (screen.report
                                                  ? " (" + screen.report.trophies.length + ")" : "")
                }
                ReportChart {
                    objectName: "trophyChart"
                    kind: "steps"
                    width: Math.min(parent.width, 640)
                    height: 120
                    values: screen.report ? screen.report.trophyPositions : []
                    colors: screen.report ? screen.report.trophyColors : []
                    labels: screen.report ? screen.report.trophyEdges : []
                    color: Theme.systemBlue
                    textColor: Theme.secondaryText
                    gridColor: Theme.separator
                    fontSize: 11 * Theme.fontScale
                    Accessible.role: Accessible.Chart
                    Accessible.name: "Trophies won over time. The trophies are in the table below."
                }
                ReportTable {
                    objectName: "trophyTable"
                    name: "trophy"
                    width: parent.width
                    visible: rows.length > 0
                    title: "Trophies, newest first"
                    headers: ["Variation", "Trophy", "Won"]
                    widths: [0, 0.22, 0.22]
                    readonly property var recent: screen.report
                        ? screen.report.trophies.slice().reverse().slice(0, 8) : []
                    rows: recent.map(win => [win.title, win.level, win.date])
                    rowNames: recent.map(win => win.text)
                }
            }

            // What went wrong most in the last two weeks, each a button into practice.
            Column {
                width: parent.width
                spacing: 8
                SectionTitle { text: "Needs practice" }
                Text {
                    visible: !screen.report || screen.report.needsPractice.length === 0
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "Nothing stands out in the last two weeks."
                    color: Theme.secondaryText
                    font.pixelSize: 15 * Theme.fontScale
                }
                Repeater {
                    model: screen.report ? screen.report.needsPractice : []
                    delegate: Rectangle {
                        id: need
                        required property var modelData
                        required property int index
                        objectName: "needsPractice:" + modelData.key
                        width: parent.width
                        height: Math.max(Theme.minimumTouchTarget + 12, needText.implicitHeight + 20)
                        radius: Theme.cornerRadius
                        color: Theme.secondarySystemBackground
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.text

                        Column {
                            id: needText
                            anchors.left: parent.left
                            anchors.right: practise.left
                            anchors.margins: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: need.modelData.title
                                color: Theme.label
                                font.pixelSize: 16 * Theme.fontScale
                                font.weight: Font.DemiBold
                            }
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: need.modelData.subject + " · " + need.modelData.chapter
                                      + " · " + need.modelData.trouble
                                color: Theme.secondaryText
                                font.pixelSize: 13 * Theme.fontScale
                            }
                        }
                        SheetButton {
                            id: practise
                            objectName: "practiseButton:" + need.modelData.key
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Practise"
                            prominent: true
                            Accessible.name: "Practise " + need.modelData.title
                            onClicked: screen.practiceWanted(need.modelData.key)
                        }
                    }
                }
            }

            // The last mistakes: the problem as it was, and its right answer.
            Column {
                width: parent.width
                spacing: 12
                SectionTitle { text: "Last mistakes" }
                Text {
                    visible: !screen.report || screen.report.mistakes.length === 0
                    text: "No mistakes yet."
                    color: Theme.secondaryText
                    font.pixelSize: 15 * Theme.fontScale
                }
                Flow {
                    width: parent.width
                    spacing: screen.wide ? 24 : 12
                    Repeater {
                        model: screen.report ? screen.report.mistakes : []
                        delegate: Rectangle {
                            id: mistake
                            required property var modelData
                            required property int index
                            objectName: "mistake:" + index
                            width: screen.sectionWidth
                            height: mistakeColumn.implicitHeight + 24
                            radius: Theme.cornerRadius
                            color: Theme.dark ? Theme.secondarySystemBackground
                                              : Theme.systemBackground
                            border.color: Theme.separator
                            border.width: 1
                            Accessible.role: Accessible.ListItem
                            Accessible.name: modelData.text

                            Column {
                                id: mistakeColumn
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 8
                                Text {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: mistake.modelData.date + " · " + mistake.modelData.title
                                    color: Theme.secondaryText
                                    font.pixelSize: 13 * Theme.fontScale
                                    font.weight: Font.DemiBold
                                }
                                Loader {
                                    width: parent.width
                                    active: mistake.modelData.shown
                                    visible: active
                                    sourceComponent: StatementView {
                                        id: statement
                                        objectName: "mistakeStatement"
                                        width: mistakeColumn.width
                                        height: implicitHeight
                                        fontSize: 16
                                        // Shown only: it takes no input.
                                        enabled: false
                                        document: mistake.modelData.document
                                        Component.onCompleted: screen.report.prepareStatementView(statement)
                                    }
                                }
                                Text {
                                    visible: !mistake.modelData.shown
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: mistake.modelData.content
                                    color: Theme.label
                                    font.pixelSize: 16 * Theme.fontScale
                                }
                                Row {
                                    spacing: 8
                                    width: parent.width
                                    Text {
                                        id: answerLabel
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "Right answer:"
                                        color: Theme.label
                                        font.pixelSize: 15 * Theme.fontScale
                                        font.weight: Font.DemiBold
                                    }
                                    MathLabel {
                                        objectName: "mistakeAnswerMath"
                                        visible: mistake.modelData.answerLatex !== ""
                                        anchors.verticalCenter: parent.verticalCenter
                                        latex: mistake.modelData.answerLatex
                                        color: Theme.label
                                        fontSize: 18 * Theme.fontScale
                                        mode: MathLabel.Text
                                        Accessible.name: spokenText
                                    }
                                    Text {
                                        objectName: "mistakeAnswer"
                                        visible: mistake.modelData.answerLatex === ""
                                        width: parent.width - answerLabel.width - 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        wrapMode: Text.Wrap
                                        text: mistake.modelData.answer !== ""
                                              ? mistake.modelData.answer : "not available"
                                        color: Theme.label
                                        font.pixelSize: 15 * Theme.fontScale
                                    }
                                }
                                Text {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: mistake.modelData.how
                                    color: Theme.secondaryText
                                    font.pixelSize: 13 * Theme.fontScale
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
