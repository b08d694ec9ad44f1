/*
 * Exposes a check widget to QML as read-only properties, each recomputed on every read from the
 * store's state and the widget's options. Every property shares the single changed() signal, which
 * the store observer emits on any store change, so QML re-reads all of them together. The look is
 * fixed once the builder sets it, hence CONSTANT.
 */
#pragma once

#include "ZudoVireView/WidgetLook.h"
#include "ZudoVireView/rules/CheckWidgetModel.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ZudoVireView {

// The statement's Check / Try Again / Reveal buttons, following the store's state.
class CheckViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the check builder")

    Q_PROPERTY(QString mainTitle READ mainTitle NOTIFY changed)
    // "neutral" (the accent), "green", "red", "orange".
    Q_PROPERTY(QString mainTint READ mainTint NOTIFY changed)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY changed)
    Q_PROPERTY(bool revealVisible READ revealVisible NOTIFY changed)
    Q_PROPERTY(QString statementState READ statementState NOTIFY changed)
    Q_PROPERTY(ZudoVireView::WidgetLook* look READ look CONSTANT)

public:
    CheckViewModel(ZudoVire::CheckWidgetOptions options, const std::shared_ptr<WidgetsStore>& store,
                   QObject* parent = nullptr);
    ~CheckViewModel() override;

    QString mainTitle() const;
    // Each getter calls buttons() anew, so every property rebuilds the whole button set from the
    // current state.
    QString mainTint() const { return tintName(buttons().mainTint); }
    bool mainEnabled() const { return buttons().mainEnabled; }
    bool revealVisible() const { return buttons().revealVisible; }
    QString statementState() const;
    WidgetLook* look() const { return look_; }
    void setLook(WidgetLook* look);

    Q_INVOKABLE void pressMain();
    Q_INVOKABLE void pressReveal();

signals:
    void changed();

private:
    // Returns the buttons for the store's state, or for the showing state when the store is gone.
    CheckButtons buttons() const;

    ZudoVire::CheckWidgetOptions options_;
    // Weak so the model never keeps the store alive; each use locks it first and does nothing if
    // that fails.
    std::weak_ptr<WidgetsStore> store_;
    // -1 until the constructor registers the observer; the destructor hands this id back to the
    // store.
    int observer_ = -1;
    WidgetLook* look_ = nullptr;
};

} // namespace ZudoVireView
