#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TessaryKit {

// The icon font for QML, as the singleton `Ionicons`: its family and the character of a glyph
// named in lower camel case ("university"). Reading `fontFamily` registers the font.
class IoniconsFont : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ionicons)
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    explicit IoniconsFont(QObject* parent = nullptr);

    QString fontFamily() const;

    // The glyph's one-character text; empty for "", "none" and unknown names (each unknown name
    // is reported on the console once per process).
    Q_INVOKABLE QString character(const QString& name) const;
};

} // namespace TessaryKit
