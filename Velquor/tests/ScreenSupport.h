#pragma once

// The app's window over a context, opened on a route, with the items it draws found by object
// name; the desktop's side (links, mail, clipboard) recorded instead of acted on.

#include "TestSupport.h"
#include "ProblemView/ProblemViewController.h"
#include "ProblemView/rules/Scheduler.h"
#include "Velquor/AppController.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace VelquorTest {

using namespace Velquor;

// What the screens asked the desktop to do.
struct DesktopRecord {
    std::vector<QUrl> opened;
    std::vector<QString> copied;
    std::vector<QUrl> mails;
    bool canSendMail = true;
    // Addresses the desktop refuses to open (a missing app for a deep link).
    std::vector<QUrl> refused;
};

struct RecordingMail final : Platform::MailComposer {
    std::shared_ptr<DesktopRecord> record;
    explicit RecordingMail(std::shared_ptr<DesktopRecord> r) : record(std::move(r)) {}
    bool canSendMail() const override { return record->canSendMail; }
    bool compose(const QUrl& url) override {
        record->mails.push_back(url);
        return true;
    }
};

// A platform that records; no sign-in offer unless the test asks for one.
inline AppPlatform recordingPlatform(const std::shared_ptr<DesktopRecord>& record,
                                     const std::shared_ptr<Common::KeyValueStore>& settings) {
    AppPlatform platform;
    auto open = [record](const QUrl& url) {
        if (std::find(record->refused.begin(), record->refused.end(), url) !=
            record->refused.end())
            return false;
        record->opened.push_back(url);
        return true;
    };
    platform.links = std::make_shared<Platform::LinkOpener>(settings, open);
    platform.mail = std::make_shared<RecordingMail>(record);
    platform.copyToClipboard = [record](const QString& text) { record->copied.push_back(text); };
    platform.openUrl = open;
    platform.offerSignIn = false;
    return platform;
}

// Platform members the test left empty still must not reach the real desktop.
inline AppPlatform withDefaults(AppPlatform platform) {
    if (!platform.links) {
        auto record = std::make_shared<DesktopRecord>();
        auto recorded = recordingPlatform(record, nullptr);
        recorded.prompts = platform.prompts;
        return recorded;
    }
    return platform;
}

// Every item drawn inside `root`, following the visual tree (delegates are not QObject children
// of their views).
inline void collect(QQuickItem* root, QList<QQuickItem*>& out) {
    for (QQuickItem* item : root->childItems()) {
        out << item;
        collect(item, out);
    }
}

// The app's window over a context, opened on a route.
struct Screen {
    AppController controller;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    Screen(std::shared_ptr<AppContext> context, Route route, int width = 390, int height = 844,
           AppPlatform platform = {})
        : controller(std::move(context), std::move(route), withDefaults(std::move(platform))) {
        addModuleImportPath(engine);
        engine.setInitialProperties(
            {{"app", QVariant::fromValue(&controller)}, {"width", width}, {"height", height}});
        engine.load(QUrl(QStringLiteral("qrc:/Velquor/Main.qml")));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    }

    bool shown() { return window && QTest::qWaitForWindowExposed(window); }

    QQuickItem* contentItem() const { return window->contentItem(); }

    // Visible items whose object name starts with `prefix`, top to bottom.
    QList<QQuickItem*> items(const QString& prefix) const {
        QList<QQuickItem*> all;
        collect(contentItem(), all);
        QList<QQuickItem*> found;
        for (auto* item : all) {
            if (item->objectName().startsWith(prefix) && item->isVisible())
                found << item;
        }
        std::sort(found.begin(), found.end(), [this](QQuickItem* a, QQuickItem* b) {
            const QPointF pa = a->mapToItem(contentItem(), QPointF());
            const QPointF pb = b->mapToItem(contentItem(), QPointF());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return found;
    }

    void click(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    void save(const QString& name) {
        const QString folder = QStringLiteral(QUENNET_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        window->grabWindow().save(folder + "/" + name + ".png");
    }
};

inline QQuickItem* child(QQuickItem* parent, const QString& name) {
    if (!parent)
        return nullptr;
    QList<QQuickItem*> all;
    collect(parent, all);
    for (auto* item : all) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

inline QString text(QQuickItem* item) {
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// The item's Accessible attached object (a child QObject once QML has set any of its
// properties).
inline QObject* accessible(QQuickItem* item) {
    if (!item)
        return nullptr;
    for (QObject* object : item->children()) {
        if (qstrcmp(object->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return object;
    }
    return nullptr;
}

inline QString accessibleName(QQuickItem* item) {
    QObject* attached = accessible(item);
    return attached ? attached->property("name").toString() : QString();
}

inline QString accessibleDescription(QQuickItem* item) {
    QObject* attached = accessible(item);
    return attached ? attached->property("description").toString() : QString();
}


// A practice screen in a test: problems from a fixed seed, time from a virtual clock, the
// desktop's side recorded.
inline AppPlatform practicePlatform(const std::shared_ptr<ProblemView::VirtualClock>& clock,
                                    std::uint64_t seed) {
    AppPlatform platform = recordingPlatform(std::make_shared<DesktopRecord>(), nullptr);
    platform.practiceScheduler = clock;
    platform.problemSeed = seed;
    return platform;
}

// What a frame would do: queued events run and the window lays out.
inline void settle(Screen& screen) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        if (QQuickTest::qIsPolishScheduled(screen.window))
            QVERIFY(QQuickTest::qWaitForPolish(screen.window));
    }
}

// The practice screen's controller, once the screen is up.
inline ProblemView::ProblemViewController* controllerOf(Screen& screen) {
    auto* page = screen.items("practiceScreen").value(0);
    return page ? qvariant_cast<ProblemView::ProblemViewController*>(page->property("controller"))
                : nullptr;
}


} // namespace VelquorTest
