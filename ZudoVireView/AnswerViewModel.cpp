/*
 * Ties an answer widget model to its statement's store for as long as the view model lives.
 * Construction requires a store, forwards the model's changes as the changed signal and registers
 * the model under its widget id; destruction undoes both.
 */
#include "ZudoVireView/AnswerViewModel.h"

#include "foundation/Fatal.h"

namespace ZudoVireView {

AnswerViewModel::AnswerViewModel(std::shared_ptr<AnswerWidgetModel> model,
                                 const std::shared_ptr<WidgetsStore>& store, QObject* parent)
    : QObject(parent), model_(std::move(model)), store_(store) {
    if (!store)
        Common::fatal("An answer widget needs the store of a statement view");
    // The lambda holds a raw this, so the destructor must clear it before this object goes away.
    model_->onChange = [this] { emit changed(); };
    store->registerWidget(model_->widgetId(), model_);
}

AnswerViewModel::~AnswerViewModel() {
    // The model is shared and can outlive this object, so its change hook is dropped first to stop
    // it emitting on a destroyed object.
    model_->onChange = nullptr;
    // The store is held weakly; if the statement's view is already gone, there is nothing to
    // unregister from.
    if (const auto store = store_.lock())
        store->unregisterWidget(model_->widgetId());
}

QString AnswerViewModel::widgetId() const { return QString::fromStdString(model_->widgetId()); }

QQuickItem* AnswerViewModel::makeContent(QQuickItem* host, const QVariant& key) {
    const ZudoVire::ZudoVire* document = contentFor(key);
    if (!contentMaker_ || !document)
        return nullptr;
    return contentMaker_(host, *document);
}

void AnswerViewModel::setLook(WidgetLook* look) {
    look_ = look;
    // Only a look without a parent is adopted and deleted with this object; a look that already
    // has an owner stays with it.
    if (look_ && !look_->parent())
        look_->setParent(this);
}

} // namespace ZudoVireView
