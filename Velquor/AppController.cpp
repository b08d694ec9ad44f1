#include "Velquor/AppController.h"

#include <QQmlEngine>

namespace Velquor {

AppController::AppController(std::shared_ptr<AppContext> context, Route initialRoute,
                             QObject* parent)
    : QObject(parent), context_(std::move(context)), initialRoute_(std::move(initialRoute)),
      subjects_(new SubjectsModel(context_, this)) {}

VariationsModel* AppController::variationsModel(const QString& subject, const QString& chapter) {
    auto* model = new VariationsModel(context_, subject.toStdString(), chapter.toStdString());
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

void addModuleImportPath(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace Velquor
