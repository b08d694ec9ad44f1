#pragma once

#include "ZudoVire/ZudoVire.h"
#include "ZudoVireView/BlockItems.h"
#include "ZudoVireView/StatementEvents.h"
#include "ZudoVireView/rules/ScoredWidgetState.h"
#include "ZudoVireView/rules/Theme.h"

#include <QColor>
#include <QMetaType>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace ZudoVireView {

class WidgetProvider;
class WidgetsStore;

// A parsed document as a QML value, so models can hand their items' documents to nested views.
class StatementDocument {
    Q_GADGET
public:
    StatementDocument() = default;
    StatementDocument(ZudoVire::ZudoVire document) : document(std::move(document)) {} // NOLINT

    std::optional<ZudoVire::ZudoVire> document;
    friend bool operator==(const StatementDocument& a, const StatementDocument& b) {
        return a.document == b.document;
    }
};

// A ZudoVire document laid out as blocks: paragraphs and headings as wrapping text with typeset
// inline math, block quotes, centred block math, and the widgets the provider builds. It owns
// one widget store for its lifetime; a document with another id rebuilds every block and
// widget, so no input carries over. Restyled when the appearance or the base size changes.
class StatementView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The source text; setting it parses it without widget options.
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY documentChanged)
    Q_PROPERTY(ZudoVireView::StatementDocument document READ document WRITE setDocument NOTIFY
                   documentChanged)
    // The base text size in points; the app's font scale multiplies it.
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    // The base text colour; reset, the label colour.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor RESET resetTextColor NOTIFY
                   textColorChanged)
    Q_PROPERTY(ZudoVireView::StatementEvents* events READ events WRITE setEvents NOTIFY
                   eventsChanged)
    // "showing", "answering", "answered(correct: true)", ...
    Q_PROPERTY(QString answerState READ answerState NOTIFY answerStateChanged)
    // The spacing of the first and last blocks, for the host to put around the view.
    Q_PROPERTY(qreal topSpacing READ topSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal bottomSpacing READ bottomSpacing NOTIFY layoutChanged)

public:
    using StateCallback = std::function<void(const ScoredWidgetState&)>;

    explicit StatementView(QQuickItem* parent = nullptr);
    ~StatementView() override;

    StatementDocument document() const { return document_; }
    void setDocument(const StatementDocument& document);
    QString content() const;
    void setContent(const QString& content);

    // The builders of its widgets; without one, the nearest enclosing statement view's, else
    // the default provider.
    void setProvider(std::shared_ptr<const WidgetProvider> provider);
    std::shared_ptr<const WidgetProvider> provider() const;
    // Without one, the nearest enclosing statement view's, else the default theme.
    void setTheme(std::shared_ptr<const Theme> theme);
    const Theme& theme() const;
    // The engine its QML widgets are made in: the view's own when QML made it, else this one,
    // else the enclosing view's.
    void setEngine(QQmlEngine* engine) { engine_ = engine; }
    QQmlEngine* engine() const;

    qreal fontSize() const { return fontSize_; }
    void setFontSize(qreal size);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    void resetTextColor() { setTextColor(QColor()); }
    // The base text style: the font size times the app's font scale, the text colour.
    TextStyle baseTextStyle() const;
    Geometry::Appearance appearance() const;

    StatementEvents* events() const { return events_; }
    void setEvents(StatementEvents* events);
    void setOnState(StateCallback onState) { onState_ = std::move(onState); }
    void send(ZudoVireViewEvent event);

    const std::shared_ptr<WidgetsStore>& store() const { return store_; }
    QString answerState() const;
    qreal topSpacing() const { return published_.top; }
    qreal bottomSpacing() const { return published_.bottom; }

    // The laid-out blocks, top to bottom.
    const BlockStack& blocks() const { return stack_; }
    // Lays out now what is pending (tests and tools read sizes right after a change).
    Q_INVOKABLE void layoutNow();
    // Every problem an author must fix, from this view and the views nested in its widgets:
    // missing widgets, wrong options, LaTeX that does not build.
    Q_INVOKABLE QStringList issues() const;

signals:
    void documentChanged();
    void fontSizeChanged();
    void textColorChanged();
    void eventsChanged();
    void answerStateChanged();
    void layoutChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void rebuild();
    void clearBlocks(bool keepWidgets);
    void scheduleLayout();
    void handleEvent(int event);
    StatementView* enclosingView() const;

    StatementDocument document_;
    std::shared_ptr<const WidgetProvider> provider_;
    std::shared_ptr<const Theme> theme_;
    qreal fontSize_ = 16;
    QColor textColor_;
    QPointer<QQmlEngine> engine_;
    QPointer<StatementEvents> events_;
    StatementEvents* ownEvents_;
    StateCallback onState_;
    std::shared_ptr<WidgetsStore> store_;
    BlockStack stack_;
    WidgetCache widgets_;
    BlockSpacing published_;
    double naturalWidth_ = 0;
    bool dirty_ = false;
};

} // namespace ZudoVireView

Q_DECLARE_METATYPE(ZudoVireView::StatementDocument)
