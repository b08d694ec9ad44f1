/*
 * Turns the core's math keyboard tables into plain QML values. rows() walks
 * MathKit::mathKeyboardLayout() row by row and looks up each slot's key by id with
 * MathKit::mathKey. It packs the key's strings, its role name and the slot's width into a
 * QVariantMap. columns() passes the core's column count through. Both are static and read only the
 * core tables, so the singleton holds no state of its own.
 */
#include "ui-kit/MathKeyboardLayout.h"
#include "Platform/QtText.h"

#include "MathKit/MathKeyboard.h"

#include <QVariantMap>

namespace UiKit {

namespace {

QString text(std::string_view s) {
    return Platform::toQString(s);
}

QString roleName(MathKit::MathKeyRole role) {
    switch (role) {
    case MathKit::MathKeyRole::character:
        return QStringLiteral("character");
    case MathKit::MathKeyRole::operation:
        return QStringLiteral("operation");
    case MathKit::MathKeyRole::formula:
        return QStringLiteral("formula");
    case MathKit::MathKeyRole::editing:
        return QStringLiteral("editing");
    case MathKit::MathKeyRole::done:
        return QStringLiteral("done");
    }
    // Reached only for a role value outside the five cases; QML then sees an empty role string.
    return {};
}

} // namespace

QVariantList MathKeyboardLayout::rows() {
    QVariantList rows;
    for (const auto& row : MathKit::mathKeyboardLayout()) {
        QVariantList keys;
        for (const MathKit::MathKeyboardSlot& slot : row) {
            const MathKit::MathKey& key = MathKit::mathKey(slot.id);
            keys.append(QVariantMap{
                {QStringLiteral("identifier"), text(key.identifier)},
                {QStringLiteral("label"), text(key.label)},
                {QStringLiteral("latexLabel"), text(key.latexLabel)},
                {QStringLiteral("accessibilityLabel"), text(key.accessibilityLabel)},
                {QStringLiteral("role"), roleName(key.role)},
                {QStringLiteral("width"), slot.width},
            });
        }
        // Wrapping in QVariant keeps each row as one element, where appending the list itself
        // would splice its keys into rows.
        rows.append(QVariant(keys));
    }
    return rows;
}

int MathKeyboardLayout::columns() {
    return MathKit::mathKeyboardColumns;
}

} // namespace UiKit
