#pragma once

// Pixel checks shared by the tests of drawn items: how much was drawn, where, and whether it
// is all in the expected colour.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace TestInk {

// What was drawn, seen on white: transparent images are laid on white first, window grabs
// have a white window behind them.
struct Ink {
    int pixels = 0;    // visibly not white
    int offColour = 0; // of those, pixels that are no blend of the colour with white
    QRect bounds;
};

inline Ink inkOf(const QImage& picture, const QColor& expected) {
    QImage pixels = picture;
    pixels.setDevicePixelRatio(1);
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, pixels);
    const int target[3] = {expected.red(), expected.green(), expected.blue()};
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int channel[3] = {c.red(), c.green(), c.blue()};
            if (255 - std::min({channel[0], channel[1], channel[2]}) <= 40)
                continue;
            ++ink.pixels;
            ink.bounds |= QRect(x, y, 1, 1);
            // How much of the colour covers the white, from the channel that shows it best.
            int strongest = 0;
            for (int i = 1; i < 3; ++i)
                if (255 - target[i] > 255 - target[strongest])
                    strongest = i;
            const double coverage =
                255 - target[strongest] == 0
                    ? 1
                    : double(255 - channel[strongest]) / (255 - target[strongest]);
            for (int i = 0; i < 3; ++i)
                if (std::abs(255 - coverage * (255 - target[i]) - channel[i]) > 12) {
                    ++ink.offColour;
                    break;
                }
        }
    return ink;
}

inline QString outputFolder() {
    const QString folder = QStringLiteral(QUENNET_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

} // namespace TestInk
