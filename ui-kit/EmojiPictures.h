#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace UiKit {

// Colour emoji as pictures made once and reused. Qt decodes a colour emoji's bitmap again for
// every new text layout that shapes or draws it, and a card of counting tiles holds dozens of
// them: a paragraph sets each emoji as an inline object measured and drawn from here instead.
// Both calls may come from any thread (paint runs on the render thread under some render
// loops); the caches are shared and guarded.

// How an emoji stands on a line of text in a font: its advance, the line's ascent and descent
// that the emoji alone would give, and the ink of its picture from the line's top-left corner.
struct EmojiMetrics {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    QRectF ink;
};

// The emoji's metrics when the grapheme cluster is drawn from a colour font in `font` (with
// Qt's fallback); nothing for any other text. Decided once per cluster and font.
std::optional<EmojiMetrics> emojiMetrics(const QString& cluster, const QFont& font);

// Draws the emoji whose line box has its top-left corner at `topLeft`, from its picture at the
// painter's scale. Does nothing for a cluster that is not a colour emoji.
void drawEmoji(QPainter& painter, const QString& cluster, const QFont& font, QPointF topLeft);

// Pictures made so far (for tests and benchmarks): each cluster, font and scale once.
int emojiPicturesMade();

} // namespace UiKit
