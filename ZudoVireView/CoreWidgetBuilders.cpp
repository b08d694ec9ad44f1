#include "ZudoVireView/CoreWidgetBuilders.h"

#include "ZudoVire/WidgetKinds.h"
#include "ZudoVireView/CheckViewModel.h"
#include "ZudoVireView/ChoicesViewModel.h"
#include "ZudoVireView/ItemsViewModel.h"
#include "ZudoVireView/KeyboardInputViewModel.h"
#include "ZudoVireView/WidgetProvider.h"
#include "foundation/Fatal.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace ZudoVireView {

namespace {

// One compiled component per view file and engine: statements are built and thrown away
// often, and compiling the file each time would cost more than the widget itself.
class ComponentCache : public QObject {
public:
    explicit ComponentCache(QQmlEngine* engine) : QObject(engine) {
        setObjectName(QStringLiteral("ZudoVireViewComponentCache"));
    }
    static QQmlComponent* component(QQmlEngine* engine, const QString& file) {
        auto* cache = engine->findChild<ComponentCache*>(QStringLiteral("ZudoVireViewComponentCache"),
                                                         Qt::FindDirectChildrenOnly);
        if (!cache)
            cache = new ComponentCache(engine);
        QQmlComponent*& component = cache->components_[file];
        if (!component)
            component = new QQmlComponent(
                engine, QUrl(QStringLiteral("qrc:/ZudoVireView/") + file), cache);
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
    QObject* object = component->createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}});
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        Common::fatal("Cannot load " + file.toStdString() + ": " +
                      component->errorString().toStdString());
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    viewModel->setParent(item);
    item->setParent(context.parent);
    item->setParentItem(context.parent);
    return item;
}

// Nested statement views for item contents, each with its own store.
AnswerViewModel::ContentMaker contentMaker(const WidgetContext& context) {
    if (!context.provider)
        return {};
    return {};
}

} // namespace

QQuickItem* buildChoicesWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::ChoicesWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    auto* viewModel = new ChoicesViewModel(node.id, *options, context.store);
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    viewModel->setLook(new WidgetLook(context, theme.choicesWidget.textStyle));
    viewModel->setContentMaker(contentMaker(context));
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
    viewModel->setContentMaker(contentMaker(context));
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
    viewModel->setContentMaker(contentMaker(context));
    return instantiate(context, QStringLiteral("MatcherWidgetView.qml"), viewModel);
}

QQuickItem* buildCheckWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const auto* options = ZudoVire::optionsAs<ZudoVire::CheckWidgetOptions>(node);
    if (!options)
        return wrongOptionsView(node, context);
    auto* viewModel = new CheckViewModel(*options, context.store);
    const Theme& theme = context.theme ? *context.theme : defaultTheme();
    auto* look = new WidgetLook(context, theme.checkWidget.textStyle);
    look->setButton(theme.checkWidget.textStyle, theme.checkWidget.padding);
    viewModel->setLook(look);
    return instantiate(context, QStringLiteral("CheckWidgetView.qml"), viewModel);
}

} // namespace ZudoVireView
