/*
 * Renders named single-colour drawings from the resource folder into tinted, centred images, and
 * shows them as a Qt Quick item. A process-wide cache, behind one mutex, parses each drawing once
 * and also records names that failed as null, so a missing name is looked up and reported only
 * once. The item keeps its last image, and the setters clear it and schedule a repaint. paint()
 * renders again only when the pixel size differs or the image was cleared.
 */
#include "SymbolImage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSet>
#include <QSvgRenderer>
#include <QtDebug>

#include <cmath>
#include <memory>
#include <mutex>

namespace UiKit {

namespace {

const QString symbolFolder = QStringLiteral(":/UiKit/symbols/");

// One parsed drawing per symbol for the life of the process; null for names that have none.
// The lock also covers rendering, since a renderer is not safe to share between threads.
struct SymbolCache {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    QSet<QString> reported;
};

SymbolCache& cache() {
    static SymbolCache instance;
    return instance;
}

// Called with the cache locked.
QSvgRenderer* renderer(SymbolCache& symbols, const QString& symbol) {
    // A miss stores an entry even when nothing loads, so the file check and the warning are not
    // repeated for that name.
    auto it = symbols.renderers.find(symbol);
    if (it == symbols.renderers.end()) {
        std::shared_ptr<QSvgRenderer> loaded;
        // Names with a path separator could reach outside the folder.
        if (!symbol.contains(QLatin1Char('/'))) {
            const QString file = symbolFolder + symbol + QStringLiteral(".svg");
            if (QFile::exists(file)) {
                loaded = std::make_shared<QSvgRenderer>(file);
                // A file that parses to an unusable drawing counts the same as a missing one.
                if (!loaded->isValid())
                    loaded.reset();
            }
        }
        if (!loaded && !symbols.reported.contains(symbol)) {
            symbols.reported.insert(symbol);
            qWarning().noquote() << "SymbolImage: no symbol named" << symbol;
        }
        it = symbols.renderers.insert(symbol, loaded);
    }
    // Entries are never removed here, so the pointer stays valid, but callers use it only while
    // holding the lock.
    return it->get();
}

} // namespace

QStringList symbolNames() {
    QStringList names;
    // The listing is sorted by name, and chopped(4) drops ".svg", so "star.fill.svg" gives
    // "star.fill".
    for (const QString& file :
         QDir(symbolFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names << file.chopped(4);
    return names;
}

QImage symbolImage(const QString& symbol, const QColor& color, QSize pixelSize) {
    // These cases return before taking the lock or touching the cache.
    if (pixelSize.isEmpty() || symbol.isEmpty())
        return {};
    SymbolCache& symbols = cache();
    std::lock_guard lock(symbols.mutex);
    QSvgRenderer* drawing = renderer(symbols, symbol);
    if (!drawing)
        return {};

    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The view box is fitted inside the image and centred; a 24×24 box in a 48×32 image becomes
    // 32×32 at (8, 0).
    const QSizeF box = drawing->viewBoxF().size().scaled(QSizeF(pixelSize), Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((pixelSize.width() - box.width()) / 2, (pixelSize.height() - box.height()) / 2),
        box);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawing->render(&painter, target);
    // The drawings are single-coloured: keep their coverage, take the asked colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

SymbolImage::SymbolImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(24, 24);
}

void SymbolImage::setSymbol(const QString& symbol) {
    if (symbol_ == symbol)
        return;
    symbol_ = symbol;
    // Clearing the image makes the next paint render again even when the size has not changed.
    cached_ = {};
    emit symbolChanged();
    update();
}

void SymbolImage::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    cached_ = {};
    emit colorChanged();
    update();
}

void SymbolImage::paint(QPainter* painter) {
    // The image is made in device pixels and rounded up: a width of 24.3 at ratio 2 gives 49
    // pixels.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    // An unknown symbol leaves a null image, so each paint asks again; the cache answers without
    // touching the file.
    if (cached_.size() != pixels)
        cached_ = symbolImage(symbol_, color_, pixels);
    if (cached_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The device-pixel image is drawn into the item's logical rectangle, so it scales back down to
    // fit.
    painter->drawImage(QRectF(0, 0, width(), height()), cached_);
}

} // namespace UiKit
