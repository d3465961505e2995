// Scene set-up and metrics: binding to the container scene, the context
// properties, the layout metrics, the fonts and the scene lookups.
#include "aiactionmapwidget.h"

#include "aicloudinspectorhandlers.h"
#include "namedcalls.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "actionmodel.h"
#include "calendarbarlist.h"
#include "xacalendarmodel.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

// Binds the view to a container scene, and is written to run again for another one. Row and panel
// records of the scene before are dropped first, then the new root is bound, then the context
// properties are set. Without an engine it stops after the binding, so the old scene is still let
// go.
void AIActionMapWidget::initSceneView(QQmlEngine *engine, QObject *mainSceneRoot)
{
    qCDebug(lcTaskView) << "initSceneView";
    // The rows belonged to the scene before: the records go with them.
    rows().letScenesGo();
    _panelRows.clear();
    _components.clear();

    _scene.bindScene(engine, mainSceneRoot);
    // A null root counts as an ordinary screen. The flag is read here because setScaleFactor
    // passes it on to the metrics.
    _runsOnTinyScreen = mainSceneRoot && mainSceneRoot->property("runsOnTinyScreen").toBool();
    if (!engine)
        return;

    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), pixelScaleFactor());
    initRibbonUIFromSettings();

    const bool projectDock = PreferenceStore::value(QStringLiteral("MainWindow/projectDock"), true).toBool();
    const bool calendarDock = PreferenceStore::value(QStringLiteral("MainWindow/calendarDock"), true).toBool();

    // The models and cloud handlers have to exist before the property list below is built, since
    // the list takes their pointers by value at that moment.
    if (libraryModels().makeModels(QSqlDatabase::database(QStringLiteral("MASTER")), _privateCloudSyncController))
        _cloudStatus->makeHandlers(_privateCloudSyncController, _model);

    // The explicit QObject pointer type stores each model and handler in the variant as a plain
    // QObject, the form QML can use whatever the concrete class is.
    const QList<QPair<QString, QVariant>> properties = {
        {QStringLiteral("qtEnableInlineSidebars"), true},
        {QStringLiteral("qtProjectDockVisible"), projectDock},
        {QStringLiteral("qtCalendarDockVisible"), calendarDock},
        {QStringLiteral("focusSelectionModel"), QVariant::fromValue<QObject *>(libraryModels().focusLists())},
        {QStringLiteral("projectSelectionModel"), QVariant::fromValue<QObject *>(libraryModels().projects())},
        {QStringLiteral("contextSelectionModel"), QVariant::fromValue<QObject *>(libraryModels().contexts())},
        {QStringLiteral("calendarSelectionModel"), QVariant::fromValue<QObject *>(libraryModels().calendar())},
        {QStringLiteral("qtPlatformID"), QStringLiteral("WIN")},
        {QStringLiteral("XAGlobalsHandler"), QVariant::fromValue(globalsHandlerObject())},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("QtCloudLoginHandler"), QVariant::fromValue<QObject *>(_cloudStatus->loginHandler())},
        {QStringLiteral("QtCloudShareHandler"), QVariant::fromValue<QObject *>(_cloudStatus->shareHandler())},
        {QStringLiteral("QtCloudActivityHandler"), QVariant::fromValue<QObject *>(_cloudStatus->activityHandler())},
        {QStringLiteral("QtApplicationHandler"), QVariant::fromValue(parent())},
    };
    for (const auto &property : properties)
        context->setContextProperty(property.first, property.second);
    _filterBar->publishBarLists();

    _looks.showBackground();

    // The signal is declared in the scene, so there is no C++ member pointer for it and the
    // connection is made by name.
    if (QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView")))
        connectNamed(scrollView, SIGNAL(scrollViewMoved()), this, SLOT(scrollBarMoved()));
    // The preloading comes after the context properties are set, so that scenes made here can
    // already resolve those names.
    _components.preloadScenes(_scene.engine());

    // Only 0 and 1 overwrite the stored visibility of the inspector; with any other value the
    // stored preference stays as it was.
    const int inspectorAtStart = onStartupShowTaskInspectorStyle();
    if (inspectorAtStart == 0 || inspectorAtStart == 1)
        PreferenceStore::setValue(QStringLiteral("SideBarInspectorVisible"), inspectorAtStart);
    _cloudStatus->reloadCloudSyncStatus();
}

// The metrics are recomputed on each call, but rows already on show are rebuilt only when reload
// is true.
void AIActionMapWidget::setScaleFactor(double scale, bool reload)
{
    _metrics.scaleMetrics(scale, _runsOnTinyScreen, _nodeStyle);
    if (reload) {
        hideContextMenu();
        reloadFromModel(_model, true);
    }
}

// The reload waits 50 ms and is tied to this object, so it is dropped if the widget is destroyed
// in the meantime.
void AIActionMapWidget::layoutChanged()
{
    QTimer::singleShot(50, this, [this] { reload(); });
}

QString AIActionMapWidget::todayTitle() const
{
    return tr("Today");
}

QString AIActionMapWidget::currentProjectUID() const
{
    return _currentProjectUID;
}

// Picks the label font by the row's place in the tree. A section header wins over the level: a
// header at level 1 still gets the header font, and levels other than 1 and 2 get the single task
// font.
void AIActionMapWidget::applyTreeFontSettingsToNode(QQuickItem *node, bool isSectionHeader, bool, bool, int level)
{
    if (!node)
        return;
    QFont label;
    if (isSectionHeader)
        label = XAHelper::sectionHeaderFontWithSize(-1);
    else if (level == 1)
        label = XAHelper::topLevelFontWithSize(-1);
    else if (level == 2)
        label = XAHelper::taskGroupFontWithSize(-1);
    else
        label = XAHelper::singleTaskFontWithSize(-1);
    // A kept row has its label font unless its place in the tree changed: the
    // scene remembers the font it was given (its own font property reads back
    // a font that never compares equal to it).
    static const char *const GivenFont = "labelFontGiven";
    // The font is compared in its text form, which is kept on the node as a dynamic property. A
    // second call with the same level therefore ends here without a call into the scene.
    const QString given = label.toString();
    if (node->property(GivenFont).toString() == given)
        return;
    node->setProperty(GivenFont, given);
    callScene(node, "setNodeLabelFont", {label});
}
