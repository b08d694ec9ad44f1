#include "EngineBackends.h"

#include "Anim/TextShape.h"
#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"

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
