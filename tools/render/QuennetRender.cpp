// quennet-render: the typesetter and the math field drawn offscreen, for people (and tests) to
// look at; the field also prints its answer LaTeX.
#include "tools/render/RenderArguments.h"
#include "ui-kit/MathField.h"
#include "ui-kit/MathRendering.h"
#include "ui-kit/QPainterContext.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <iostream>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)

namespace {

constexpr int exitOk = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

int fail(const QString& message) {
    std::cerr << "quennet-render: " << message.toStdString() << "\n";
    return exitFailure;
}

QColor qColor(const std::optional<Geometry::Color>& color) {
    return color ? UiKit::toQColor(*color) : QColor();
}

int renderLatex(const Render::LatexCommand& c) {
    UiKit::MathImageOptions options;
    options.font = c.font;
    options.size = c.size;
    options.style = c.style;
    options.color = qColor(c.color);
    options.background = qColor(c.background);
    QString error;
    const QString latex = QString::fromStdString(c.latex);
    const QImage image = UiKit::renderLatex(latex, options, &error);
    if (image.isNull())
        return fail(error.isEmpty() ? QStringLiteral("the picture could not be made") : error);
    if (!image.save(QString::fromStdString(c.out), "PNG"))
        return fail(QStringLiteral("cannot write ") + QString::fromStdString(c.out));
    // The error rendering is saved; the exit code tells scripts the LaTeX was not right.
    if (const auto typesetter = UiKit::mathTypesetter(c.font, c.size)) {
        const auto display = typesetter->typesetLatex(c.latex, c.style);
        if (!display->error.empty())
            return fail(QStringLiteral("the LaTeX does not build: ") +
                        QString::fromStdString(display->error));
    }
    return exitOk;
}

int renderField(const Render::FieldCommand& c) {
    QQuickView view;
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl(QStringLiteral("qrc:/UiKit/MathFieldPreview.qml")));
    if (view.status() != QQuickView::Ready) {
        QString errors;
        for (const QQmlError& e : view.errors())
            errors += e.toString() + QLatin1Char(' ');
        return fail(QStringLiteral("the field preview did not load: ") + errors);
    }
    QQuickItem* root = view.rootObject();
    root->setProperty("dark", c.dark);
    root->setProperty("fontType",
                      QString::fromStdString(std::string(MathKit::mathFontTypeName(c.font))));
    auto* field = qvariant_cast<UiKit::MathField*>(root->property("field"));
    if (!field)
        return fail(QStringLiteral("the field preview has no field"));
    field->setCaretBlinks(false);
    field->setAlwaysShowsCaret(true);
    view.show();
    for (const MathKit::EditAction& action : c.actions)
        field->applyAction(action);
    const QImage image = view.grabWindow();
    if (image.isNull())
        return fail(QStringLiteral("the window could not be grabbed"));
    if (!image.save(QString::fromStdString(c.out), "PNG"))
        return fail(QStringLiteral("cannot write ") + QString::fromStdString(c.out));
    // The answer text, for scripts that check what typing gives.
    std::cout << field->latex().toStdString() << "\n";
    return exitOk;
}

} // namespace

int main(int argc, char** argv) {
    Render::Command command;
    try {
        command = Render::parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Render::ArgumentError& e) {
        std::cerr << "quennet-render: " << e.what() << "\n";
        return exitUsage;
    }
    if (std::holds_alternative<Render::HelpCommand>(command)) {
        std::cout << Render::usage;
        return exitOk;
    }
    // Headless unless told otherwise; pictures at twice the point size.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    // Qt reads no options from the learner's text.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (const auto* latex = std::get_if<Render::LatexCommand>(&command))
        return renderLatex(*latex);
    return renderField(std::get<Render::FieldCommand>(command));
}
