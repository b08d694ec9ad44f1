/*
 * Builds the Qt Quick views for the manipulative widgets in a statement and registers each builder
 * under its kind name in a provider. Each builder checks that the node carries the right options,
 * makes a view model, and wraps it in a ManipulativeWidgetItem that owns the model and, for
 * answerable widgets, its store registration. It then loads a QML view through a per-engine
 * component cache and installs a layout function, which the item reruns whenever its width
 * changes. Scenes and math fields also follow the app's dark setting through a theme connection.
 */
#include "ManipulativeWidgets.h"

#include "AnimView/AnimGestureViewItem.h"
#include "AnimView/AnimViewItem.h"
#include "FractionWidgetViewModels.h"
#include "MathInputViewModel.h"
#include "NumberFrameViewModel.h"
#include "WidgetRegistration.h"
#include "ZudoVire/WidgetKinds.h"
#include "MathWidgetTheme.h"
#include "ZudoVireView/WidgetLook.h"
#include "ZudoVireView/rules/WidgetsStore.h"
#include "foundation/Fatal.h"
#include "ui-kit/MathField.h"
#include "ui-kit/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <limits>

namespace MathWidgetViews {

namespace {

// A widget made for one appearance follows the app's when it changes mid-problem.
template <typename Apply> void followDark(QObject* receiver, Apply apply) {
    auto* theme = UiKit::Theme::instance();
    // The receiver is the connection's context, so the lambda stops running once the receiver is
    // destroyed; apply gets the theme's current flag, not the appearance the widget was built
    // with.
    QObject::connect(theme, &UiKit::Theme::darkChanged, receiver,
                     [theme, apply] { apply(theme->dark()); });
}

} // namespace

using ZudoVireView::WidgetContext;

ManipulativeWidgetItem::ManipulativeWidgetItem(std::shared_ptr<QObject> model,
                                               std::unique_ptr<WidgetRegistration> registration,
                                               QQuickItem* parent)
    : QQuickItem(parent), model_(std::move(model)), registration_(std::move(registration)) {}

// The views go before the model they bind to.
ManipulativeWidgetItem::~ManipulativeWidgetItem() {
    // Members are destroyed after this body but before the base destructors delete children, so
    // without this the QML views and scenes holding raw model pointers would outlive model_ and
    // the registration.
    qDeleteAll(childItems());
}

void ManipulativeWidgetItem::geometryChange(const QRectF& newGeometry,
                                            const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change reruns the layout: layouts set the implicit height themselves, and
    // reacting to height would feed back into them; with no layout set, nothing runs.
    if (layout && newGeometry.width() != oldGeometry.width())
        layout(*this, newGeometry.width());
}

namespace {

// One compiled component per view file and engine: statements come and go with every problem.
QQmlComponent* component(QQmlEngine* engine, const QString& file) {
    // The cache is a named child of the engine, so its components are destroyed with the engine
    // and are never shared across engines.
    static const QString cacheName = QStringLiteral("MathWidgetViewsComponents");
    auto* cache = engine->findChild<QObject*>(cacheName, Qt::FindDirectChildrenOnly);
    if (!cache) {
        cache = new QObject(engine);
        cache->setObjectName(cacheName);
    }
    // For "FractionWidgetView.qml" the key is "component:FractionWidgetView.qml" and the source
    // qrc:/MathWidgetViews/FractionWidgetView.qml; a second request finds it and skips compiling.
    const QString name = QStringLiteral("component:") + file;
    if (auto* found = cache->findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly))
        return found;
    auto* made =
        new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/MathWidgetViews/") + file), cache);
    made->setObjectName(name);
    return made;
}

// Our own view files failing to load is a broken build, not bad input.
QQuickItem* instantiate(const WidgetContext& context, const QString& file,
                        const QVariantMap& properties, QQuickItem* parent) {
    if (!context.engine)
        Common::fatal("A widget builder needs a QML engine");
    QQmlComponent* made = component(context.engine, file);
    // Initial properties are set before the object completes, so the view's bindings see viewModel
    // and look from their first evaluation; a component in error returns null here and its errors
    // are reported below.
    auto* item = qobject_cast<QQuickItem*>(made->createWithInitialProperties(properties));
    if (!item)
        Common::fatal("Cannot load " + file.toStdString() + ": " +
                      made->errorString().toStdString());
    // Without C++ ownership the QML engine could collect an item it created, even though the
    // widget item still holds and lays it out.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The QObject parent ties the item's lifetime to the widget; the parent item puts it in the
    // visual tree so it draws and receives the widget's geometry.
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

QQuickItem* wrongKind(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    // A node whose options are not the builder's kind shows as an error text line in place of a
    // widget, so one bad node leaves the rest of the statement visible.
    return ZudoVireView::textLineView(wrongKindLine(node.id, node.name),
                                      ZudoVireView::TextLineKind::error, context);
}

constexpr double maxFractionSceneWidth = 400;
// A pizza only looked at (a problem may compare two above its choices, or ask for the fraction
// shown above the keyboard) stands at most this high: the whole problem then fits a phone's
// screen without scrolling. Pizzas a child taps keep their size.
constexpr double maxShownPizzaHeight = 160;

// The widget's QML layout (divisions row, scene area, underline) with the scene and, when
// interactive, the gesture view placed in its scene area, whose height follows the content.
QQuickItem* fractionView(std::shared_ptr<FractionWidgetViewModel> model,
                         Anim::AnimGestureProps gestures, const FractionWidgetStyle& style,
                         const WidgetContext& context,
                         double maxSceneHeight = std::numeric_limits<double>::infinity()) {
    // The interactive flag given to the registration is the same one that decides below whether a
    // gesture view is created.
    auto registration = std::make_unique<WidgetRegistration>(
        context.store, model->widgetId(), model, model->isInteractive());
    auto* item = new ManipulativeWidgetItem(model, std::move(registration), context.parent);
    auto* look = new ZudoVireView::WidgetLook(context, style.textStyle, item);
    QQuickItem* layout = instantiate(context, QStringLiteral("FractionWidgetView.qml"),
                                     {{QStringLiteral("viewModel"), QVariant::fromValue(model.get())},
                                      {QStringLiteral("look"), QVariant::fromValue(look)}},
                                     item);
    // The scene and gesture view are children of the QML layout's scene area, so they move with it
    // while their size and x offset come from fit.
    auto* area = qvariant_cast<QQuickItem*>(layout->property("sceneArea"));
    auto* scene = new AnimView::AnimViewItem(area);
    scene->setWorld(model->world());
    scene->setDark(context.appearance == Geometry::Appearance::dark);
    followDark(scene, [scene](bool dark) { scene->setDark(dark); });
    // A new fraction or a reveal changes the shapes: the resting scene draws it.
    QObject::connect(model.get(), &FractionWidgetViewModel::sceneChanged, scene,
                     [scene] { scene->requestFrames(); });
    // Display-only models get no gesture view; fit skips the null entry.
    AnimView::AnimGestureViewItem* touch = nullptr;
    if (model->isInteractive()) {
        touch = new AnimView::AnimGestureViewItem(area);
        touch->setWorld(model->world());
        touch->setProps(gestures);
    }
    // Example: item width 600, ratio 0.75, cap 160: w = min(600, 400) = 400; 400 · 0.75 = 300
    // exceeds 160, so w = 160 / 0.75 ≈ 213.3 and h = 160, centred at x ≈ 193.3. Uncapped, w = 400,
    // h = 300. A ratio of 0 skips the cap and gives a zero-height scene.
    const auto fit = [item, layout, scene, touch, model, maxSceneHeight] {
        const double width = item->width();
        // On a tablet the scene keeps a phone's size, centred, rather than a pizza a screen
        // high; a scene that would stand taller than its cap narrows, keeping its proportions.
        const double ratio = model->sceneHeightRatio();
        double w = std::min(width, maxFractionSceneWidth);
        if (ratio > 0 && w * ratio > maxSceneHeight)
            w = maxSceneHeight / ratio;
        const double h = w * ratio;
        layout->setWidth(width);
        layout->setProperty("sceneHeight", h);
        layout->setProperty("sceneX", (width - w) / 2);
        // Scene and gesture view get the same rectangle, so touches land on the shapes drawn under
        // them.
        for (QQuickItem* part : {static_cast<QQuickItem*>(scene), static_cast<QQuickItem*>(touch)})
            if (part) {
                part->setSize({w, h});
                part->setX((width - w) / 2);
            }
    };
    // The layout ignores the width it is passed and reads the item's own, which geometryChange has
    // already updated.
    item->layout = [fit](ManipulativeWidgetItem&, double) { fit(); };
    // A new fraction can change the height ratio, so the scene is refitted as well as redrawn.
    QObject::connect(model.get(), &FractionWidgetViewModel::sceneChanged, item, fit);
    // The hint line comes and goes with the divisions text.
    QObject::connect(layout, &QQuickItem::implicitHeightChanged, item,
                     [item, layout] { item->setImplicitHeight(layout->implicitHeight()); });
    // Setting the width runs the layout through geometryChange only when it differs from the
    // current zero width.
    if (context.parent)
        item->setWidth(context.parent->width());
    // Called directly because with no parent, or a parent of zero width, geometryChange never
    // fires.
    fit();
    item->setImplicitHeight(layout->implicitHeight());
    // Only the number-line model is told it is shown, and only after its first fit.
    if (auto* numLine = dynamic_cast<FractionNumLineViewModel*>(model.get()))
        numLine->shown();
    return item;
}

QQuickItem* buildChoco(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::FractionChocoWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    // Choco and pizza pass the same gesture props; the number line's differ only in the last flag.
    return fractionView(std::make_shared<FractionChocoViewModel>(node.id, *options),
                        {false, false, false, false, true},
                        MathWidgetThemeKey::get(context.parent).fractionChoco, context);
}

QQuickItem* buildPizza(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::FractionPizzaWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    auto model = std::make_shared<FractionPizzaViewModel>(node.id, *options);
    // Interactive pizzas have no height cap; display-only ones are capped at maxShownPizzaHeight.
    const double maxHeight = model->isInteractive() ? std::numeric_limits<double>::infinity()
                                                    : maxShownPizzaHeight;
    return fractionView(std::move(model), {false, false, false, false, true},
                        MathWidgetThemeKey::get(context.parent).fractionPizza, context,
                        maxHeight);
}

QQuickItem* buildNumLine(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::FractionNumLineWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    // The point is dragged through the pan recogniser; the world never zooms or pans.
    return fractionView(std::make_shared<FractionNumLineViewModel>(node.id, *options),
                        {false, false, false, false, false},
                        MathWidgetThemeKey::get(context.parent).fractionNumLine, context);
}

QQuickItem* buildNumberFrame(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::NumberFrameWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    auto model = std::make_shared<NumberFrameViewModel>(node.id, *options);
    // A null registration: the number frame never enters the store, having no answer state.
    auto* item = new ManipulativeWidgetItem(model, nullptr, context.parent);
    auto* scene = new AnimView::AnimViewItem(item);
    scene->setWorld(model->world());
    scene->setDark(context.appearance == Geometry::Appearance::dark);
    followDark(scene, [scene](bool dark) { scene->setDark(dark); });
    // The picture's cells for a listener, over the scene.
    QQuickItem* cells = instantiate(context, QStringLiteral("NumberFrameCells.qml"),
                                    {{QStringLiteral("viewModel"), QVariant::fromValue(model.get())}},
                                    item);
    // Example: width 400, aspect ratio 2: w = min(400, 320) = 320, h = 160, both layers at x = 40,
    // and setViewWidth(320) gives lines of 4 and 1; at width 160 the frame is 160 × 80 with lines
    // of 2 and 0.5.
    item->layout = [scene, cells, model](ManipulativeWidgetItem& self, double width) {
        // At most 320 points wide, centred, with the frame's proportions.
        const double w = std::min(width, NumberFrameViewModel::referenceWidth);
        const double h = w / model->aspectRatio();
        scene->setSize({w, h});
        scene->setX((width - w) / 2);
        cells->setSize({w, h});
        cells->setX((width - w) / 2);
        model->setViewWidth(w);
        self.setImplicitHeight(h);
    };
    // No explicit layout call follows, so with no parent or one of zero width the layout does not
    // run and the implicit height stays unset until a width arrives.
    if (context.parent)
        item->setWidth(context.parent->width());
    return item;
}

// The xits case breaks out to the final return, which also covers any value the switch does not
// list.
QString mathFontName(ZudoVireView::MathFontType type) {
    switch (type) {
    case ZudoVireView::MathFontType::termes:
        return QStringLiteral("termes");
    case ZudoVireView::MathFontType::latinModern:
        return QStringLiteral("latinModern");
    case ZudoVireView::MathFontType::xits:
        break;
    }
    return QStringLiteral("xits");
}

QQuickItem* buildMathInput(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(node);
    if (!options)
        return wrongKind(node, context);
    auto model = std::make_shared<MathInputViewModel>(node.id, *options);
    // The math input always registers as interactive.
    auto registration =
        std::make_unique<WidgetRegistration>(context.store, node.id, model, true);
    auto* item = new ManipulativeWidgetItem(model, std::move(registration), context.parent);
    const MathInputWidgetStyle& style = MathWidgetThemeKey::get(context.parent).mathInput;
    // The look gets an empty text style; the field's size comes from the math text style resolved
    // against the look's text size.
    auto* look = new ZudoVireView::WidgetLook(context, {}, item);
    QQuickItem* view = instantiate(context, QStringLiteral("MathInputWidgetView.qml"),
                                   {{QStringLiteral("viewModel"), QVariant::fromValue(model.get())},
                                    {QStringLiteral("look"), QVariant::fromValue(look)}},
                                   item);
    // The MathField is the QML view's "field" property; its dark mode, font and size are pushed
    // from C++ rather than bound in QML.
    auto* field = qvariant_cast<UiKit::MathField*>(view->property("field"));
    field->setDark(context.appearance == Geometry::Appearance::dark);
    field->setFontType(mathFontName(style.mathTextStyle.fontType));
    field->setFontSize(style.mathTextStyle.fontSize.resolve(look->textSize()));
    followDark(field, [field](bool dark) { field->setDark(dark); });
    const auto fieldSize = style.mathTextStyle.fontSize;
    // When the look changes its text size, the field's font size is resolved again from the same
    // style value.
    QObject::connect(look, &ZudoVireView::WidgetLook::changed, field,
                     [field, look, fieldSize] { field->setFontSize(fieldSize.resolve(look->textSize())); });
    // Return submits as the check button does: the whole statement is checked once every
    // widget in it has an answer.
    std::weak_ptr<ZudoVireView::WidgetsStore> store = context.store;
    bindMathField(*field, *model, [store] {
        if (const auto s = store.lock(); s && s->state().isAnswering())
            s->check();
    });
    // Example: a fixed width of 200 in a 600-wide block gives 200, in a 150-wide block 150; with
    // no option the view takes the full width.
    const std::optional<double> fixed = options->width;
    item->layout = [view, fixed](ManipulativeWidgetItem& self, double width) {
        view->setWidth(fixed ? std::min(*fixed, width) : width);
        self.setImplicitHeight(view->implicitHeight());
    };
    // The view grows as the learner types taller math, and the item's implicit height follows.
    QObject::connect(view, &QQuickItem::implicitHeightChanged, item,
                     [item, view] { item->setImplicitHeight(view->implicitHeight()); });
    if (context.parent)
        item->setWidth(context.parent->width());
    // Set here as well because the layout only runs once the width actually changes.
    item->setImplicitHeight(view->implicitHeight());
    return item;
}

} // namespace

std::shared_ptr<const ZudoVireView::WidgetProvider> manipulativeProvider() {
    // Built once on first call and shared afterwards; each key maps a node's kind to its builder.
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
    // The merge is computed once, on the first call, and the same provider is returned after that.
    static const auto provider =
        ZudoVireView::WidgetProvider::defaultProvider()->merging(*manipulativeProvider());
    return provider;
}

} // namespace MathWidgetViews
