#include "Velquor/AppController.h"

#include <QQmlEngine>

namespace Velquor {

AppController::AppController(std::shared_ptr<AppContext> context, Route initialRoute,
                             QObject* parent)
    : QObject(parent), context_(std::move(context)), initialRoute_(std::move(initialRoute)),
      subjects_(new SubjectsModel(context_, this)) {
    // The subjects model has read the levels, so the store has been opened by now.
    if (context_->damagedStoreKeptAs()) {
        storeNotice_ = tr("Your trophies could not be read, so Quennet has started a fresh "
                          "record. The old file was kept in case it can be rescued.");
    }
}

void AppController::dismissStoreNotice() {
    if (storeNotice_.isEmpty())
        return;
    storeNotice_.clear();
    emit storeNoticeChanged();
}

VariationsModel* AppController::variationsModel(const QString& subject, const QString& chapter) {
    auto* model = new VariationsModel(context_, subject.toStdString(), chapter.toStdString());
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

void addModuleImportPath(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace Velquor
