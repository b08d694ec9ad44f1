// Painting on a pool thread: the caller waits for the paint, which sees what the caller wrote
// and leaves what it drew; a paint already on a pool thread stays there; a failure comes back.

#include "ui-kit/PoolPaint.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <stdexcept>

class PoolPaintTests : public QObject {
    Q_OBJECT

private slots:
    void paintsOnAPoolThreadAndWaits() {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QThread* ran = nullptr;
        UiKit::paintInPool([&] {
            ran = QThread::currentThread();
            painter.setBrush(Qt::red);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QRectF(4, 4, 56, 56));
        });
        painter.end();
        QVERIFY(ran != QThread::currentThread());
        QCOMPARE(image.pixelColor(32, 32), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    }

    void staysOnAPoolThread() {
        QThread* outer = nullptr;
        QThread* inner = nullptr;
        UiKit::paintInPool([&] {
            outer = QThread::currentThread();
            UiKit::paintInPool([&] { inner = QThread::currentThread(); });
        });
        QVERIFY(outer != nullptr);
        QCOMPARE(inner, outer);
    }

    void aFailureReachesTheCaller() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 UiKit::paintInPool([] { throw std::runtime_error("lost font"); }));
        // The pool is still there for the next paint.
        bool painted = false;
        UiKit::paintInPool([&] { painted = true; });
        QVERIFY(painted);
    }
};

QTEST_GUILESS_MAIN(PoolPaintTests)
#include "PoolPaintTests.moc"
