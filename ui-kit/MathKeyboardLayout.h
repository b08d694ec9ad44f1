#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace UiKit {

// The math keyboard's rows for QML: each key a map with identifier, label, latexLabel (a
// formula to typeset on the key, or empty), accessibilityLabel, role ("character",
// "operation", "formula", "editing" or "done") and width (in columns).
class MathKeyboardLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)

public:
    explicit MathKeyboardLayout(QObject* parent = nullptr) : QObject(parent) {}

    static QVariantList rows();
    static int columns();
};

} // namespace UiKit
