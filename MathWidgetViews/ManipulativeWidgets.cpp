#include "ManipulativeWidgets.h"

#include "AnimView/AnimGestureViewItem.h"
#include "AnimView/AnimViewItem.h"
#include "FractionWidgetViewModels.h"
#include "MathInputViewModel.h"
#include "NumberFrameViewModel.h"
#include "WidgetRegistration.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVireView/rules/WidgetsStore.h"
#include "ui-kit/MathField.h"

#include <QPainter>
#include <QQuickPaintedItem>

#include <algorithm>

namespace MathWidgetViews {

using ZudoVireView::WidgetContext;

ManipulativeWidgetItem::ManipulativeWidgetItem(std::shared_ptr<QObject> model,
                                               std::unique_ptr<WidgetRegistration> registration,
                                               QQuickItem* parent)
    : QQuickItem(parent), model_(std::move(model)), registration_(std::move(registration)) {}

ManipulativeWidgetItem::~ManipulativeWidgetItem() = default;

void ManipulativeWidgetItem::geometryChange(const QRectF& newGeometry,
                                            const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (layout && newGeometry.width() != oldGeometry.width())
        layout(*this, newGeometry.width());
}

namespace {

// The bar under a fraction widget: nothing while showing or answering, else a 3-point bar,
// orange when revealed, green when right, red when wrong.
class UnderlineItem final : public QQuickPaintedItem {
public:
    UnderlineItem(FractionWidgetViewModel& model, QQuickItem* parent)
        : QQuickPaintedItem(parent), model_(model) {
        setHeight(3);
        QObject::connect(&model, &FractionWidgetViewModel::stateChanged, this,
                         [this] { update(); });
    }
    void paint(QPainter* painter) override {
        const auto state = model_.state();
        if (state.acceptsInput())
            return;
        const QColor color = state.isRevealed()   ? QColor(0xFF, 0x95, 0x00)
                             : state.correct()    ? QColor(0x34, 0xC7, 0x59)
                                                  : QColor(0xFF, 0x3B, 0x30);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(QRectF(0, 0, width(), 3), 1.5, 1.5);
    }

private:
    FractionWidgetViewModel& model_;
};

QQuickItem* wrongKind(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    return ZudoVireView::textLineView(wrongKindLine(node.id, node.name),
                                      ZudoVireView::TextLineKind::error, context);
}

// The scene over the block's width at `heightRatio`, the gesture view on it when interactive,
// and the underline below.
QQuickItem* fractionView(std::shared_ptr<FractionWidgetViewModel> model,
                         Anim::AnimGestureProps gestures, double heightRatio,
                         const WidgetContext& context) {
    auto registration = std::make_unique<WidgetRegistration>(
        context.store, model->widgetId(), model, model->isInteractive());
    auto* item = new ManipulativeWidgetItem(model, std::move(registration), context.parent);
    auto* scene = new AnimView::AnimViewItem(item);
    scene->setWorld(model->world());
    scene->setDark(context.appearance == Geometry::Appearance::dark);
    AnimView::AnimGestureViewItem* touch = nullptr;
    if (model->isInteractive()) {
        touch = new AnimView::AnimGestureViewItem(item);
        touch->setWorld(model->world());
        touch->setProps(gestures);
    }
    auto* underline = new UnderlineItem(*model, item);
    item->layout = [scene, touch, underline, heightRatio](ManipulativeWidgetItem& self,
                                                           double width) {
        const double h = width * heightRatio;
        scene->setSize({width, h});
        if (touch)
            touch->setSize({width, h});
        underline->setY(h + 4);
        underline->setWidth(width);
        self.setImplicitHeight(h + 7);
    };
    if (context.parent)
        item->setWidth(context.parent->width());
    if (auto* numLine = dynamic_cast<FractionNumLineViewModel*>(model.get()))
        numLine->shown();
    return item;
}

QQuickItem* buildChoco(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::FractionChocoWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    return fractionView(std::make_shared<FractionChocoViewModel>(node.id, *options),
                        {false, false, false, false, true}, 0.4, context);
}

QQuickItem* buildPizza(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::FractionPizzaWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    return fractionView(std::make_shared<FractionPizzaViewModel>(node.id, *options),
                        {false, false, false, false, true}, 1.0, context);
}

QQuickItem* buildNumLine(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::FractionNumLineWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    // The point is dragged through the pan recogniser; the world never zooms or pans.
    return fractionView(std::make_shared<FractionNumLineViewModel>(node.id, *options),
                        {false, false, false, false, false}, 0.45, context);
}

QQuickItem* buildNumberFrame(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::NumberFrameWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    auto model = std::make_shared<NumberFrameViewModel>(node.id, *options);
    auto* item = new ManipulativeWidgetItem(model, nullptr, context.parent);
    auto* scene = new AnimView::AnimViewItem(item);
    scene->setWorld(model->world());
    scene->setDark(context.appearance == Geometry::Appearance::dark);
    item->layout = [scene, model](ManipulativeWidgetItem& self, double width) {
        // At most 320 points wide, centred, with the frame's proportions.
        const double w = std::min(width, NumberFrameViewModel::referenceWidth);
        const double h = w / model->aspectRatio();
        scene->setSize({w, h});
        scene->setX((width - w) / 2);
        model->setViewWidth(w);
        self.setImplicitHeight(h);
    };
    if (context.parent)
        item->setWidth(context.parent->width());
    return item;
}

QQuickItem* buildMathInput(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    auto model = std::make_shared<MathInputViewModel>(node.id, *options);
    auto registration =
        std::make_unique<WidgetRegistration>(context.store, node.id, model, true);
    auto* item = new ManipulativeWidgetItem(model, std::move(registration), context.parent);
    auto* field = new UiKit::MathField(item);
    field->setDark(context.appearance == Geometry::Appearance::dark);
    // Return submits as the check button does: the whole statement is checked once every
    // widget in it has an answer.
    std::weak_ptr<ZudoVireView::WidgetsStore> store = context.store;
    bindMathField(*field, *model, [store] {
        if (const auto s = store.lock(); s && s->state().isAnswering())
            s->check();
    });
    const std::optional<double> fixed = options->width;
    item->layout = [field, fixed](ManipulativeWidgetItem& self, double width) {
        field->setWidth(fixed ? std::min(*fixed, width) : width);
        field->setHeight(std::max(field->implicitHeight(), 44.0));
        self.setImplicitHeight(field->height());
    };
    if (context.parent)
        item->setWidth(context.parent->width());
    return item;
}

} // namespace

std::shared_ptr<const ZudoVireView::WidgetProvider> manipulativeProvider() {
    static const auto provider = std::make_shared<const ZudoVireView::WidgetProvider>(
        std::vector<ZudoVireView::WidgetProvider::Entry>{
            {"number-frame", buildNumberFrame},
            {"fraction-number-line", buildNumLine},
            {"fraction-pizza", buildPizza},
            {"fraction-choco", buildChoco},
            {"math-input", buildMathInput},
        });
    return provider;
}

std::shared_ptr<const ZudoVireView::WidgetProvider> statementProvider() {
    static const auto provider =
        ZudoVireView::WidgetProvider::defaultProvider()->merging(*manipulativeProvider());
    return provider;
}

} // namespace MathWidgetViews
