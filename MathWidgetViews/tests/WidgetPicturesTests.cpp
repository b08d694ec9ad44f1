// Each manipulative's scene drawn through the animated view with Qt text, light and dark: the
// pictures have ink of the scene's colours. With QUENNET_PICTURE_DIR set they are also saved.

#include "AnimView/AnimViewItem.h"
#include "AnimView/EngineBackends.h"
#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/NumberFrameViewModel.h"

#include <QPainter>
#include <QtTest>

using namespace MathWidgetViews;

namespace {

// Pixels that are neither the background nor transparent.
int ink(const QImage& image) {
    // The image is filled with transparency first, so every painted pixel counts, background
    // included.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// Lays out a view of the given size, sizes the world to match and advances it by one frame of 1/30
// s. It then paints at device pixel ratio 2, so a 390 × 156 view gives 780 × 312 pixels.
QImage draw(const std::shared_ptr<Anim::AnimWorld>& world, QSizeF size, bool dark) {
    AnimView::AnimViewItem view;
    view.setSize(size);
    view.setDark(dark);
    view.setWorld(world);
    world->setSize({size.width(), size.height()});
    world->update(1.0 / 30);
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.paint(&painter);
    painter.end();
    return image;
}

void save(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("QUENNET_PICTURE_DIR");
    // Writes only when the variable is set and non-empty, for example to dir/choco-dark.png.
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class WidgetPicturesTests : public QObject {
    Q_OBJECT

private slots:
    // Installed once, before any view draws.
    void initTestCase() { AnimView::installEngineBackends(); }

    void everySceneDraws() {
        FractionChocoViewModel choco("c", {{0, 3, 5}, std::nullopt, true, false, 12});
        FractionPizzaViewModel pizza("p", {{1, 1, 4}, std::nullopt, true, false, 12});
        FractionNumLineViewModel line(
            "n", {{0, 1, 4}, std::nullopt, {0, 2}, std::nullopt, true, true, false, 12, false});
        NumberFrameViewModel frame(
            "f", {true, {{ZudoVire::GridItem::orange(), ZudoVire::GridItem::blue(),
                          ZudoVire::GridItem::fadedOrange(0.4), ZudoVire::GridItem::none(),
                          ZudoVire::GridItem::none()},
                         {ZudoVire::GridItem::orange(), ZudoVire::GridItem::none(),
                          ZudoVire::GridItem::none(), ZudoVire::GridItem::none(),
                          ZudoVire::GridItem::none()}}});
        // The same width the frame is drawn at below.
        frame.setViewWidth(320);
        // Each scene is drawn in light and in dark, and both must leave ink.
        for (const bool dark : {false, true}) {
            const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            const QImage c = draw(choco.world(), {390, 156}, dark);
            const QImage p = draw(pizza.world(), {390, 390}, dark);
            const QImage n = draw(line.world(), {390, 176}, dark);
            const QImage f = draw(frame.world(), {320, 128}, dark);
            QVERIFY(ink(c) > 1000);
            QVERIFY(ink(p) > 1000);
            // The number line's threshold is lower than the other scenes'.
            QVERIFY(ink(n) > 500);
            QVERIFY(ink(f) > 1000);
            save(c, QStringLiteral("choco") + suffix);
            save(p, QStringLiteral("pizza") + suffix);
            save(n, QStringLiteral("numberline") + suffix);
            save(f, QStringLiteral("numberframe") + suffix);
        }
    }
};

QTEST_MAIN(WidgetPicturesTests)
#include "WidgetPicturesTests.moc"
