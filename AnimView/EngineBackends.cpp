#include "EngineBackends.h"

#include "Anim/TextShape.h"
#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <mutex>
#include <unordered_map>

namespace AnimView {

QImage sceneImage(const std::string& name) {
    // A handful of bundled pictures; a name that finds none is kept as a null image too.
    // Views in several windows may paint at once.
    static std::mutex mutex;
    static std::unordered_map<std::string, QImage> loaded;
    const std::lock_guard lock(mutex);
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, UiKit::QPainterContext::loadImage(name)).first;
    return found->second;
}

void installEngineBackends() {
    Anim::setDefaultTextLayout(UiKit::QtTextLayout::shared());
}

} // namespace AnimView

namespace {

// Any process that shows scenes installs them as soon as its GUI application exists, so no host
// can forget it: the engine's own default is the placeholder layout of headless use, which
// draws every character as a filled box (the number line's 0, 1 and 2 on the practice screen
// of the tests and their pictures). This file is linked wherever a scene is drawn: every view
// asks it for the scene's pictures.
void installSceneBackends() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        AnimView::installEngineBackends();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSceneBackends)
