/*
 * Ties a check widget's buttons to a shared widgets store that it holds only weakly. The
 * constructor registers an observer that re-emits changed(), and the destructor removes it while
 * the store still lives. Every read rebuilds CheckButtons from the store's state, or from the
 * showing state once the store is gone. Presses reach the store only while it lives.
 */
#include "ZudoVireView/CheckViewModel.h"

#include "foundation/Fatal.h"

namespace ZudoVireView {

CheckViewModel::CheckViewModel(ZudoVire::CheckWidgetOptions options,
                               const std::shared_ptr<WidgetsStore>& store, QObject* parent)
    : QObject(parent), options_(options), store_(store) {
    if (!store)
        Common::fatal("The check widget needs the store of a statement view");
    // The observer captures this, so the destructor must remove it before the store can call into
    // a destroyed model.
    observer_ = store->addObserver([this] { emit changed(); });
}

CheckViewModel::~CheckViewModel() {
    if (const auto store = store_.lock())
        store->removeObserver(observer_);
}

CheckButtons CheckViewModel::buttons() const {
    const auto store = store_.lock();
    // A vanished store reads as the showing state, so the buttons fall back to their first look
    // rather than failing.
    return CheckButtons::of(store ? store->state() : ScoredWidgetState::showing(), options_);
}

QString CheckViewModel::mainTitle() const {
    const auto title = buttons().mainTitle;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString CheckViewModel::statementState() const {
    const auto store = store_.lock();
    return stateName(store ? store->state() : ScoredWidgetState::showing());
}

void CheckViewModel::setLook(WidgetLook* look) {
    look_ = look;
    // Only a look without an owner is adopted, so Qt deletes it with this model; a look that
    // already has a parent keeps it.
    if (look_ && !look_->parent())
        look_->setParent(this);
}

void CheckViewModel::pressMain() {
    if (const auto store = store_.lock())
        pressMainButton(*store, options_);
}

void CheckViewModel::pressReveal() {
    if (const auto store = store_.lock())
        pressRevealButton(*store, options_);
}

} // namespace ZudoVireView
