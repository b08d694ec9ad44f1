#pragma once

#include "ZudoVire/ZudoVire.h"
#include "ZudoVireView/WidgetLook.h"
#include "ZudoVireView/rules/AnswerWidgetModel.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace ZudoVireView {

// The QObject face of an answer widget's model: registers the model with the statement's store
// while the view exists, and republishes the model's changes as signals.
class AnswerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the answer widgets' view models")

    Q_PROPERTY(QString widgetId READ widgetId CONSTANT)
    Q_PROPERTY(ZudoVireView::AnswerState::Kind state READ state NOTIFY changed)
    // "neutral" while taking input, then "green", "red" or "orange".
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(ZudoVireView::WidgetLook* look READ look CONSTANT)
    // Whether item contents are shown by nested statement views (else as their text).
    Q_PROPERTY(bool makesContent READ makesContent CONSTANT)

public:
    // Makes the view of an item's document inside `host`.
    using ContentMaker = std::function<QQuickItem*(QQuickItem* host, const ZudoVire::ZudoVire&)>;

    ~AnswerViewModel() override;

    QString widgetId() const;
    AnswerState::Kind state() const { return answerState(model_->state()); }
    QString tint() const { return tintName(tintOf(model_->state())); }
    WidgetLook* look() const { return look_; }
    void setLook(WidgetLook* look);

    bool makesContent() const { return static_cast<bool>(contentMaker_); }
    void setContentMaker(ContentMaker maker) { contentMaker_ = std::move(maker); }
    // `key` is a choice index or an item id.
    Q_INVOKABLE QQuickItem* makeContent(QQuickItem* host, const QVariant& key);

    const std::shared_ptr<AnswerWidgetModel>& model() const { return model_; }
    // Null once the statement's view is gone.
    std::shared_ptr<WidgetsStore> store() const { return store_.lock(); }

signals:
    // Any published field of the model changed.
    void changed();

protected:
    // The document a content key names, or null.
    virtual const ZudoVire::ZudoVire* contentFor(const QVariant& key) const = 0;

    AnswerViewModel(std::shared_ptr<AnswerWidgetModel> model,
                    const std::shared_ptr<WidgetsStore>& store, QObject* parent);

private:
    std::shared_ptr<AnswerWidgetModel> model_;
    std::weak_ptr<WidgetsStore> store_;
    WidgetLook* look_ = nullptr;
    ContentMaker contentMaker_;
};

} // namespace ZudoVireView
