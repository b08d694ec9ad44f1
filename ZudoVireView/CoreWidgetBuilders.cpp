/*
 * Builds the QML views of the core answer widgets: choices, keyboard input, orderer, matcher and
 * check. Each builder first checks that the node's options are of its own record and falls back to
 * wrongOptionsView when they are not. It then makes a view model over the context's store and
 * attaches a WidgetLook styled from the theme, or from the default theme when the context has
 * none. Last, it instantiates the widget's view file from a compiled component cached per engine.
 * Widgets whose cells hold documents also get a content maker that builds nested statement views
 * following the look.
 */
#include "ZudoVireView/CoreWidgetBuilders.h"

#include "ZudoVire/WidgetKinds.h"
#include "ZudoVireView/CheckViewModel.h"
#include "ZudoVireView/ChoicesViewModel.h"
#include "ZudoVireView/ItemsViewModel.h"
#include "ZudoVireView/KeyboardInputViewModel.h"
#include "ZudoVireView/StatementView.h"
#include "ZudoVireView/WidgetProvider.h"
#include "foundation/Fatal.h"
#include "ui-kit/Theme.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace ZudoVireView {

namespace {

// One compiled component per view file and engine: statements are built and thrown away
// often, and compiling the file each time would cost more than the widget itself.
class ComponentCache : public QObject {
public:
    // A child of the engine, so the cache and its components are deleted with the engine.
    explicit ComponentCache(QQmlEngine* engine) : QObject(engine) {
        setObjectName(QStringLiteral("ZudoVireViewComponentCache"));
    }
    static QQmlComponent* component(QQmlEngine* engine, const QString& file) {
        // Found by object name among the engine's direct children, and created on first use, so
        // each engine has one cache.
        auto* cache = engine->findChild<ComponentCache*>(
            QStringLiteral("ZudoVireViewComponentCache"), Qt::FindDirectChildrenOnly);
        if (!cache)
            cache = new ComponentCache(engine);
        // A reference into the hash: an unknown file inserts a null entry, which is filled below,
        // so each file compiles once per engine.
        QQmlComponent*& component = cache->components_[file];
        if (!component)
            component =
                new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/ZudoVireView/") + file), cache);
        return component;
    }

private:
    QHash<QString, QQmlComponent*> components_;
};

// Our own view files failing to load is a broken build, not bad input.
QQuickItem* instantiate(const WidgetContext& context, const QString& file, QObject* viewModel) {
    if (!context.engine)
        Common::fatal("A widget builder needs a QML engine");
    QQmlComponent* component = ComponentCache::component(context.engine, file);
    if (component->isError())
        Common::fatal("Cannot load " + file.toStdString() + ": " +
                      component->errorString().toStdString());
    // Passing the view model as an initial property lets the view's bindings see it from their
    // first evaluation.
    QObject* object = component->createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}});
    auto* item = qobject_cast<QQuickItem*>(object);
    // Creation can fail, or the root object may not be an item; both are fatal.
    if (!item)
        Common::fatal("Cannot load " + file.toStdString() + ": " +
                      component->errorString().toStdString());
    // C++ ownership keeps the QML engine's garbage collector from deleting an item it created.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The item owns the view model, so both go when the item is destroyed.
    viewModel->setParent(item);
    // The QObject parent sets the lifetime and the parent item sets where it is drawn; a null
    // context parent leaves the item unattached.
    item->setParent(context.parent);
    item->setParentItem(context.parent);
    return item;
}

// Item contents are nested statement views, each with its own store and event channel, in
// the widget's text style; theme and provider come from the enclosing view.
AnswerViewModel::ContentMaker contentMaker(const WidgetContext& context, WidgetLook* look) {
    // Guarded pointers, because the maker runs later, when the engine or the look may already be
    // gone; they then read null.
    QPointer<QQmlEngine> engine = context.engine;
    QPointer<WidgetLook> watched(look);
    // The view scales its base size by the app's font scale, which the look already holds.
    const auto size = [](const WidgetLook& l) {
        // With a text size of 20 and a font scale of 1.25, this gives 16, which the view scales
        // back up to 20.
        return l.textSize() / UiKit::Theme::instance()->fontScale();
    };
    return [engine, watched, size](QQuickItem* host, const ZudoVire::ZudoVire& document) {
        auto* view = new StatementView(host);
        QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
        view->setEngine(engine);
        // Without a look, the nested view keeps its default size and colour.
        if (watched) {
            view->setFontSize(size(*watched));
            view->setTextColor(watched->textColor());
            // The item's text follows the widget's look when the appearance or text size
            // changes.
            QObject::connect(watched, &WidgetLook::changed, view, [view, watched, size] {
                if (!watched)
                    return;
                view->setFontSize(size(*watched));
                view->setTextColor(watched->textColor());
            });
        }
        view->setDocument(StatementDocument(document));
        // Laid out at once so the host sees the view's size as soon as the maker returns.
        view->layoutNow();
        return static_cast<QQuickItem*>(view);
    };
}

} // namespace

QQuickItem* buildChoicesWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::ChoicesWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    auto* viewModel = new ChoicesViewModel(node.id, *options, context.store);
    // The context may carry no theme, for example outside a themed view.
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    auto* look = new WidgetLook(context, theme.choicesWidget.textStyle);
    viewModel->setLook(look);
    // Choices, orderer and matcher cells show documents, so these three get a content maker;
    // keyboard input and check do not.
    viewModel->setContentMaker(contentMaker(context, look));
    return instantiate(context, QStringLiteral("ChoicesWidgetView.qml"), viewModel);
}

QQuickItem* buildKeyboardInputWidget(const ZudoVire::WidgetNode& node,
                                     const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::KeyboardInputWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    auto* viewModel = new KeyboardInputViewModel(node.id, *options, context.store);
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    auto* look = new WidgetLook(context, theme.keyboardInputWidget.textStyle);
    // The keyboard input's own check button uses the separate check text style and label padding.
    look->setButton(theme.keyboardInputWidget.checkTextStyle,
                    theme.keyboardInputWidget.checkLabelPadding);
    viewModel->setLook(look);
    return instantiate(context, QStringLiteral("KeyboardInputWidgetView.qml"), viewModel);
}

QQuickItem* buildOrdererWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::OrdererWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    auto* viewModel = new OrdererViewModel(node.id, *options, context.store);
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    auto* look = new WidgetLook(context, theme.ordererWidget.textStyle);
    look->setItemColors(theme.ordererWidget);
    viewModel->setLook(look);
    viewModel->setContentMaker(contentMaker(context, look));
    return instantiate(context, QStringLiteral("OrdererWidgetView.qml"), viewModel);
}

QQuickItem* buildMatcherWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::MatcherWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    auto* viewModel = new MatcherViewModel(node.id, *options, context.store);
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    auto* look = new WidgetLook(context, theme.matcherWidget.textStyle);
    look->setItemColors(theme.matcherWidget);
    viewModel->setLook(look);
    viewModel->setContentMaker(contentMaker(context, look));
    return instantiate(context, QStringLiteral("MatcherWidgetView.qml"), viewModel);
}

QQuickItem* buildCheckWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::CheckWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    // No node id reaches this model; it follows only the statement-wide state in the store.
    auto* viewModel = new CheckViewModel(*options, context.store);
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    auto* look = new WidgetLook(context, theme.checkWidget.textStyle);
    // The check widget's buttons reuse its main text style.
    look->setButton(theme.checkWidget.textStyle, theme.checkWidget.padding);
    viewModel->setLook(look);
    return instantiate(context, QStringLiteral("CheckWidgetView.qml"), viewModel);
}

} // namespace ZudoVireView
