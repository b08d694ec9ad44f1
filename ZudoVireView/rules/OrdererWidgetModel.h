#pragma once

#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVireView/rules/AnswerWidgetModel.h"
#include "ZudoVireView/rules/OrdererState.h"

#include <memory>
#include <optional>
#include <vector>

namespace ZudoVireView {

// The orderer (copies dragged from a pool into the drop area) and the matcher (right items
// rearranged beside fixed left items) share one drag-and-drop list and one answer rule.
class OrdererWidgetModel final : public AnswerWidgetModel {
public:
    enum class Kind { orderer, matcher };

    static std::shared_ptr<OrdererWidgetModel> make(std::string widgetId,
                                                    const ZudoVire::OrdererWidgetOptions& options);
    static std::shared_ptr<OrdererWidgetModel> make(std::string widgetId,
                                                    const ZudoVire::MatcherWidgetOptions& options);

    Kind kind() const { return kind_; }
    OrdererState& ordererState() { return ordererState_; }
    const OrdererState& ordererState() const { return ordererState_; }
    const std::optional<ZudoVire::FrameConstraints>& frameConstraints() const {
        return frameConstraints_;
    }

    // After a drag: showing with an empty drop area, answering otherwise.
    void updateFromOrder();

    void check() override;
    void reveal() override;
    void resetToShow() override;

private:
    OrdererWidgetModel(std::string widgetId, Kind kind, std::vector<ZudoVire::ZudoVire> sources,
                       std::vector<ZudoVire::ZudoVire> startOrder,
                       std::vector<ZudoVire::ZudoVire> answer,
                       std::optional<ZudoVire::FrameConstraints> frameConstraints, bool vertical);
    static std::shared_ptr<OrdererWidgetModel> wire(std::shared_ptr<OrdererWidgetModel> model);

    Kind kind_;
    std::vector<ZudoVire::ZudoVire> startOrder_;
    std::vector<ZudoVire::ZudoVire> answer_;
    std::optional<ZudoVire::FrameConstraints> frameConstraints_;
    OrdererState ordererState_;
};

} // namespace ZudoVireView
