#pragma once

// What assistive technology and the keyboard meet on a window: the accessibility tree walked
// from the window as a screen reader reads it, the controls Tab reaches, and the legibility of
// every text drawn (clipping and contrast against what lies behind it). Reusable for any screen
// the app opens.

#include <QAccessible>
#include <QColor>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace VelquorTest {

struct AccessibleNode {
    QQuickItem* item = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QAccessible::State state;
    QRect rect;
    int depth = 0;
};

inline bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

inline QString describe(const AccessibleNode& node) {
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(qAccessibleRoleString(node.role), node.name,
             node.item ? node.item->objectName() : QString());
}

struct AccessibilityWalk {
    std::vector<AccessibleNode> nodes; // in reading order
    QStringList faults;

    QStringList dump() const {
        QStringList lines;
        for (const auto& node : nodes)
            lines << QString(node.depth * 2, ' ') + describe(node);
        return lines;
    }

    std::vector<AccessibleNode> controls() const {
        std::vector<AccessibleNode> found;
        std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(found),
                     [](const AccessibleNode& node) { return isControl(node.role); });
        return found;
    }

    const AccessibleNode* find(QAccessible::Role role, const QString& name) const {
        for (const auto& node : nodes) {
            if (node.role == role && node.name == name)
                return &node;
        }
        return nullptr;
    }
};

inline void walkInterface(QAccessibleInterface* parent, int depth, AccessibilityWalk& walk) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || !child->isValid())
            continue;
        AccessibleNode node;
        node.item = qobject_cast<QQuickItem*>(child->object());
        node.role = child->role();
        node.name = child->text(QAccessible::Name);
        node.description = child->text(QAccessible::Description);
        node.state = child->state();
        node.rect = child->rect();
        node.depth = depth;
        // Qt Quick leaves a disabled item's state alone; what the learner meets is the item.
        node.state.disabled = node.state.disabled || (node.item && !node.item->isEnabled());
        walk.nodes.push_back(node);

        if (node.state.invisible)
            walk.faults << QStringLiteral("hidden item exposed: ") + describe(node);
        const bool mustBeNamed = isControl(node.role) || node.role == QAccessible::Heading ||
                                 node.role == QAccessible::Graphic;
        if (mustBeNamed && node.name.trimmed().isEmpty())
            walk.faults << QStringLiteral("unnamed: ") + describe(node);
        if (node.state.disabled && isControl(node.role) && node.description.isEmpty())
            walk.faults << QStringLiteral("disabled without a reason: ") + describe(node);
        // What is read must be words: no heading marks, dollar signs, LaTeX commands or widget
        // slots, and no list of parts whose last one says nothing.
        static const QRegularExpression markup(
            QStringLiteral("(^|\\s)#+\\S|\\$|\\\\[a-zA-Z]|\\[\\[|\\*\\*"));
        if (markup.match(node.name).hasMatch())
            walk.faults << QStringLiteral("markup in a spoken name: ") + describe(node);
        static const QRegularExpression emptyPart(QStringLiteral(",\\s*$"));
        if (emptyPart.match(node.name).hasMatch())
            walk.faults << QStringLiteral("a name ending in an empty part: ") + describe(node);
        walkInterface(child, depth + 1, walk);
    }
}

// The window's tree, with the faults a reader would meet: hidden items exposed, unnamed
// controls, headings and images, and the same thing exposed twice in one place (a card and its
// hidden twin).
inline AccessibilityWalk walkAccessibility(QQuickWindow* window) {
    // What the last changes queued (a covered page leaving the tree) is done before a reader
    // would ask.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    AccessibilityWalk walk;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) {
        walk.faults << QStringLiteral("the window has no accessibility interface");
        return walk;
    }
    walkInterface(root, 0, walk);
    // A picture a learner must read (a number frame to count) is in the tree beside its scene.
    QList<QQuickItem*> all;
    const std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            all << child;
            gather(child);
        }
    };
    gather(window->contentItem());
    for (QQuickItem* scene : all) {
        if (qstrcmp(scene->metaObject()->className(), "AnimView::AnimViewItem") != 0 ||
            !scene->isVisible() || !scene->parentItem())
            continue;
        const bool told = std::any_of(walk.nodes.begin(), walk.nodes.end(), [&](const auto& n) {
            return n.item && !n.name.isEmpty() && n.item != scene &&
                   (n.item->parentItem() == scene->parentItem() ||
                    n.item == scene->parentItem() || scene->parentItem()->isAncestorOf(n.item));
        });
        if (!told)
            walk.faults << QStringLiteral("a statement picture with nothing in the tree");
    }
    for (size_t i = 0; i < walk.nodes.size(); ++i) {
        for (size_t j = i + 1; j < walk.nodes.size(); ++j) {
            const auto& a = walk.nodes[i];
            const auto& b = walk.nodes[j];
            if (a.role == b.role && !a.name.isEmpty() && a.name == b.name &&
                a.rect.intersects(b.rect))
                walk.faults << QStringLiteral("exposed twice: ") + describe(a);
        }
    }
    return walk;
}

// Every item that takes keyboard focus with Tab, in Tab order, going once round the window.
inline QList<QQuickItem*> tabOrder(QQuickWindow* window, int limit = 400) {
    QList<QQuickItem*> order;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* item = window->activeFocusItem();
        if (!item || (!order.isEmpty() && item == order.constFirst()))
            break;
        if (!order.contains(item))
            order << item;
    }
    return order;
}

// Controls of the tree that are enabled yet Tab never reaches.
inline QStringList unreachableControls(const AccessibilityWalk& walk,
                                       const QList<QQuickItem*>& order) {
    QStringList faults;
    for (const auto& node : walk.controls()) {
        if (node.state.disabled || !node.item)
            continue;
        if (!order.contains(node.item))
            faults << QStringLiteral("not reachable with Tab: ") + describe(node);
    }
    return faults;
}

// Legibility: relative luminance and contrast as the usual accessibility guidance defines them.
inline double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QColor over(const QColor& top, double alpha, const QColor& below) {
    return QColor::fromRgbF(float(top.redF() * alpha + below.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + below.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + below.blueF() * (1 - alpha)));
}

inline double effectiveOpacity(QQuickItem* item) {
    double opacity = 1;
    for (QQuickItem* it = item; it; it = it->parentItem())
        opacity *= it->opacity();
    return opacity;
}

inline bool isRectangle(QQuickItem* item) {
    return item->inherits("QQuickRectangle");
}

// The colour drawn behind `item`'s centre: the rectangles painted before it that cover that
// point, from the window's background up, each blended in by its colour's alpha and opacity.
inline QColor backgroundBehind(QQuickItem* item, const QColor& windowColor) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    std::vector<QQuickItem*> layers; // nearest first
    for (QQuickItem* it = item; it->parentItem(); it = it->parentItem()) {
        QQuickItem* parent = it->parentItem();
        // Siblings painted before `it` (paint order follows z, then declaration).
        auto siblings = parent->childItems();
        std::stable_sort(siblings.begin(), siblings.end(),
                         [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        const auto at = std::find(siblings.begin(), siblings.end(), it);
        std::vector<QQuickItem*> below;
        for (auto s = siblings.begin(); s != at; ++s) {
            QQuickItem* sibling = *s;
            if (!sibling->isVisible() || !isRectangle(sibling))
                continue;
            const QRectF area(sibling->mapToScene(QPointF()), sibling->size());
            if (area.contains(centre))
                below.push_back(sibling);
        }
        layers.insert(layers.end(), below.rbegin(), below.rend());
        if (isRectangle(parent))
            layers.push_back(parent);
    }
    QColor colour = windowColor;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const QColor fill = (*it)->property("color").value<QColor>();
        colour = over(fill, fill.alphaF() * effectiveOpacity(*it), colour);
    }
    return colour;
}

// Every visible, enabled text in `root` that is clipped (content larger than its box without
// eliding or wrapping by design) or below `minimumContrast` against what lies behind it.
inline QStringList legibilityFaults(QQuickWindow* window, QQuickItem* root,
                                    double minimumContrast = 4.5) {
    QStringList faults;
    // Laid out as drawn: delegates made since the last frame are placed first.
    window->grabWindow();
    std::vector<QQuickItem*> items{root};
    for (size_t i = 0; i < items.size(); ++i) {
        for (QQuickItem* child : items[i]->childItems()) {
            if (child->isVisible() && child->opacity() > 0)
                items.push_back(child);
        }
    }
    for (QQuickItem* item : items) {
        if (qstrcmp(item->metaObject()->className(), "QQuickText") != 0 || !item->isEnabled())
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->width() <= 0)
            continue;
        // Icon-font glyphs are pictures, not text.
        if (std::all_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; }))
            continue;
        const QString where = QStringLiteral("\"%1\" (%2)").arg(text.left(40), item->objectName());
        const bool elides = item->property("elide").toInt() != 0;
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        const bool truncated = item->property("truncated").toBool();
        if (!elides && !truncated && contentWidth > item->width() + 1 && !wraps)
            faults << QStringLiteral("clipped across: ") + where;
        if (!elides && !truncated && contentHeight > item->height() + 1)
            faults << QStringLiteral("clipped below: ") + where;
        const QColor behind = backgroundBehind(item, window->color());
        const QColor fill = item->property("color").value<QColor>();
        const QColor shown = over(fill, fill.alphaF() * effectiveOpacity(item), behind);
        const double ratio = contrast(shown, behind);
        if (ratio < minimumContrast)
            faults << QStringLiteral("contrast %1 for %2: %3 on %4")
                          .arg(ratio, 0, 'f', 2)
                          .arg(where, shown.name(), behind.name());
    }
    return faults;
}

} // namespace VelquorTest
