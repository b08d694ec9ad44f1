#pragma once

#include "Anim/AnimWorld.h"
#include "geometry/Rect.h"
#include "MathStep/FractionWidgetShapes.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVireView/WidgetLook.h"
#include "ZudoVireView/rules/ScoredWidgetState.h"
#include "ZudoVireView/rules/WidgetProxy.h"
#include "fraction-kit/Fraction.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace MathWidgetViews {

// The divisions text is valid when it is a decimal integer (optional sign, digits only, no
// overflow) from 1 to maxDivisions.
std::optional<std::int64_t> validDivisions(const QString& text, int maxDivisions);
// "Please enter a number between 1 and <max>".
QString divisionsHint(int maxDivisions);

// What the three fraction widgets share: the answer state, the divisions text and its rule, and
// the store's operations. The widget's shape lives in the model's own world.
class FractionWidgetViewModel : public QObject, public ZudoVireView::WidgetProxy {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ZudoVireView::AnswerState::Kind answerState READ answerState NOTIFY stateChanged)
    Q_PROPERTY(bool answeredCorrectly READ answeredCorrectly NOTIFY stateChanged)
    Q_PROPERTY(QString divisions READ divisions WRITE setDivisions NOTIFY divisionsChanged)
    // Empty unless the divisions text is neither empty nor valid.
    Q_PROPERTY(QString hint READ hint NOTIFY divisionsChanged)
    Q_PROPERTY(bool showDivisions READ showDivisions CONSTANT)
    Q_PROPERTY(int maxDivisions READ maxDivisions CONSTANT)
    Q_PROPERTY(bool isInteractive READ isInteractive CONSTANT)
    // The scene's height over its width: the world spans 200 units across and its y range
    // follows the view, so this is what shows the whole content, centred on the origin.
    Q_PROPERTY(qreal sceneHeightRatio READ sceneHeightRatio NOTIFY sceneChanged)
    // Keyboard: the part the arrow keys have reached (a piece, a slice, or the point), its
    // spoken name ("piece 3 of 8, shaded") and its bounds in the scene's points, empty when
    // the scene is not laid out.
    Q_PROPERTY(int currentPart READ currentPart NOTIFY partChanged)
    Q_PROPERTY(QString partName READ partName NOTIFY partChanged)
    Q_PROPERTY(QRectF partRect READ partRect NOTIFY partChanged)

public:
    const std::string& widgetId() const { return widgetId_; }
    const std::shared_ptr<Anim::AnimWorld>& world() const { return world_; }

    ZudoVireView::ScoredWidgetState state() const override { return state_; }
    void setOnStateChange(std::function<void()> callback) override {
        onStateChange_ = std::move(callback);
    }
    // Right when the shown fraction equals the answer field by field (2/4 is not 1/2).
    void check() override;
    void reveal() override;
    void resetToShow() override;

    QString stateName() const;
    ZudoVireView::AnswerState::Kind answerState() const { return ZudoVireView::answerState(state_); }
    bool answeredCorrectly() const { return state_.isAnswered() && state_.correct(); }
    QString divisions() const { return divisions_; }
    void setDivisions(const QString& text);
    QString hint() const;
    bool showDivisions() const { return showDivisions_; }
    int maxDivisions() const { return maxDivisions_; }
    bool isInteractive() const { return isInteractive_; }

    // The learner's current fraction.
    virtual Rerodi::Fraction fraction() const = 0;
    virtual double sceneHeightRatio() const = 0;

    int currentPart() const { return currentPart_; }
    QString partName() const { return partNameAt(currentPart_); }
    QRectF partRect() const;
    // The arrow keys: the next or previous piece or slice (wrapping round), or the point one
    // division along the line. Nothing unless the widget is interactive.
    Q_INVOKABLE void movePart(int delta);
    // Space or Return: the current piece or slice is taken or put back, as a tap does.
    Q_INVOKABLE void activatePart();

signals:
    void stateChanged();
    void divisionsChanged();
    // The shown fraction was replaced (reveal, reset, divisions): the scene may need more room.
    void sceneChanged();
    void partChanged();

protected:
    FractionWidgetViewModel(std::string widgetId, Rerodi::Fraction fraction,
                            Rerodi::Fraction answer, bool isInteractive, bool showDivisions,
                            int maxDivisions);
    // The initial state: showing while the divisions are asked for, else answering.
    ZudoVireView::ScoredWidgetState initialState() const;
    void setState(ZudoVireView::ScoredWidgetState state);

    virtual void showFraction(const Rerodi::Fraction& fraction) = 0;
    virtual void applyDivisions(std::int64_t n) = 0;

    // The parts the keyboard steps through, their names and world bounds, and what Space does.
    virtual int partCount() const = 0;
    virtual QString partNameAt(int index) const = 0;
    virtual Geometry::Rect partBounds(int index) const = 0;
    virtual void activate(int) {}
    // The number line moves its point rather than stepping through parts.
    virtual bool stepsPoint() const { return false; }
    virtual void stepPoint(int) {}

    std::shared_ptr<Anim::AnimWorld> world_ = Anim::AnimWorld::create();

private:
    std::string widgetId_;
    Rerodi::Fraction initialFraction_;
    Rerodi::Fraction answer_;
    bool isInteractive_;
    bool showDivisions_;
    int maxDivisions_;
    ZudoVireView::ScoredWidgetState state_ = ZudoVireView::ScoredWidgetState::showing();
    QString divisions_;
    std::function<void()> onStateChange_;
    int currentPart_ = 0;
};

class FractionChocoViewModel final : public FractionWidgetViewModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    FractionChocoViewModel(std::string widgetId, const ZudoVire::FractionChocoWidgetOptions& options);
    const std::shared_ptr<MathStep::FractionChocoWidgetShape>& shape() const { return shape_; }
    Rerodi::Fraction fraction() const override { return shape_->fraction(); }
    // One row of pieces 24 units high.
    double sceneHeightRatio() const override;

protected:
    void showFraction(const Rerodi::Fraction& fraction) override;
    void applyDivisions(std::int64_t n) override;
    int partCount() const override;
    QString partNameAt(int index) const override;
    Geometry::Rect partBounds(int index) const override;
    void activate(int index) override;

private:
    // A bar of more than seven pieces gets a wider world, so that every piece stays in view.
    void fitWorld();
    std::shared_ptr<MathStep::FractionChocoWidgetShape> shape_;
};

class FractionPizzaViewModel final : public FractionWidgetViewModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    FractionPizzaViewModel(std::string widgetId, const ZudoVire::FractionPizzaWidgetOptions& options);
    const std::shared_ptr<MathStep::FractionPizzaWidgetShape>& shape() const { return shape_; }
    Rerodi::Fraction fraction() const override { return shape_->fraction(); }
    // The rows of pizzas the fraction needs: one large pizza, or rows of two small ones.
    double sceneHeightRatio() const override;

protected:
    void showFraction(const Rerodi::Fraction& fraction) override { shape_->setFraction(fraction); }
    void applyDivisions(std::int64_t n) override { shape_->setDivisions(n); }
    int partCount() const override;
    QString partNameAt(int index) const override;
    Geometry::Rect partBounds(int index) const override;
    void activate(int index) override;

private:
    std::shared_ptr<MathStep::FractionPizzaWidgetShape> shape_;
};

class FractionNumLineViewModel final : public FractionWidgetViewModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    FractionNumLineViewModel(std::string widgetId,
                             const ZudoVire::FractionNumLineWidgetOptions& options);
    const std::shared_ptr<MathStep::FractionNumLineWidgetShape>& shape() const { return shape_; }
    Rerodi::Fraction fraction() const override { return shape_->fraction(); }
    // The line with a stacked fraction above it and whole numbers below.
    double sceneHeightRatio() const override;

    // Called when the view appears: the first number line shown in the running app flashes its
    // point three times when its options ask for it; later ones never do.
    void shown();
    // Lets the next number line flash again (tests).
    static void resetFlashHint();

protected:
    void showFraction(const Rerodi::Fraction& fraction) override { shape_->setFraction(fraction); }
    void applyDivisions(std::int64_t n) override { shape_->setDivisions(n); }
    int partCount() const override { return shape_->point() && shape_->showsPoint() ? 1 : 0; }
    QString partNameAt(int index) const override;
    Geometry::Rect partBounds(int index) const override;
    bool stepsPoint() const override { return true; }
    void stepPoint(int delta) override;

private:
    std::shared_ptr<MathStep::FractionNumLineWidgetShape> shape_;
    bool flashPoint_;
    ZudoVire::ClosedRange range_;
};

} // namespace MathWidgetViews
