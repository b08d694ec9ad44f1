// Explanation text: the "$...$" split, and the label that sets formulas in its text layout.

#include "ProblemView/MathTextLabel.h"
#include "ProblemView/MathTextParser.h"
#include "ZudoVireView/BlockItems.h"

#include <QtTest>

using ProblemView::MathTextSegment;
using Kind = ProblemView::MathTextSegment::Kind;
using Segments = std::vector<MathTextSegment>;

Q_DECLARE_METATYPE(Segments)

namespace {

MathTextSegment text(const char* content) {
    return {Kind::text, content};
}
MathTextSegment formula(const char* content) {
    return {Kind::formula, content};
}

QString describe(const Segments& segments) {
    QStringList parts;
    for (const auto& segment : segments)
        parts << QStringLiteral("%1[%2]").arg(segment.kind == Kind::text ? "text" : "formula",
                                              QString::fromStdString(segment.content));
    return parts.join(' ');
}

} // namespace

class MathTextTests : public QObject {
    Q_OBJECT

private slots:
    void splitsAtShortestDollarRuns_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<Segments>("expected");
        QTest::newRow("two formulas")
            << "text $a$ text $b$ end"
            << Segments{text("text "), formula("a"), text(" text "), formula("b"), text(" end")};
        QTest::newRow("single dollar") << "costs $5 today" << Segments{text("costs $5 today")};
        QTest::newRow("empty pair") << "a $$ b" << Segments{text("a $$ b")};
        // The shortest run wins: a formula never swallows its neighbour.
        QTest::newRow("shortest") << "$1$+$2$" << Segments{formula("1"), text("+"), formula("2")};
        QTest::newRow("odd count") << "$x$ and $y" << Segments{formula("x"), text(" and $y")};
        // After "$$" the second sign is the formula's first character.
        QTest::newRow("doubled opening") << "$$x$" << Segments{formula("$x")};
        QTest::newRow("not across lines") << "$a\nb$ end" << Segments{text("$a\nb$ end")};
        QTest::newRow("utf8 around")
            << "é $\\frac{1}{2}$ ü" << Segments{text("é "), formula("\\frac{1}{2}"), text(" ü")};
        QTest::newRow("empty") << "" << Segments{};
    }
    void splitsAtShortestDollarRuns() {
        QFETCH(QString, input);
        QFETCH(Segments, expected);
        const Segments actual = ProblemView::parseMathText(input.toStdString());
        QCOMPARE(describe(actual), describe(expected));
    }

    // Formulas become inline objects in the one text layout: no dollar sign is drawn, and each
    // formula sits on a line of the text at two points above the text size.
    void setsFormulasInTheTextLine() {
        ProblemView::MathTextLabel label;
        label.setWidth(300);
        label.setFontSize(18);
        label.setMathText(QStringLiteral("Add $\\frac{1}{2}$ and $3$\nto get $x$"));
        QCOMPARE(label.formulaCount(), 3);
        auto* paragraph = label.paragraph();
        QVERIFY(paragraph);
        QVERIFY(label.issues().isEmpty());
        const auto placements = paragraph->formulaPlacements();
        QCOMPARE(placements.size(), std::size_t(3));
        const auto baselines = paragraph->baselines();
        QCOMPARE(baselines.size(), std::size_t(2)); // the "\n" broke the line
        QCOMPARE(placements[0].baseline, baselines[0]);
        QCOMPARE(placements[2].baseline, baselines[1]);
        // The fraction reaches above and below the line: centred on it, not hung from it.
        QVERIFY(placements[0].box.top() < baselines[0] - 10);
        QVERIFY(placements[0].box.bottom() > baselines[0] + 3);
        QCOMPARE(label.implicitHeight(), std::ceil(paragraph->height()));

        label.setMathText(QStringLiteral("a $\\frac{1}{$ b"));
        QCOMPARE(label.formulaCount(), 1);
        QVERIFY(!label.issues().isEmpty()); // drawn as the typesetter's error, no crash
        QVERIFY(label.implicitHeight() > 0);
    }

    // Larger text makes a larger label; wrapping follows the width.
    void followsSizeAndWidth() {
        ProblemView::MathTextLabel small;
        small.setWidth(2000);
        small.setFontSize(18);
        small.setMathText(QStringLiteral("The sum is $12$."));
        ProblemView::MathTextLabel large;
        large.setWidth(2000);
        large.setFontSize(22);
        large.setMathText(small.mathText());
        QVERIFY(large.implicitHeight() > small.implicitHeight());
        QVERIFY(large.implicitWidth() > small.implicitWidth());
        const double oneLine = small.implicitHeight();
        small.setWidth(60);
        QVERIFY(small.implicitHeight() > oneLine * 1.5);
    }
};

QTEST_MAIN(MathTextTests)
#include "MathTextTests.moc"
