// The manipulative widgets on screen. One frame of each widget scene: the engine's step and the
// QPainter drawing into an image at two device pixels per point, at the practice screen's
// statement width (goal: at most 2 ms). A drag on the number line: one pan step through the
// gesture handler to the redrawn frame (goal: within one frame, 33 ms). With
// --idle-cpu SECONDS [choco|pizza|line], instead, the process CPU time of a 30 fps view with that
// manipulative on screen (pizza unless named), idle-animating offscreen for that long (goal:
// under 10 % of one core). Times are wall clock; the CPU column counts every thread of the
// process, since the drawing runs on a pool thread as the view's does.
#include "Anim/AnimGestureHandler.h"
#include "Anim/Render.h"
#include "AnimView/AnimViewItem.h"
#include "AnimView/EngineBackends.h"
#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/NumberFrameViewModel.h"
#include "ui-kit/PoolPaint.h"
#include "ui-kit/QPainterContext.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

using Rerodi::Fraction;
using namespace MathWidgetViews;

constexpr double phoneWidth = 358;

// A world at its view's size, drawn each frame as the view draws it.
struct Scene {
    std::shared_ptr<Anim::AnimWorld> world;
    QSizeF size;
    QImage image;
    Anim::AnimRender render;

    Scene(std::shared_ptr<Anim::AnimWorld> w, double heightRatio, double width = phoneWidth)
        : world(std::move(w)), size(width, width * heightRatio),
          image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied) {
        image.setDevicePixelRatio(2);
        world->setSize({size.width(), size.height()});
        world->update(1.0 / 30);
    }

    void frame() {
        world->update(1.0 / 30);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // As the view paints: on a pool thread, where fills are not fanned out.
        UiKit::paintInPool([&] {
            UiKit::QPainterContext context(painter, Geometry::Appearance::light,
                                           AnimView::sceneImage);
            render.render(*world, context);
        });
    }
};

std::shared_ptr<FractionWidgetViewModel> fractionModel(const std::string& kind) {
    if (kind == "choco")
        return std::make_shared<FractionChocoViewModel>(
            "c", ZudoVire::FractionChocoWidgetOptions{{0, 3, 5}, Fraction{0, 2, 5}, true, true, 12, 7});
    if (kind == "pizza")
        return std::make_shared<FractionPizzaViewModel>(
            "p", ZudoVire::FractionPizzaWidgetOptions{{1, 1, 4}, Fraction{0, 3, 4}, true, false, 12});
    return std::make_shared<FractionNumLineViewModel>(
        "n", ZudoVire::FractionNumLineWidgetOptions{{0, 1, 4}, Fraction{0, 3, 4},
                                                    ZudoVire::ClosedRange(0, 2), std::nullopt,
                                                    true, std::nullopt, true, 8, false});
}

void fractionFrame(benchmark::State& state, const std::string& kind) {
    const auto model = fractionModel(kind);
    Scene scene(model->world(), model->sceneHeightRatio());
    for (auto _ : state) {
        scene.frame();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void numberFrameFrame(benchmark::State& state) {
    ZudoVire::NumberFrameWidgetOptions options(true, 2, 5, ZudoVire::GridItem::none());
    for (std::size_t c = 0; c < 5; ++c)
        options.grid[1][c] = ZudoVire::GridItem::orange();
    options.grid[0][0] = ZudoVire::GridItem::blue();
    options.grid[0][1] = ZudoVire::GridItem::fadedOrange(0.4);
    NumberFrameViewModel model("f", options);
    const double width = NumberFrameViewModel::referenceWidth;
    model.setViewWidth(width);
    Scene scene(model.world(), 1 / model.aspectRatio(), width);
    for (auto _ : state) {
        scene.frame();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

// One pan step of the point, to the frame that shows it at its snapped place.
void numberLineDrag(benchmark::State& state) {
    const auto model = fractionModel("line");
    Scene scene(model->world(), model->sceneHeightRatio());
    Anim::AnimGestureHandler handler(model->world(), {false, false, false, false, false});
    // The point of 1/4 on 0...2: one eighth of the line's 180 units from its start at -93.
    const double unitsPerPoint = 200 / phoneWidth;
    const QPointF start((-93 + 180.0 / 8 + 100) / unitsPerPoint, scene.size.height() / 2);
    handler.handlePan(Anim::AnimGestureState::began, {0, 0}, {start.x(), start.y()});
    double dx = 0;
    for (auto _ : state) {
        // Back and forth across a few divisions, so the fraction keeps changing.
        dx = dx > 120 ? 0 : dx + 7;
        handler.handlePan(Anim::AnimGestureState::changed, {dx, 0}, {start.x() + dx, start.y()});
        scene.frame();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
    handler.handlePan(Anim::AnimGestureState::ended, {dx, 0}, {start.x() + dx, start.y()});
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The app's own view, on its own frame clock, in a shown window: everything a learner's idle
// screen costs, from the timer to the software scene graph.
int idleCpu(double seconds, const std::string& kind) {
    QQuickWindow window;
    window.resize(390, 400);
    auto model = fractionModel(kind);
    auto* view = new AnimView::AnimViewItem(window.contentItem());
    view->setWorld(model->world());
    view->setSize({phoneWidth, phoneWidth * model->sceneHeightRatio()});
    window.show();
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = processCpuSeconds();
    QTimer::singleShot(int(seconds * 1000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const double cpu = processCpuSeconds() - cpuStart;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    std::printf("idle 30 fps view with one %s widget: %.3f s CPU over %.2f s, %.1f %% of one "
                "core (goal under 10 %%)\n",
                kind.c_str(), cpu, elapsed, 100 * cpu / elapsed);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    AnimView::installEngineBackends();
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--idle-cpu") == 0)
        return idleCpu(std::stod(argv[2]), argc == 4 ? argv[3] : "pizza");
    for (const char* kind : {"choco", "pizza", "line"})
        benchmark::RegisterBenchmark((std::string("WidgetFrame/") + kind).c_str(), fractionFrame,
                                     std::string(kind))
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    benchmark::RegisterBenchmark("WidgetFrame/numberFrame", numberFrameFrame)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("NumberLineDragToFrame", numberLineDrag)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
