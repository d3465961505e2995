#pragma once

#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "quorvanemain.h"
#include "scenewarnings.h"
#include "startup.h"
#include "testdatabase.h"
#include "xacalendarmodel.h"
#include "xaglobalshandler.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <atomic>
#include <memory>

// One shared call log for both controller stand-ins, so a test sees the
// order of the calls across them. Each call reads "name(arg, arg)".
class CallLog
{
public:
    void add(const QString &name, const QVariantList &arguments = {})
    {
        QStringList texts;
        for (const QVariant &argument : arguments)
            texts << text(argument);
        calls << name + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    QStringList take()
    {
        QStringList taken;
        taken.swap(calls);
        return taken;
    }

    QStringList named(const QString &name) const
    {
        QStringList found;
        for (const QString &call : calls)
            if (call.startsWith(name + QLatin1Char('(')))
                found << call;
        return found;
    }

    QStringList calls;

private:
    static QString text(const QVariant &value)
    {
        if (value.canConvert<QObject *>() && value.userType() == QMetaType::QObjectStar) {
            const QObject *object = value.value<QObject *>();
            return object ? object->objectName() : QStringLiteral("null");
        }
        if (value.userType() == QMetaType::QStringList)
            return QLatin1Char('[') + value.toStringList().join(QLatin1Char(' ')) + QLatin1Char(']');
        if (value.userType() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        if (value.userType() == QMetaType::QString)
            return QLatin1Char('"') + value.toString() + QLatin1Char('"');
        return value.toString();
    }
};

// Stands in for the task view controller ("QtHandler") and records each call
// the container makes.
class RecordingTaskController : public QObject
{
    Q_OBJECT

public:
    explicit RecordingTaskController(CallLog *log)
        : m_log(log)
    {
        setObjectName(QStringLiteral("QtHandler"));
    }

    Q_INVOKABLE QFont lightFont(int pixelSize) { return font(pixelSize); }
    Q_INVOKABLE QFont thinFont(int pixelSize) { return font(pixelSize); }
    Q_INVOKABLE QFont regularFont(int pixelSize) { return font(pixelSize); }
    Q_INVOKABLE bool featureCheckDebugMode() const { return false; }
    // The product label the backstage's title shows.
    Q_INVOKABLE QString getFullAppName() const { return QStringLiteral("Quorvane 4"); }
    // The About panel's band.
    Q_INVOKABLE QString getFullVersionString() const { return QStringLiteral("Quorvane 4.0"); }
    Q_INVOKABLE QString getAppSignatureColorCode() const { return QStringLiteral("#3e84d4"); }
    // The library's rating prompt is due while rateMeDue holds.
    Q_INVOKABLE bool featureCheckForRateMe() const { return rateMeDue; }
    Q_INVOKABLE void hideContextMenu() { m_log->add(QStringLiteral("hideContextMenu")); }
    // The library's choices and gestures.
    Q_INVOKABLE void focusSelectionChanged(const QString &uid) { m_log->add(QStringLiteral("focusSelectionChanged"), {uid}); }
    Q_INVOKABLE void projectSelectionChanged(const QString &uid)
    {
        m_log->add(QStringLiteral("projectSelectionChanged"), {uid});
    }
    Q_INVOKABLE void contextSelectionChanged(const QString &uid)
    {
        m_log->add(QStringLiteral("contextSelectionChanged"), {uid});
    }
    Q_INVOKABLE void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid)
    {
        m_log->add(QStringLiteral("showLibraryContextMenu"), {x, y, nodeX, nodeY, uid});
    }
    // The top bar's list icon: none.
    Q_INVOKABLE QString projectIconPath(const QString &, const QString &, const QString &, const QString &, int,
                                        bool) const
    {
        return QString();
    }
    Q_INVOKABLE int pickerButtonRadius() { return 0; }
    // The context settings' fields: no limit of their own.
    Q_INVOKABLE int contextFieldMaximumLength(const QString &) const { return 0; }
    // The width of the scene's root, which the pop-overs keep inside.
    Q_INVOKABLE int rootObjectWidth() const { return sceneRoot ? int(sceneRoot->width()) : 0; }
    // The review-date panel's clock and captions: a 24-hour clock, no names.
    Q_INVOKABLE bool dayPickerModel_HasAMPM() const { return false; }
    Q_INVOKABLE QString weekdayHRForCode(int) const { return QString(); }
    Q_INVOKABLE QString monthHRForCode(int) const { return QString(); }
    // The inspector's priority buttons fade their empty cells with it.
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const
    {
        QColor result = color;
        result.setAlpha(alpha);
        return result;
    }
    // Asked by the main window's rating dialog.
    Q_INVOKABLE bool processRatingOnAppStore(int) { return false; }

    // The entries of the container's list pickers.
#define PICKER_LIST(name, ...) \
    Q_INVOKABLE QStringList name() const { return QStringList{__VA_ARGS__}; }
    PICKER_LIST(tabBarMenuPickerList, "TASKS", "LIBRARY", "SHARE", "VIEW", "HELP")
    PICKER_LIST(taskStylePickerList, "Compact", "Expanded")
    PICKER_LIST(sortTasksPickerList, "Flagged", "Prioritized", "Most recent Entries", "Due Next", "Alphabetically",
                "Manually")
    PICKER_LIST(taskFilterPickerList, "No Filter", "Intelligent Action", "Action", "Information", "Decision")
    PICKER_LIST(automatePickerList, "Convert to Project...", "Move all Overdue to Today...",
                "Move all Completed to Trash...", "Empty Trash...")
    PICKER_LIST(importPickerList, "Import Outlook Tasks...", "Import Google Tasks...", "Import MindMap (.mm)",
                "Import MindMap (.mmap)")
    PICKER_LIST(scopePickerList)
    PICKER_LIST(sortProjectsPickerList, "Name", "Priority", "Status", "Start Date", "Due Date", "Manual")
    PICKER_LIST(sortContextsPickerList, "Name", "Contact", "Location", "Manual")
    PICKER_LIST(focusActionPickerList, "Add Project", "Add Project from Template...", "Add Context")
    PICKER_LIST(projectsActionPickerList, "Add Project", "Add Subproject", "Add Project from Template...", "Add Context")
    PICKER_LIST(contextsActionPickerList, "Add Project", "Add Project from Template...", "Add Subcontext")
    // The inspector's review-date wheel: today's row, and no day texts.
    PICKER_LIST(dayPickerModel)
#undef PICKER_LIST
    Q_INVOKABLE int dayPickerMaxDelta() const { return 700; }

    // Document, pointer and focus.
    Q_INVOKABLE void mapSizeChanged() { m_log->add(QStringLiteral("mapSizeChanged")); }
    // Each resize may call it; the layout tests look at the docks themselves.
    Q_INVOKABLE void sidePanelRoomChanged() {}
    Q_INVOKABLE void closeAllPickers() { m_log->add(QStringLiteral("closeAllPickers")); }
    Q_INVOKABLE void deselectAll() { m_log->add(QStringLiteral("deselectAll")); }
    // The scope bar's search field.
    Q_INVOKABLE void startSearch() { m_log->add(QStringLiteral("startSearch")); }
    Q_INVOKABLE void resetSearch() { m_log->add(QStringLiteral("resetSearch")); }
    Q_INVOKABLE void showContextMenu(int x, int y, int nodeX, int nodeY)
    {
        m_log->add(QStringLiteral("showContextMenu"), {x, y, nodeX, nodeY});
    }
    Q_INVOKABLE void setFocus() { m_log->add(QStringLiteral("setFocus")); }

    // Drops.
    Q_INVOKABLE void removeDropTargetMarker() { m_log->add(QStringLiteral("removeDropTargetMarker")); }
    Q_INVOKABLE void initDropTargetMarker(int x, int y, QObject *dragNode)
    {
        m_log->add(QStringLiteral("initDropTargetMarker"), {x, y, QVariant::fromValue(dragNode)});
    }
    Q_INVOKABLE void updateDropTargetMarker(int x, int y, QObject *dragNode)
    {
        m_log->add(QStringLiteral("updateDropTargetMarker"), {x, y, QVariant::fromValue(dragNode)});
    }
    Q_INVOKABLE void dropItemOnMap(int x, int y, QObject *dragNode, const QString &itemUID, const QString &projectUID)
    {
        m_log->add(QStringLiteral("dropItemOnMap"), {x, y, QVariant::fromValue(dragNode), itemUID, projectUID});
    }
    Q_INVOKABLE void dropContextOnMap(int x, int y, const QString &uri)
    {
        m_log->add(QStringLiteral("dropContextOnMap"), {x, y, uri});
    }
    Q_INVOKABLE void dropProjectOnMap(int x, int y, const QString &uri)
    {
        m_log->add(QStringLiteral("dropProjectOnMap"), {x, y, uri});
    }
    Q_INVOKABLE void dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname)
    {
        m_log->add(QStringLiteral("dropXACALOnMap"), {x, y, uri, urlname});
    }
    Q_INVOKABLE void dropOutlookMailOnMap(int x, int y) { m_log->add(QStringLiteral("dropOutlookMailOnMap"), {x, y}); }
    Q_INVOKABLE void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids)
    {
        m_log->add(QStringLiteral("dropMultiSelectionUIDsOnMap"), {x, y, count, uids});
    }
    Q_INVOKABLE void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                                  int modelType, const QString &comment)
    {
        m_log->add(QStringLiteral("dropURLOnMap"), {x, y, uri, urlname, projectUID, modelType, comment});
    }
    Q_INVOKABLE void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                                           const QString &encodedurls)
    {
        m_log->add(QStringLiteral("dropPromisedFileOnMap"), {x, y, urlcount, contenttype, encodedurls});
    }

    // Keys.
    Q_INVOKABLE void keysUpPressed(bool shift, bool alt) { m_log->add(QStringLiteral("keysUpPressed"), {shift, alt}); }
    Q_INVOKABLE void keysDownPressed(bool shift, bool alt)
    {
        m_log->add(QStringLiteral("keysDownPressed"), {shift, alt});
    }
    Q_INVOKABLE void keysHomePressed(bool shift, bool alt)
    {
        m_log->add(QStringLiteral("keysHomePressed"), {shift, alt});
    }
    Q_INVOKABLE void keysEndPressed(bool shift, bool alt) { m_log->add(QStringLiteral("keysEndPressed"), {shift, alt}); }
    Q_INVOKABLE void keysPageUpPressed(bool shift, bool alt)
    {
        m_log->add(QStringLiteral("keysPageUpPressed"), {shift, alt});
    }
    Q_INVOKABLE void keysPageDownPressed(bool shift, bool alt)
    {
        m_log->add(QStringLiteral("keysPageDownPressed"), {shift, alt});
    }
    Q_INVOKABLE void keysEditPressed() { m_log->add(QStringLiteral("keysEditPressed")); }
    Q_INVOKABLE void keysDeletePressed() { m_log->add(QStringLiteral("keysDeletePressed")); }
    Q_INVOKABLE void keysEscapePressed() { m_log->add(QStringLiteral("keysEscapePressed")); }
    Q_INVOKABLE void keysSelectAll() { m_log->add(QStringLiteral("keysSelectAll")); }
    Q_INVOKABLE void regularKeyPressed(const QString &text) { m_log->add(QStringLiteral("regularKeyPressed"), {text}); }
    Q_INVOKABLE void addContext() { m_log->add(QStringLiteral("addContext")); }
    Q_INVOKABLE void addProject() { m_log->add(QStringLiteral("addProject")); }

    // Right side bar.
    Q_INVOKABLE void endEdit(bool success) { m_log->add(QStringLiteral("endEdit"), {success}); }
    Q_INVOKABLE void qmlAddButtonPressed(bool autoEdit) { m_log->add(QStringLiteral("qmlAddButtonPressed"), {autoEdit}); }
    Q_INVOKABLE void duplicateCurrentItem(bool autoEdit)
    {
        m_log->add(QStringLiteral("duplicateCurrentItem"), {autoEdit});
    }
    Q_INVOKABLE void inspectorStatusChanged(bool display)
    {
        m_log->add(QStringLiteral("inspectorStatusChanged"), {display});
    }
    Q_INVOKABLE void loadInspectorValues() { m_log->add(QStringLiteral("loadInspectorValues")); }
    Q_INVOKABLE void loadInspectorUIStyle() { m_log->add(QStringLiteral("loadInspectorUIStyle")); }

    // The rating prompt and the calendar preview. The reload refills the
    // calendar model when there is one, as the real controller does.
    Q_INVOKABLE QString getShortVersionString() const { return QStringLiteral("Quorvane 4.0"); }
    Q_INVOKABLE void rateCurrentVersion(int rating) { m_log->add(QStringLiteral("rateCurrentVersion"), {rating}); }
    Q_INVOKABLE void disableRateMeForCurrentVersion() { m_log->add(QStringLiteral("disableRateMeForCurrentVersion")); }
    Q_INVOKABLE void showEventInCalendar() { m_log->add(QStringLiteral("showEventInCalendar")); }
    Q_INVOKABLE void showEventInCalendar(const QString &itemIdentifier)
    {
        m_log->add(QStringLiteral("showEventInCalendar"), {itemIdentifier});
    }
    Q_INVOKABLE void toggleSideBarRightTriggered() { m_log->add(QStringLiteral("toggleSideBarRightTriggered")); }
    Q_INVOKABLE void reloadCalendar()
    {
        m_log->add(QStringLiteral("reloadCalendar"));
        if (calendar) {
            calendar->reloadFromCalendarStore();
            calendar->reload();
        }
    }

    bool rateMeDue = false;
    QPointer<QQuickItem> sceneRoot;
    QPointer<XACalendarModel> calendar;

signals:
    void scrollDragViewUpdated();

private:
    static QFont font(int pixelSize)
    {
        QFont result(QStringLiteral("Segoe UI Light"));
        result.setPixelSize(qMax(pixelSize, 6));
        return result;
    }

    CallLog *m_log;
};

// Stands in for the main window controller as the task view sees it
// ("QtApplicationHandler"): the commands of the keyboard shortcuts.
class RecordingApplicationController : public QObject
{
    Q_OBJECT

public:
    explicit RecordingApplicationController(CallLog *log)
        : m_log(log)
    {
    }

#define RECORDED_COMMAND(name) \
    Q_INVOKABLE void name() { m_log->add(QStringLiteral(#name)); }
    RECORDED_COMMAND(viewToggleCompletedButtonTriggered)
    RECORDED_COMMAND(viewToggleTaskStructureButtonTriggered)
    RECORDED_COMMAND(duplicate)
    RECORDED_COMMAND(undo)
    RECORDED_COMMAND(redo)
    RECORDED_COMMAND(goToInbox)
    RECORDED_COMMAND(goToReviewNextSteps)
    RECORDED_COMMAND(goToProjectDashboard)
    RECORDED_COMMAND(goToReviewDuration)
    RECORDED_COMMAND(goToProjects)
    RECORDED_COMMAND(goToContexts)
    RECORDED_COMMAND(goToCompleted)
    RECORDED_COMMAND(goToTrash)
    RECORDED_COMMAND(goToReviewNextStepsToday)
    RECORDED_COMMAND(deselectItem)
    RECORDED_COMMAND(findItem)
    RECORDED_COMMAND(addNewItemAsDefault)
    RECORDED_COMMAND(print)
    RECORDED_COMMAND(viewShowRefreshAllTriggered)
#undef RECORDED_COMMAND

private:
    CallLog *m_log;
};

// Makes what a scene loads asynchronously whole at the next turn of the
// event loop. The window's own controller spends a part of each frame on it,
// to keep the frames coming; a test draws no frames anyone waits for.
class WholeIncubation : public QObject, public QQmlIncubationController
{
protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0 && !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(this, [this] {
                m_queued = false;
                incubateWhile(&m_always);
            }, Qt::QueuedConnection);
        }
    }

private:
    bool m_queued = false;
    std::atomic<bool> m_always{true};
};

// Settings of one container scene: screen scale, platform name, window size
// and the start-up values of the docks.
struct ContainerOptions
{
    double pixelScaleFactor = 1.0;
    QString platformName = QStringLiteral("windows");
    QSize windowSize = QSize(1100, 700);
    bool projectDockVisible = true;
    bool calendarDockVisible = true;
};

// The main window scene from the resources with the task view container loaded
// into it, over the recording controllers. Every warning of the process, QML
// ones included, is collected (SceneWarnings).
class ContainerScene
{
public:
    // taskView stands for the task view controller; by default the recording one.
    explicit ContainerScene(const ContainerOptions &options = {}, QObject *taskView = nullptr)
        : taskController(&log)
        , applicationController(&log)
    {
        globals.setPlatformName(options.platformName);
        setGlobalsHandler(&globals);
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        context->setContextProperty(QStringLiteral("QtPreferencesHandler"), &preferences);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), options.pixelScaleFactor);
        context->setContextProperty(QStringLiteral("qtShowOverlayOnStartup"), false);
        context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), 1);
        context->setContextProperty(QStringLiteral("qtProjectDockVisible"), options.projectDockVisible);
        context->setContextProperty(QStringLiteral("qtCalendarDockVisible"), options.calendarDockVisible);
        context->setContextProperty(QStringLiteral("__showOnStartup"), false);
        context->setContextProperty(QStringLiteral("__showAsVibrancy"), false);
        context->setContextProperty(QStringLiteral("__x"), 20);
        context->setContextProperty(QStringLiteral("__y"), 20);
        context->setContextProperty(QStringLiteral("__width"), options.windowSize.width());
        context->setContextProperty(QStringLiteral("__height"), options.windowSize.height());
        context->setContextProperty(QStringLiteral("QtHandler"), taskView ? taskView : &taskController);
        context->setContextProperty(QStringLiteral("QtApplicationHandler"), &applicationController);
        context->setContextProperty(QStringLiteral("QtMainWindowHandler"), &mainController);
        context->setContextProperty(QStringLiteral("QtWindowHandler"), &mainController);
        // The library models, as the main controller names them before the task view fills them.
        for (const char *name : {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                SceneWarnings::add(error.toString());
        });
        engine.setIncubationController(&incubation);
        engine.load(QUrl(mainQMLFileURL()));
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return;
        window->resize(options.windowSize);
        window->show();
        QMetaObject::invokeMethod(window, "loadMapExtContainer");
        // The main window loads the container asynchronously.
        QObject *loader = window->findChild<QObject *>(QStringLiteral("applicationWindowLoader_"));
        QVERIFY(loader);
        QTRY_COMPARE_WITH_TIMEOUT(loader->property("status").toInt(), 1, 10000);
        // As the main controller does when its start-up is finished.
        loader->setProperty("visible", true);
        root = window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
        QVERIFY(root);
        if (auto *recording = qobject_cast<RecordingTaskController *>(taskView ? taskView : &taskController))
            recording->sceneRoot = root;
        QTRY_COMPARE_WITH_TIMEOUT(root->size().toSize(), options.windowSize, 5000);
        // The container shows once the window drew it.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(drawn.wait(5000));
    }

    // Once per process, before any scene exists.
    static void prepareProcess()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        registerSceneTypes();
        SceneWarnings::install();
    }

    // The one scene all functions of a test case share, after the process is
    // prepared; the caller checks that it loaded cleanly.
    static std::unique_ptr<ContainerScene> openShared()
    {
        prepareProcess();
        return std::make_unique<ContainerScene>();
    }

    QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    QVariant value(const char *name) const { return root->property(name); }

    QVariant call(QObject *target, const char *function, const QVariantList &arguments = {}) const
    {
        return callSceneFunction(target, function, arguments);
    }

    // The point of a container item in window coordinates.
    QPoint windowPoint(const char *name, const QPointF &local) const
    {
        return item(name)->mapToScene(local).toPoint();
    }

    void resize(const QSize &size)
    {
        window->resize(size);
        QTRY_COMPARE(root->size().toSize(), size);
    }

    CallLog log;
    RecordingTaskController taskController;
    RecordingApplicationController applicationController;
    XAGlobalsHandler globals;
    PreferencesHandler preferences;
    MainWindowQMLIntegrated mainController;
    WholeIncubation incubation;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
};

// Opens a container scene of its own over a fresh task view controller of
// the real kind and gives the controller its engine and window; false when
// the scene did not load.
template <typename Controller>
bool openControlledContainer(std::unique_ptr<Controller> &controller, std::unique_ptr<ContainerScene> &scene,
                             const ContainerOptions &options = {})
{
    controller = std::make_unique<Controller>();
    scene = std::make_unique<ContainerScene>(options, controller.get());
    if (!scene->root)
        return false;
    controller->initSceneView(&scene->engine, scene->window);
    return true;
}

// Takes down a container driven by the real task view controller in the
// order its parts need: the controller's nodes, the scene they live in, the
// list it showed, then the controller.
template <typename Controller, typename Model>
void closeControlledContainer(std::unique_ptr<Controller> &controller, std::unique_ptr<ContainerScene> &scene,
                              std::unique_ptr<Model> &model)
{
    controller->resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene.reset();
    model.reset();
    controller.reset();
}

// Shows the view's list on the real task view controller (a fresh model each
// time, so it reads what earlier steps stored) and selects uid, an occurrence
// when repeatDate is given, which loads the inspector. Returns the inspector
// once it shows the task and its side bar has slid in and rests; null when a
// step fails.
template <typename Controller, typename Model, typename View>
QQuickItem *showTaskInInspector(Controller &controller, ContainerScene &scene, std::unique_ptr<Model> &model,
                                const View &view, const QString &uid, const QString &repeatDate = QString())
{
    controller.setCurrentProjectUID(view.uid, 0);
    controller.setMapStyle(Controller::XA_MapStyleList);
    controller.setReadOnly(false);
    std::unique_ptr<Model> shown = view.build(TestDatabase::master());
    controller.setModel(shown.get());
    model = std::move(shown);
    const QModelIndex index = model->indexForUID(uid, repeatDate);
    if (!index.isValid())
        return nullptr;
    controller.showTaskInspector();
    // An occurrence's review date is its own date.
    controller.changeSelectionByIndex(QString(), uid, 0, repeatDate);
    controller.loadInspectorValues();
    QQuickItem *inspector = scene.item("mapExtInspector");
    if (!inspector || !QTest::qWaitFor([&] { return inspector->property("itemUID").toString() == uid; }, 5000))
        return nullptr;
    QPointF last(-1, -1);
    const bool resting = QTest::qWaitFor([&] {
        const QPointF now = inspector->mapToScene(QPointF(0, 0));
        const bool still = inspector->isVisible() && now == last;
        last = now;
        return still;
    }, 5000);
    return resting ? inspector : nullptr;
}
