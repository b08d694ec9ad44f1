#pragma once

#include "Anim/AnimWorld.h"
#include "MathStep/NumberFrameShape.h"
#include "ZudoVire/MathWidgetOptions.h"

#include <QObject>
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

private:
    std::string widgetId_;
    std::shared_ptr<MathStep::NumberFrameShape> shape_;
    std::shared_ptr<Anim::AnimWorld> world_ = Anim::AnimWorld::create();
    double aspectRatio_ = 1;
};

} // namespace MathWidgetViews
