// Construction of the main controller and the completion of the start-up.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiaboutdialog.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "contextmodel.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "librarylists.h"
#include "mydaywindow.h"
#include "namedcalls.h"
#include "pixelscale.h"
#include "preferencesdialog.h"
#include "xagoogletasksimportmanager.h"
#include "xaupdatemanager.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "renderthreadoverlap.h"
#include "screenfit.h"
#include "reserveduids.h"
#include "startup.h"
#include "syncserver.h"
#include "turnbudget.h"
#include "windowshortcuts.h"
#include "writekeeper.h"
#include "xadroptargetwindow.h"
#include "xaglobalshandler.h"
#include "xaimportmanager.h"
#include "xaprintmanager.h"
#include "xaprivatecloudsynccontroller.h"
#include "xatutorialmanager.h"
#include "xawinsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QSqlDatabase>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {
const QString FirstRunKey = QStringLiteral("firstRunDialog2Disabled");
constexpr int FinalizeDelayMs = 1;
constexpr int PreloadDelayMs = 200;
constexpr int PreloadPhase2DelayMs = 3000;
// How long the program rests before each later preload.
constexpr int PreloadRestMs = 100;
// The longest the main window waits for the first list's rows.
constexpr int FirstListWaitMs = 2000;

// "show on startup" settings: 0 hides, 1 shows, anything else keeps the stored state.
void applyStartupVisibility(int choice, const QString &stateKey)
{
    if (choice == 0)
        PreferenceStore::setValue(stateKey, false);
    else if (choice == 1)
        PreferenceStore::setValue(stateKey, true);
}
} // namespace

MainWindowQMLIntegrated::MainWindowQMLIntegrated(QObject *parent)
    : QObject(parent)
    , _preferencesHandler(std::make_unique<PreferencesHandler>())
{
    _commentHandler = new AICommentInspectorHandler();
    watchKeptWrites();
    watchStaleWrites();
    createDropTarget();
    connectPreferenceSignals();
    // The cloud client gets the database once "MASTER" is open (see mainQMLObjectCreated).
    _privateCloudSyncController = new XAPrivateCloudSyncController(this);
    connectCloudSyncSignals();

    _firstRun = !PreferenceStore::contains(FirstRunKey);
    if (PreferenceStore::intValue(QStringLiteral("displayTaskStyleSet"), -1) == -1)
        PreferenceStore::setValue(QStringLiteral("displayTaskStyleSet"), 3);
    for (const QString &key : {QStringLiteral("libraryShowPausedProjects"), QStringLiteral("libraryShowCanceledProjects"),
                               QStringLiteral("libraryShowCompletedProjects")}) {
        if (!PreferenceStore::contains(key))
            PreferenceStore::setValue(key, 1);
    }
}

MainWindowQMLIntegrated::~MainWindowQMLIntegrated()
{
    // Tried once more: a write kept this late is lost with the program.
    if (_writeKeeper)
        _writeKeeper->storeKeptWrites();
    closeAllCommentInspectors();
    _commentHandler->deleteLater();
}

void MainWindowQMLIntegrated::connectSettingsSignals(QObject *settingsSource)
{
    struct Row
    {
        const char *signal;
        const char *slot;
    };
    static const Row rows[] = {
        {SIGNAL(reviewSettingsChanged()), SLOT(reviewSettingsChanged())},
        {SIGNAL(calSidebarSettingsChanged()), SLOT(calSidebarSettingsChanged())},
        {SIGNAL(iconSettingsChanged()), SLOT(updateAppBadge())},
        {SIGNAL(notificationSettingsChanged()), SLOT(reloadReminders())},
        {SIGNAL(quickAddSettingsChanged()), SLOT(setGlobalHotkey())},
        {SIGNAL(displaySettingsChanged()), SLOT(displaySettingsChanged())},
        {SIGNAL(databasePreferencesChanged()), SLOT(databasePreferencesChanged())},
        {SIGNAL(networkSettingsChanged()), SLOT(reloadNetworkSettings())},
        {SIGNAL(resetAllTablesRequested()), SLOT(resetAllTablesRequested())},
        {SIGNAL(reloadPrivateSyncConnectionRequested(int)), SLOT(reloadPrivateSyncConnectionRequested(int))},
        {SIGNAL(resetSyncWithPartnerRequested(QString,QWidget*)), SLOT(resetSyncWithPartnerRequested(QString,QWidget*))},
        {SIGNAL(wifiSettingsChanged()), SLOT(reloadWiFiSettings())},
    };
    for (const Row &row : rows)
        connectNamed(settingsSource, row.signal, this, row.slot);
    if (_dropTarget)
        connectNamed(settingsSource, SIGNAL(dropFrameSettingsChanged()), _dropTarget.get(), SLOT(reloadSettings()));
}

void MainWindowQMLIntegrated::connectPreferenceSignals()
{
    connectSettingsSignals(_preferencesHandler.get());
    connectNamed(_preferencesHandler.get(), SIGNAL(printCurrentList(int,int,int,bool)), this,
                 SLOT(printCurrentList(int,int,int,bool)));
}

void MainWindowQMLIntegrated::setEngine(QQmlApplicationEngine *engine)
{
    _engine = engine;
    if (!_engine)
        return;
    // The scenes find these names before the task view fills them.
    QQmlContext *context = _engine->rootContext();
    for (const char *name : {"QtHandler", "focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
        context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
}

void MainWindowQMLIntegrated::setSplashView(QQuickView *view)
{
    _splashView = view;
}

QAction *MainWindowQMLIntegrated::menuAction(MenuAction action) const
{
    return _menuActions.at(action);
}

AIActionDockWidget *MainWindowQMLIntegrated::dock() const
{
    return _dock;
}

AIActionMapWidget *MainWindowQMLIntegrated::mapWidget() const
{
    return _dock ? _dock->mapWidget() : nullptr;
}

bool MainWindowQMLIntegrated::isFirstRun() const
{
    return _firstRun;
}

bool MainWindowQMLIntegrated::windowShowFrameOnStartup() const
{
    return false;
}

bool MainWindowQMLIntegrated::windowEnableVibrancy() const
{
    return false;
}

QString MainWindowQMLIntegrated::windowTitle() const
{
    return fullProductLabel();
}

void MainWindowQMLIntegrated::closeSplashView()
{
    if (_splashView)
        _splashView->hide();
}

void MainWindowQMLIntegrated::mainQMLObjectCreated(QObject *qmlObject, const QUrl &qmlUrl)
{
    qCDebug(lcApp) << "main scene created" << qmlUrl;
    if (!qmlObject) {
        qCDebug(lcApp) << "+ BAIL > No Object";
        return;
    }
    if (!_engine) {
        qCDebug(lcApp) << "+ BAIL > No Engine";
        return;
    }
    _startingUp = true;
    _rootObject = qmlObject;
    setMainWindowRootObject(qmlObject);
    ScreenFit::fitOnceFramed(qobject_cast<QWindow *>(qmlObject));
    _rootObject->setProperty("pixelScaleFactor", pixelScaleFactor());
    if (globalsHandler())
        _rootObject->setProperty("fontRenderType", globalsHandler()->uiFeatureRenderStyle());

    QQmlContext *context = _engine->rootContext();
    if (!context)
        return;
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globalsHandler());
    context->setContextProperty(QStringLiteral("QtMainWindowHandler"), this);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), pixelScaleFactor());
    context->setContextProperty(QStringLiteral("QtPreferencesHandler"), _preferencesHandler.get());
    context->setContextProperty(QStringLiteral("QtCommentHandler"), _commentHandler);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), this);
    globalStartLoadAnimation();
    QCoreApplication::processEvents();

    _privateCloudSyncController->setDatabase(DBHandler::masterDatabase());
    _dock = new AIActionDockWidget(DBHandler::masterDatabase(), this);
    // A long list asked for in the library keeps the window answering while it is read.
    _dock->setLoadsListsInBackground(true);
    _dock->setCloudSyncController(_privateCloudSyncController);
    _dock->mapWidget()->setPrivateCloudSyncController(_privateCloudSyncController);
    connect(_dock, &AIActionDockWidget::actionModelChanged, this, &MainWindowQMLIntegrated::changeModel);
    connect(_dock->mapWidget(), &AIActionMapWidget::authenticationLevelChanged, this,
            &MainWindowQMLIntegrated::closeNotesAboveLevel);
    // The links a quick-add entry of an earlier run left behind go at every
    // start, whether or not this run shows the window.
    ContextModel(DBHandler::masterDatabase(), ContextModel::QuickAddPlaceholderUID, QString()).removeQuickAddTemps();
    watchDatabaseFile();

    createMenuActions();
    connectMenuActions();
    if (auto *window = qobject_cast<QWindow *>(_rootObject.data()))
        bindWindowShortcuts(window);
    createUIConnections();
    reloadNetworkSettings();

    if (_dropTarget)
        _dropTarget->setApplicationWindow(_rootObject);
    updateMenuEdit();
    updateMenuView();
    createManagers();
    createSyncServer();

    _privateCloudSyncController->enableAutoUpdate(XAPrivateCloudSyncController::UpdateIntervalMs);
    privateCloudSyncConnectionChanged();

    sizeWindowAtStart();
    setRootContextProperties();
    _rootObject->setProperty("applicationHandler", QVariant::fromValue<QObject *>(this));
    loadAppFrontend();
}

void MainWindowQMLIntegrated::createManagers()
{
    _importManager = std::make_unique<XAImportManager>();
    connect(_importManager.get(), &XAImportManager::importCompleted, this, &MainWindowQMLIntegrated::reloadAfterSync);
    _tutorialManager = std::make_unique<XATutorialManager>();
    _tutorialManager->setSyncController(_privateCloudSyncController);
    connect(_tutorialManager.get(), &XATutorialManager::tutorialEntriesCreated, this,
            &MainWindowQMLIntegrated::reloadAfterSync);
    _printManager = std::make_unique<XAPrintManager>();
    _updateManager = std::make_unique<XAUpdateManager>();
    _winSupport = std::make_unique<XAWinSupport>();
    connect(_winSupport.get(), &XAWinSupport::eventStoreDidChange, this,
            &MainWindowQMLIntegrated::eventStoreDidChangeInfo);
    _winSupport->registerEventStoreChangeHandler(showsOutlookCalendar());
}

void MainWindowQMLIntegrated::registerWithTheDesktop()
{
    _winSupport->registerDocumentType(XAWinSupport::documentId(), XAWinSupport::documentTypeName(),
                                      XAWinSupport::documentExtension(), 0, false, XAWinSupport::Open);
    _winSupport->registerUrlScheme(XAWinSupport::urlScheme(), XAWinSupport::urlSchemeDescription(), 0, false,
                                   XAWinSupport::Open);
    _winSupport->initDdeAtoms();
}

QRect MainWindowQMLIntegrated::windowRectAtStart() const
{
    if (!_firstRun)
        return savedWindowRect();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = ScreenFit::primaryAvailableGeometry();
    const qreal scale = pixelScaleFactor();
    const QRect fitted =
        ScreenFit::fitted(firstRunWindowRect(screen ? screen->geometry() : QRect(), scale), QMargins(), available);
    // My Day, shown at every start, gets its room beside the first-run cards.
    return MyDayWindow::roomBesideOnFirstStart(available, fitted, scale);
}

void MainWindowQMLIntegrated::sizeWindowAtStart()
{
    if (!_firstRun) {
        readWindowSettings();
        return;
    }
    const QRect rect = windowRectAtStart();
    _rootObject->setProperty("x", rect.x());
    _rootObject->setProperty("y", rect.y());
    _rootObject->setProperty("width", rect.width());
    _rootObject->setProperty("height", rect.height());
}

void MainWindowQMLIntegrated::setRootContextProperties()
{
    QQmlContext *context = _engine->rootContext();
    context->setContextProperty(QStringLiteral("QtHandler"), _dock->mapWidget());
    context->setContextProperty(QStringLiteral("qtPlatformID"), QStringLiteral("WIN"));
    context->setContextProperty(QStringLiteral("qtShowOverlayOnStartup"), _firstRun);
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), 1);

    applyStartupVisibility(onStartupShowLibraryStyle(), QStringLiteral("MainWindow/projectDock"));
    context->setContextProperty(QStringLiteral("qtProjectDockVisible"),
                                PreferenceStore::value(QStringLiteral("MainWindow/projectDock"), true).toBool());
    applyStartupVisibility(onStartupShowCalendarStyle(), QStringLiteral("MainWindow/calendarDock"));
    context->setContextProperty(QStringLiteral("qtCalendarDockVisible"),
                                PreferenceStore::value(QStringLiteral("MainWindow/calendarDock"), true).toBool());

    // Placeholders until the task view sets the real models.
    for (const char *name : {"sideBarFilterCalendarButtonModel", "sideBarFilterDurationButtonModel",
                             "calendarSelectionModel"})
        context->setContextProperty(QString::fromLatin1(name), 0);
}

QRect MainWindowQMLIntegrated::firstRunWindowRect(const QRect &screen, qreal scale)
{
    QRect rect = screen.adjusted(120, 100, -120, -100);
    rect.setWidth(qMin(rect.width(), int(1480 * scale)));
    rect.setHeight(qMin(rect.height(), int(880 * scale)));
    return rect;
}

void MainWindowQMLIntegrated::loadAppFrontend()
{
    invokeSceneFunction(_rootObject, "loadMapExtContainer");
}

void MainWindowQMLIntegrated::finalizeStartup()
{
    QTimer::singleShot(FinalizeDelayMs, this, &MainWindowQMLIntegrated::_finalizeStartup);
}

void MainWindowQMLIntegrated::frontendLoadFailed(const QString &text)
{
    qCWarning(lcApp).noquote() << "The task view did not load:" << text;
    // Told from the event loop: the scene may report while it is still being
    // made, before the program runs its loop that the end has to leave.
    QTimer::singleShot(0, this, [this, text] {
        closeSplashView();
        DialogPresenter::current()->showMessageOver(
            nullptr, tr("The window could not be opened"),
            tr("Quorvane could not load its task view and will close now.\n\n%1").arg(text), tr("Close"));
        QCoreApplication::exit(FrontendFailedExitCode);
    });
}

void MainWindowQMLIntegrated::_finalizeStartup()
{
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    taskView->libraryModels().holdCounts();
    // Each setting applied here asks for the library and the list again:
    // each is read once, after them all, on a worker.
    taskView->libraryModels().holdReads();
    taskView->initSceneView(_engine, _rootObject);
    _dock->holdListReads();
    readSidebarSettings();
    loadLibrarySettings();
    displaySettingsChanged();
    setItemSorting(-1);
    loadTaskListSettings();
    loadProjectDashboardMenuFromSettings();

    taskView->selectLibraryTab(0);
    goToUID(ReservedUID::Inbox, QString());
    taskView->libraryModels().releaseReads();
    _dock->releaseListReads();
    showMainWindowWithTheFirstList();
    QTimer::singleShot(PreloadDelayMs, this, &MainWindowQMLIntegrated::delayedStartupOptions);
    QTimer::singleShot(PreloadPhase2DelayMs, this, &MainWindowQMLIntegrated::delayedStartupOptionsPhase2);
    // Handed-over links are added from now on, with the Inbox asked for.
    _startingUp = false;
    emit startupFinished();
}

void MainWindowQMLIntegrated::showMainWindowWithTheFirstList()
{
    // The Inbox and the library are read on workers while the window waits,
    // so that its first frame shows their rows and not empty lists before
    // them; a read that takes too long leaves the rows to come after the window.
    const auto allIn = [this] {
        return !_dock->isAwaitingList() && !_dock->mapWidget()->libraryModels().isAwaitingRows();
    };
    // Not while My Day draws its first frames: the window's own would wait for them.
    const auto show = [this] { RenderThreadOverlap::whenNoFrameIsDrawn(this, [this] { showMainWindow(); }); };
    if (allIn()) {
        show();
        return;
    }
    struct Waiting
    {
        QMetaObject::Connection list;
        QMetaObject::Connection library;
        bool shown = false;
    };
    auto waiting = std::make_shared<Waiting>();
    const auto showOnce = [this, waiting, show] {
        if (std::exchange(waiting->shown, true))
            return;
        disconnect(waiting->list);
        disconnect(waiting->library);
        show();
    };
    const auto showWhenAllIn = [allIn, showOnce] {
        if (allIn())
            showOnce();
    };
    // In a turn of its own, after the one that put the rows in.
    waiting->list =
        connect(_dock, &AIActionDockWidget::actionModelChanged, this, showWhenAllIn, Qt::QueuedConnection);
    waiting->library =
        connect(&_dock->mapWidget()->libraryModels(), &LibraryModels::rowsIn, this, showWhenAllIn,
                Qt::QueuedConnection);
    QTimer::singleShot(FirstListWaitMs, this, showOnce);
}

void MainWindowQMLIntegrated::showMainWindow()
{
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (_rootObject) {
        if (QObject *loader = _rootObject->findChild<QObject *>(QStringLiteral("applicationWindowLoader_")))
            loader->setProperty("visible", true);
        RenderThreadOverlap::follow(qobject_cast<QQuickWindow *>(_rootObject.data()));
        _rootObject->setProperty("visible", true);
        // Its first frame comes later in this turn and is made whole: the
        // lists' slices due meanwhile wait for the next turns.
        TurnBudget::spendTurn();
        showMyDayInFrontOf(qobject_cast<QQuickWindow *>(_rootObject.data()));
    }

    taskView->setGlobalEventStoreDisplayEnabled(
        PreferenceStore::intValue(QStringLiteral("calsidebarScopeSelection"), 1) == 0);
    // The library's rows come with the first frame, their task counts after it.
    for (int tab : {LibraryTab::Projects, LibraryTab::Contexts, LibraryTab::Focus}) {
        afterFirstFrame([this, tab] {
            if (_dock)
                _dock->mapWidget()->libraryModels().releaseCounts(tab);
        });
    }
    startTimedServices();
    globalEndLoadAnimation();
    afterFirstFrame([this] { preloadInspectorAtRest(); });
}

void MainWindowQMLIntegrated::preloadInspectorAtRest()
{
    // Built during the start its steps would take turns from the first
    // content; built by the first click, that click would wait for the whole of it.
    _inspectorRest = std::make_unique<ProgramRest>(PreloadRestMs);
    _inspectorRest->wait(
        [this] {
            // The start's windows are drawn.
            RenderThreadOverlap::stopFollowing();
            invokeSceneFunction(containerRoot(), "preloadInspector");
        },
        [this] {
            return RenderThreadOverlap::anyFrameDrawn()
                || (_dock && (_dock->isLoadingList() || _dock->mapWidget()->rowsPending()));
        });
}

QObject *MainWindowQMLIntegrated::containerRoot() const
{
    return _rootObject ? _rootObject->findChild<QObject *>(QStringLiteral("mapLayoutItem")) : nullptr;
}

void MainWindowQMLIntegrated::delayedStartupOptions()
{
    if (_firstRun && _dock)
        _dock->showStartHerePicker();
}

void MainWindowQMLIntegrated::delayedStartupOptionsPhase2()
{
    _preloadRest = std::make_unique<ProgramRest>(PreloadRestMs);
    preloadAtRest(0);
}

void MainWindowQMLIntegrated::preloadAtRest(int part)
{
    // One part a rest, with frames between them: built together they would
    // hold the window still for longer than a user waits unawares. A part is
    // built in steps between frames; started while the user types (in a note
    // opened right after the start, say) it would take them in the turns of
    // the keys.
    static const std::array<const char *, 4> functions{"preloadProjectInspector", "preloadContextInspector",
                                                       "preloadDashboardInspector", "preloadRibbonBackstage"};
    if (part == int(functions.size())) {
        // Their garbage goes before the user's first switch would find the heap full.
        if (_dock)
            _dock->mapWidget()->collectScriptGarbageAtRest();
        return;
    }
    _preloadRest->wait([this, part] {
        invokeSceneFunction(containerRoot(), functions[part]);
        preloadAtRest(part + 1);
    });
}

void MainWindowQMLIntegrated::disableFirstRun()
{
    _firstRun = false;
    PreferenceStore::setValue(FirstRunKey, QStringLiteral("1"));
    emit firstRunHintsClosed();
}

void MainWindowQMLIntegrated::reenableFirstRun()
{
    if (!PreferenceStore::contains(FirstRunKey))
        return;
    _firstRun = true;
    PreferenceStore::remove(FirstRunKey);
    if (_dock)
        _dock->showStartHerePicker();
}

void MainWindowQMLIntegrated::showWelcomeDialog()
{
    if (_dock)
        _dock->mapWidget()->showStartHerePicker();
}
