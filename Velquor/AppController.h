#pragma once

#include "Velquor/AppContext.h"
#include "Velquor/SubjectsModel.h"
#include "Velquor/VariationsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

namespace Velquor {

// What the QML screens reach: the subjects model, a variations model per pushed screen, the
// screen to open on, and whether the practice and lesson screens exist yet.
class AppController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    Q_PROPERTY(Velquor::SubjectsModel* subjects READ subjects CONSTANT)
    Q_PROPERTY(QString initialSubject READ initialSubject CONSTANT)
    Q_PROPERTY(QString initialChapter READ initialChapter CONSTANT)
    // The practice and video lesson screens arrive later; until then their buttons are off.
    Q_PROPERTY(bool practiceAvailable READ practiceAvailable CONSTANT)
    Q_PROPERTY(bool lessonsAvailable READ lessonsAvailable CONSTANT)
    // Said once, when a damaged store was put aside and a fresh one started; empty otherwise.
    Q_PROPERTY(QString storeNotice READ storeNotice NOTIFY storeNoticeChanged)

public:
    AppController(std::shared_ptr<AppContext> context, Route initialRoute = {},
                  QObject* parent = nullptr);

    SubjectsModel* subjects() const { return subjects_; }
    QString initialSubject() const { return QString::fromStdString(initialRoute_.subject); }
    QString initialChapter() const { return QString::fromStdString(initialRoute_.chapter); }
    static bool practiceAvailable() { return false; }
    static bool lessonsAvailable() { return false; }

    // A model for one variations screen, owned by the caller (the screen's JavaScript side).
    Q_INVOKABLE Velquor::VariationsModel* variationsModel(const QString& subject,
                                                          const QString& chapter);

    QString storeNotice() const { return storeNotice_; }
    Q_INVOKABLE void dismissStoreNotice();

    const std::shared_ptr<AppContext>& context() const { return context_; }

signals:
    void storeNoticeChanged();

private:
    std::shared_ptr<AppContext> context_;
    Route initialRoute_;
    SubjectsModel* subjects_;
    QString storeNotice_;
};

// Our QML modules keep their qmldir files at qrc:/<Module>/, which Qt 6.4 does not search by
// itself.
void addModuleImportPath(QQmlEngine& engine);

} // namespace Velquor
