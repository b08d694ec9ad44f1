// The circle drawing rule: a ring of `border` in the border colour around a disc in the fill
// colour, inset by `inset`, and nothing outside it.

#include "ui-kit/CircleView.h"

#include <QPainter>
#include <QtTest>

using UiKit::CircleView;

namespace {

QImage paint(CircleView& circle, int side) {
    circle.setSize(QSizeF(side, side));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    circle.paint(&painter);
    return image;
}

} // namespace

class CircleViewTests : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        CircleView circle;
        QCOMPARE(circle.border(), 2.0);
        QCOMPARE(circle.inset(), 1.0);
        QCOMPARE(circle.borderColor(), QColor(170, 170, 170));
        QCOMPARE(circle.fillColor().green() > circle.fillColor().red(), true);
    }

    // Sampled along the middle row: x from the left edge.
    void drawsARingAroundADisc_data() {
        QTest::addColumn<qreal>("border");
        QTest::addColumn<qreal>("inset");
        QTest::addColumn<int>("firstRing");   // first x in the border colour, -1 for none
        QTest::addColumn<int>("firstDisc");   // first x in the fill colour, -1 for none
        QTest::addColumn<bool>("hollow");     // a transparent fill
        QTest::newRow("defaults") << 2.0 << 1.0 << 1 << 3 << false;
        QTest::newRow("wide ring") << 10.0 << 5.0 << 5 << 15 << false;
        QTest::newRow("no ring") << 0.0 << 1.0 << -1 << 1 << false;
        QTest::newRow("ring fills it") << 60.0 << 1.0 << 1 << -1 << false;
        QTest::newRow("inset past the middle") << 2.0 << 60.0 << -1 << -1 << false;
        QTest::newRow("hollow") << 10.0 << 5.0 << 5 << -1 << true;
    }

    void drawsARingAroundADisc() {
        QFETCH(qreal, border);
        QFETCH(qreal, inset);
        QFETCH(int, firstRing);
        QFETCH(int, firstDisc);
        QFETCH(bool, hollow);
        CircleView circle;
        circle.setBorder(border);
        circle.setInset(inset);
        circle.setBorderColor(Qt::blue);
        circle.setFillColor(hollow ? QColor(Qt::transparent) : QColor(Qt::red));
        const QImage image = paint(circle, 100);

        const int y = 50;
        const auto at = [&](int x) { return image.pixelColor(x, y); };
        const auto first = [&](QColor colour) {
            for (int x = 0; x <= 50; ++x)
                if (at(x) == colour)
                    return x;
            return -1;
        };
        QCOMPARE(at(0).alpha() == 0 || inset < 1, true);
        // Anti-aliasing may soften the first pixel of an edge.
        const int ring = first(Qt::blue);
        const int disc = first(Qt::red);
        QVERIFY2(firstRing < 0 ? ring < 0 : std::abs(ring - firstRing) <= 1,
                 qPrintable(QString::number(ring)));
        QVERIFY2(firstDisc < 0 ? disc < 0 : std::abs(disc - firstDisc) <= 1,
                 qPrintable(QString::number(disc)));
        // Inside a hollow ring nothing is drawn.
        if (hollow)
            QCOMPARE(at(50).alpha(), 0);
        // Corners stay clear: it is an oval, not a square.
        QCOMPARE(image.pixelColor(3, 3).alpha(), 0);
    }
};

QTEST_MAIN(CircleViewTests)
#include "CircleViewTests.moc"
