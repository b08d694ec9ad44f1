#pragma once

#include "ZudoVireView/WidgetProvider.h"

#include <QQuickItem>

#include <memory>

namespace MathWidgetViews {

class WidgetRegistration;

// The view of one manipulative widget: it owns the widget's model and keeps it registered in
// the statement's store while it exists, and follows the width of the block it sits in.
class ManipulativeWidgetItem : public QQuickItem {
    Q_OBJECT
public:
    ManipulativeWidgetItem(std::shared_ptr<QObject> model,
                           std::unique_ptr<WidgetRegistration> registration,
                           QQuickItem* parent);
    ~ManipulativeWidgetItem() override;

    QObject* model() const { return model_.get(); }
    // Lays the children out for a width; set by the builders.
    std::function<void(ManipulativeWidgetItem&, double width)> layout;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::shared_ptr<QObject> model_;
    std::unique_ptr<WidgetRegistration> registration_;
};

// "number-frame", "fraction-number-line", "fraction-pizza", "fraction-choco", "math-input".
std::shared_ptr<const ZudoVireView::WidgetProvider> manipulativeProvider();
// The default provider with the manipulatives merged over it: what statements are shown with.
std::shared_ptr<const ZudoVireView::WidgetProvider> statementProvider();

} // namespace MathWidgetViews
