#pragma once

#include "Anim/AnimWorld.h"
#include "MathStep/NumberFrameShape.h"
#include "ZudoVire/MathWidgetOptions.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

namespace MathWidgetViews {

// The number frame's model: a grid of counters in its own world, centred on the origin. A
// display, not an answer: it has no answer state.
class NumberFrameViewModel final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double aspectRatio READ aspectRatio CONSTANT)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    // What a listener hears of each cell, row by row: "circle", "blue circle", "empty".
    Q_PROPERTY(QStringList cellNames READ cellNames CONSTANT)
    // The frame as a whole: "Number frame, 2 rows of 5".
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    static constexpr double cellSide = 40;
    static constexpr double counterRadius = 14;
    // The view width at which the outer rectangle is 4 points and the grid 1 point wide.
    static constexpr double referenceWidth = 320;

    NumberFrameViewModel(std::string widgetId, const ZudoVire::NumberFrameWidgetOptions& options);

    const std::string& widgetId() const { return widgetId_; }
    const std::shared_ptr<MathStep::NumberFrameShape>& shape() const { return shape_; }
    const std::shared_ptr<Anim::AnimWorld>& world() const { return world_; }
    // The frame's width over its height.
    double aspectRatio() const { return aspectRatio_; }
    // Line widths follow the view: 4 · (width / 320) outside, width / 320 inside.
    Q_INVOKABLE void setViewWidth(double width);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QStringList cellNames() const { return cellNames_; }
    QString accessibleName() const;

private:
    std::string widgetId_;
    std::shared_ptr<MathStep::NumberFrameShape> shape_;
    std::shared_ptr<Anim::AnimWorld> world_ = Anim::AnimWorld::create();
    double aspectRatio_ = 1;
    int rows_ = 0;
    int columns_ = 0;
    QStringList cellNames_;
};

} // namespace MathWidgetViews
