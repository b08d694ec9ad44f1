// quennet-render: the typesetter, the math field and whole statements drawn offscreen, for
// people (and tests) to look at; the field also prints its answer LaTeX.
#include "tools/render/RenderArguments.h"
#include "tools/render/WidgetsJson.h"
#include "AnimView/AnimViewItem.h"
#include "AnimView/EngineBackends.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"
#include "Velquor/catalog/Catalog.h"
#include "Worksheet/WorksheetPdf.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVireView/StatementView.h"
#include "ZudoVireView/WidgetProvider.h"
#include "ui-kit/Theme.h"
#include "ui-kit/MathField.h"
#include "ui-kit/MathRendering.h"
#include "ui-kit/QPainterContext.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <QDir>
#include <QQuickWindow>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

// Turns a parsed command into offscreen pictures: LaTeX typeset to a PNG, a math field driven by
// key actions and screenshotted, generated problem statements or free ZudoVire text laid out as
// the practice screen shows them, and worksheets written to PDF. main parses the arguments, checks
// any catalog keys, worksheet code or widget file before Qt starts, then creates the
// QGuiApplication and hands the command to exactly one render function. StatementPainter owns one
// QML engine and window, and renderStatements reuses them for every statement of a run. Exit code
// 2 means bad arguments or content, 1 means drawing, checking or writing went wrong, 0 means
// success.
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)
Q_IMPORT_QML_PLUGIN(AnimViewPlugin)
Q_IMPORT_QML_PLUGIN(MathWidgetViewsPlugin)

namespace {

// Exit codes shared by every path; 2 is returned only from main, for problems found before any
// rendering starts.
constexpr int exitOk = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Writes one prefixed line to stderr and returns exitFailure, so a caller can end with return
// fail(...) in one step.
int fail(const QString& message) {
    std::cerr << "quennet-render: " << message.toStdString() << "\n";
    return exitFailure;
}

// An absent option becomes a default-constructed, invalid QColor rather than any particular
// colour.
QColor qColor(const std::optional<Geometry::Color>& color) {
    return color ? UiKit::toQColor(*color) : QColor();
}

// Typesets the LaTeX into a PNG, then typesets it a second time through mathTypesetter only to
// read its error text. The picture is written before that check, so a script gets the image and
// still sees exit code 1 for bad LaTeX.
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
    // A null image means nothing could be drawn at all; the library's own error text is used when
    // it gave one.
    if (image.isNull())
        return fail(error.isEmpty() ? QStringLiteral("the picture could not be made") : error);
    if (!image.save(QString::fromStdString(c.out), "PNG"))
        return fail(QStringLiteral("cannot write ") + QString::fromStdString(c.out));
    // The error rendering is saved; the exit code tells scripts the LaTeX was not right.
    if (const auto typesetter = UiKit::mathTypesetter(c.font, c.size)) {
        const auto display = typesetter->typesetLatex(c.latex, c.style);
        // A non-empty error is what separates a saved error rendering from a good one. If no
        // typesetter exists for this font and size, the check is skipped and the exit code is 0.
        if (!display->error.empty())
            return fail(QStringLiteral("the LaTeX does not build: ") +
                        QString::fromStdString(display->error));
    }
    return exitOk;
}

// Loads the QML field preview, applies the parsed edit actions to its MathField in order, grabs
// the window into a PNG and prints the field's LaTeX to stdout. The actions are applied after
// show() and before the grab, so the screenshot shows their result.
int renderField(const Render::FieldCommand& c) {
    QQuickView view;
    // The window takes its size from the root QML item, so the picture's dimensions come from the
    // preview file, not from this code.
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl(QStringLiteral("qrc:/UiKit/MathFieldPreview.qml")));
    // Anything other than Ready means the component did not load; all of its errors are joined
    // with spaces into one message.
    if (view.status() != QQuickView::Ready) {
        QString errors;
        for (const QQmlError& e : view.errors())
            errors += e.toString() + QLatin1Char(' ');
        return fail(QStringLiteral("the field preview did not load: ") + errors);
    }
    QQuickItem* root = view.rootObject();
    // fontType takes the font's name as a string, not the enum value.
    root->setProperty("dark", c.dark);
    root->setProperty("fontType",
                      QString::fromStdString(std::string(MathKit::mathFontTypeName(c.font))));
    // qvariant_cast yields null when the property is absent or holds something other than a
    // MathField.
    auto* field = qvariant_cast<UiKit::MathField*>(root->property("field"));
    if (!field)
        return fail(QStringLiteral("the field preview has no field"));
    // A blinking caret would make the screenshot depend on timing; together these keep the caret
    // drawn steadily.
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

// The practice screen's margin around a statement.
constexpr double statementMargin = 16;

// Draws a statement as the practice screen shows it: on the system background, at the width,
// with its widgets; one line per picture, naming every problem in it. False when it has any.
class StatementPainter {
public:
    // Sets the process-wide theme, builds a window with the StatementView inset by statementMargin
    // on both sides and, when asked, a keyboard host from QML. Because the theme is a singleton,
    // the dark setting applies to everything drawn afterwards. A keyboard that fails to load ends
    // the process through qFatal instead of returning an error. The starting height of 200 is
    // replaced in paint.
    StatementPainter(double width, bool dark, bool keyboard = false) : width_(width) {
        UiKit::Theme::instance()->setDark(dark);
        // Lets components created by this engine find QML modules bundled under qrc:/.
        engine_.addImportPath(QStringLiteral("qrc:/"));
        window_.setColor(UiKit::Theme::instance()->systemBackground());
        view_ = new ZudoVireView::StatementView(window_.contentItem());
        view_->setEngine(&engine_);
        view_->setProvider(MathWidgetViews::statementProvider());
        view_->setPosition({statementMargin, statementMargin});
        view_->setWidth(width);
        // The window is the statement width plus a margin on each side, e.g. 358 + 2 × 16 = 390
        // points.
        window_.resize(int(width + 2 * statementMargin), 200);
        if (keyboard) {
            // The window's one keyboard, docked under the statement as on a phone.
            QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/UiKit/MathKeyboardHost.qml")));
            host_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
                {{QStringLiteral("dark"), dark}, {QStringLiteral("screenHeight"), 844}}));
            if (!host_)
                qFatal("MathKeyboardHost: %s", qPrintable(component.errorString()));
            // Both calls are needed: setParent gives the QObject an owner, and setParentItem puts
            // it into the visual tree so it is drawn.
            host_->setParent(window_.contentItem());
            host_->setParentItem(window_.contentItem());
        }
        window_.show();
        window_.requestActivate();
    }

    // Lays out one statement, sizes the window to fit it and the keyboard under it, steps each
    // animated scene one frame, grabs and saves the window, and prints exactly one line to stdout:
    // the path, then ok, a write failure, or the view's issues joined with semicolons. Returns
    // true only when the picture was saved and the view reported no issues.
    bool paint(const ZudoVire::ZudoVire& document, double fontSize, const QString& out) {
        view_->setFontSize(fontSize);
        view_->setDocument(ZudoVireView::StatementDocument(document));
        // Widgets settle over a few turns of the event loop (one-turn decisions, bindings).
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            // Laying out after each event pass applies what that pass changed, so the height read
            // below reflects the settled widgets.
            view_->layoutNow();
        }
        // Rounded up so a fractional height never crops the bottom row, e.g. an implicit height of
        // 101.3 gives ceil(101.3 + 32) = 134.
        const double statementHeight = std::ceil(view_->implicitHeight() + 2 * statementMargin);
        double keyboardHeight = 0;
        if (host_) {
            // Invoked by name on the QML host, so the method's signature lives in the QML file;
            // the keyboard then sits right under the statement, across the full window width.
            QMetaObject::invokeMethod(host_, "focusFirstField",
                                      Q_ARG(QVariant, QVariant::fromValue<QQuickItem*>(view_)));
            host_->setY(statementHeight);
            host_->setWidth(width_ + 2 * statementMargin);
            keyboardHeight = host_->height();
        }
        window_.resize(int(width_ + 2 * statementMargin), int(statementHeight + keyboardHeight));
        // The resize needs another event pass and layout before scenes are sized from their items.
        QCoreApplication::processEvents();
        view_->layoutNow();
        // Scenes place some shapes (number-line labels) as they advance, and no frame time
        // passes here: each is advanced by one frame at its size before the picture.
        for (auto* scene : view_->findChildren<AnimView::AnimViewItem*>()) {
            // A scene with no world is still asked to update, so it repaints at its new size.
            if (const auto& world = scene->world()) {
                world->setSize({scene->width(), scene->height()});
                world->update(1.0 / 30);
            }
            scene->update();
        }
        // Issues are read after the grab, so they describe the same layout that was pictured.
        const QImage image = window_.grabWindow();
        const QStringList issues = view_->issues();
        std::cout << out.toStdString();
        // A failed save takes precedence: that line names only the write failure, not the issues.
        if (image.isNull() || !image.save(out, "PNG")) {
            std::cout << ": cannot write the picture\n";
            return false;
        }
        if (issues.isEmpty()) {
            std::cout << ": ok\n";
            return true;
        }
        std::cout << ": " << issues.join(QStringLiteral("; ")).toStdString() << "\n";
        return false;
    }

private:
    // Statement width without margins, reused for the window and keyboard widths on every paint.
    double width_;
    // Declared before window_, so the engine is destroyed after the window and its items.
    QQmlEngine engine_;
    QQuickWindow window_;
    ZudoVireView::StatementView* view_;
    // Null unless a keyboard was requested; paint checks it before positioning the keyboard.
    QQuickItem* host_ = nullptr;
};

// The problem variation a statement command names; none, with its line said, for anything else.
const Common::ProblemVariation* problemVariationOf(const Render::StatementCommand& c) {
    // Each failing step prints its own line to stderr; main turns a null result into exit code 2.
    const Common::AnyVariation* variation = Velquor::sharedCatalog()->variation(c.key);
    if (!variation) {
        std::cerr << "quennet-render: no variation has the key '" << c.key << "'\n";
        return nullptr;
    }
    // get_if gives null for the other alternative of AnyVariation, which the message calls a video
    // lesson.
    const auto* problems = std::get_if<Common::ProblemVariation>(variation);
    if (!problems)
        std::cerr << "quennet-render: '" << c.key << "' is a video lesson, not a problem variation\n";
    return problems;
}

// Generates c.count problems and paints each one into the output folder, numbering from 1. With a
// seed, one GeneratorRandomScope covers the whole loop, so the same seed gives the same series of
// problems. Every picture is attempted even after a failure, and the exit code is 1 if any picture
// was not clean.
int renderStatements(const Render::StatementCommand& c, const Common::ProblemVariation* problems) {
    if (!QDir().mkpath(QString::fromStdString(c.outDirectory)))
        return fail(QStringLiteral("cannot make the folder ") + QString::fromStdString(c.outDirectory));
    // Held in an optional so the scope exists only when seeded and lasts until the function
    // returns.
    std::optional<MathGenerator::GeneratorRandomScope> seeded;
    if (c.seed)
        seeded.emplace(std::make_shared<const Numerics::Random>(
            std::make_shared<Numerics::SeededWordSource>(*c.seed)));
    StatementPainter painter(c.width, c.dark, c.keyboard);
    bool clean = true;
    for (std::int64_t i = 1; i <= c.count; ++i) {
        const auto problem = problems->generator()->generate();
        // For example, key "k" and i = 3 give DIR/k-3.png.
        const QString out = QDir(QString::fromStdString(c.outDirectory))
                                .filePath(QStringLiteral("%1-%2.png")
                                              .arg(QString::fromStdString(c.key))
                                              .arg(i));
        // paint comes first in the expression, so an earlier failure never short-circuits later
        // pictures.
        clean = painter.paint(problem->statement(), problem->fontSize(), out) && clean;
    }
    return clean ? exitOk : exitFailure;
}

// The widget options of a zudovire command's --widgets file; none, with its line said, when the
// file cannot be read or is not the JSON quennet-cli prints.
std::optional<std::vector<ZudoVire::WidgetOptions>> widgetsOf(const Render::ZudoVireCommand& c) {
    // No --widgets option means an empty list, which is not an error.
    std::vector<ZudoVire::WidgetOptions> widgets;
    if (!c.widgetsFile)
        return widgets;
    std::ifstream file(*c.widgetsFile, std::ios::binary);
    if (!file) {
        std::cerr << "quennet-render: cannot read " << *c.widgetsFile << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    // The whole file is read in binary into one string, since readWidgetsJson takes text.
    text << file.rdbuf();
    try {
        // A parse error becomes a line naming the file, and nullopt, which main maps to exit code
        // 2.
        return Render::readWidgetsJson(text.str());
    } catch (const Render::WidgetsJsonError& e) {
        std::cerr << "quennet-render: " << *c.widgetsFile << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

// Builds the document from the text and widget options and paints it at font size 20. A
// construction error is printed to stdout in the same "path: problem" form the painter uses, with
// exit code 1.
int renderZudoVire(const Render::ZudoVireCommand& c,
                   const std::vector<ZudoVire::WidgetOptions>& widgets) {
    std::optional<ZudoVire::ZudoVire> document;
    try {
        document.emplace(c.text, widgets);
    } catch (const std::exception& e) {
        std::cout << c.out << ": " << e.what() << "\n";
        return exitFailure;
    }
    StatementPainter painter(c.width, c.dark, c.keyboard);
    return painter.paint(*document, 20, QString::fromStdString(c.out)) ? exitOk : exitFailure;
}

// The sheet a worksheet command names: its code's, or its keys' with the options filled in.
// None, with its line said, when a key or the code names no sheet.
std::optional<Worksheet::SheetRequest> worksheetSpecOf(const Render::WorksheetCommand& c) {
    const auto& catalog = *Velquor::sharedCatalog();
    // A code alone defines the sheet; the argument parser already refuses keys and other options
    // next to --code.
    if (c.code) {
        try {
            return Worksheet::decodeWorksheetCode(*c.code, Worksheet::problemKeys(catalog));
        } catch (const Worksheet::WorksheetCodeError& e) {
            std::cerr << "quennet-render: " << e.what() << "\n";
            return std::nullopt;
        }
    }
    // Every key is checked before a request is built, so the first bad key stops with its own
    // message.
    for (const std::string& key : c.keys) {
        const Common::AnyVariation* variation = catalog.variation(key);
        if (!variation) {
            std::cerr << "quennet-render: no variation has the key '" << key << "'\n";
            return std::nullopt;
        }
        if (!std::holds_alternative<Common::ProblemVariation>(*variation)) {
            std::cerr << "quennet-render: '" << key << "' is a video lesson, not a problem variation\n";
            return std::nullopt;
        }
    }
    Worksheet::SheetRequest request;
    request.keys = c.keys;
    request.count = int(c.count);
    // Unset options get defaults here: 2 columns, the answer key on, explanations off.
    request.columns = c.columns.value_or(2);
    // c.letter has three states: unset picks defaultPaper(), true picks letter, false picks a4.
    request.paper = c.letter ? (*c.letter ? Worksheet::Paper::letter : Worksheet::Paper::a4)
                          : Worksheet::defaultPaper();
    request.answerKey = c.answerKey.value_or(true);
    request.explanations = c.explanations.value_or(false);
    // A fresh sheet gets a short seed, so its code stays short.
    request.seed = c.seed ? *c.seed : std::random_device()();
    return request;
}

// Generates the problems, writes the PDF and prints one summary line, e.g. "out.pdf: code C, 3
// pages and 1 key page: ok". Generation and write errors exit with 1 through fail; a written PDF
// with issues also exits with 1 after naming them.
int renderWorksheet(const Render::WorksheetCommand& c, const Worksheet::SheetRequest& request) {
    const auto& catalog = *Velquor::sharedCatalog();
    std::vector<Worksheet::SheetProblem> problems;
    try {
        problems = Worksheet::generateProblems(request, catalog);
    } catch (const Worksheet::WorksheetError& e) {
        return fail(QString::fromStdString(e.what()));
    }
    const auto result = Worksheet::writeWorksheetPdf(
        request, problems, Worksheet::sheetTitle(request, catalog), QString::fromStdString(c.out));
    if (!result.error.isEmpty())
        return fail(result.error);
    std::cout << c.out << ": code " << result.code.toStdString() << ", " << result.sheetPages
              << (result.sheetPages == 1 ? " page" : " pages");
    if (result.keyPages > 0)
        std::cout << " and " << result.keyPages << (result.keyPages == 1 ? " key page" : " key pages");
    if (result.issues.isEmpty()) {
        std::cout << ": ok\n";
        return exitOk;
    }
    std::cout << ": " << result.issues.join(QStringLiteral("; ")).toStdString() << "\n";
    return exitFailure;
}

} // namespace

// Parses, answers help, sets Qt's environment defaults, checks the named content, then starts Qt
// and dispatches.
int main(int argc, char** argv) {
    Render::Command command;
    try {
        // argv[0] is dropped, so args[0] is the subcommand.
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
    // Content the arguments name is checked before Qt starts, so a bad one gives just its line.
    const Common::ProblemVariation* problems = nullptr;
    // Each check runs only for its own command, and its result is kept for the render call below.
    if (const auto* statement = std::get_if<Render::StatementCommand>(&command)) {
        problems = problemVariationOf(*statement);
        if (!problems)
            return exitUsage;
    }
    std::optional<Worksheet::SheetRequest> sheet;
    if (const auto* worksheet = std::get_if<Render::WorksheetCommand>(&command)) {
        sheet = worksheetSpecOf(*worksheet);
        if (!sheet)
            return exitUsage;
    }
    std::vector<ZudoVire::WidgetOptions> widgets;
    if (const auto* zudovire = std::get_if<Render::ZudoVireCommand>(&command)) {
        auto read = widgetsOf(*zudovire);
        if (!read)
            return exitUsage;
        widgets = std::move(*read);
    }
    // Qt reads no options from the learner's text.
    int qtArgc = 1;
    // qtArgc must outlive app, because QGuiApplication keeps a reference to the count it is given.
    QGuiApplication app(qtArgc, argv);
    // Installed once, after the application exists and before any command renders.
    AnimView::installEngineBackends();
    if (const auto* latex = std::get_if<Render::LatexCommand>(&command))
        return renderLatex(*latex);
    if (const auto* statement = std::get_if<Render::StatementCommand>(&command))
        return renderStatements(*statement, problems);
    if (const auto* zudovire = std::get_if<Render::ZudoVireCommand>(&command))
        return renderZudoVire(*zudovire, widgets);
    if (const auto* worksheet = std::get_if<Render::WorksheetCommand>(&command))
        return renderWorksheet(*worksheet, *sheet);
    // Every other alternative has returned above; std::get would throw bad_variant_access if the
    // variant held anything else.
    return renderField(std::get<Render::FieldCommand>(command));
}
