#pragma once

#include "ZudoVireView/rules/ZudoVireViewEvent.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ZudoVireView {

// The channel through which a host drives a statement view: every view given the channel
// receives what is sent into it.
class StatementEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    void send(ZudoVireViewEvent event) { emit sent(static_cast<int>(event)); }
    Q_INVOKABLE void resetToShow() { send(ZudoVireViewEvent::resetToShow); }
    Q_INVOKABLE void check() { send(ZudoVireViewEvent::check); }
    Q_INVOKABLE void reveal() { send(ZudoVireViewEvent::reveal); }

signals:
    // A ZudoVireViewEvent, as an integer for QML.
    void sent(int event);
};

} // namespace ZudoVireView
