#include "EngineBackends.h"

#include "Anim/TextShape.h"
#include "ui-kit/QtTextLayout.h"

namespace AnimView {

void installEngineBackends() {
    Anim::setDefaultTextLayout(UiKit::QtTextLayout::shared());
}

} // namespace AnimView
