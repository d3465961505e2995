/*
 * Connects the edition's QML scene with the task list, the task map and the library lists.
 * setSceneContext comes first: it creates the three library models unread and publishes them with
 * this controller to the scene. attachWindow then prepares the window, shows the Inbox and only
 * afterwards lets the libraries read through a background reader. The remaining methods carry out
 * window requests, most of them doing nothing while no window is attached, and keep the deck
 * button clear of the drop target area.
 */
#include "editioncontroller.h"

#include "cloudaccountsettings.h"
#include "aiattachmentspreview.h"
#include "backgroundreader.h"
#include "dbhandler.h"
#include "droptargetarea.h"
#include "editionlogging.h"
#include "librarycounter.h"
#include "localresourcesonly.h"
#include "namedcalls.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {
// The mode the deck and the window are set to: the deck starts on its projects.
const QString OperationMode = QStringLiteral("ZANWICK");

QString masterConnection()
{
    return QString::fromLatin1(DBHandler::MasterConnectionName);
}

// A list of the library made without reading it: a long library would hold
// the start for half a second.
std::unique_ptr<ProjectListModel> libraryModel(int kind, LibraryCounter *counter)
{
    // With both OnRelease settings the model neither reads nor counts until readLibraries releases
    // it.
    auto library = std::make_unique<ProjectListModel>(QSqlDatabase::database(masterConnection()), QString(), QString(),
                                                      0, 0, kind, nullptr, ProjectListModel::Counting::OnRelease,
                                                      ProjectListModel::Reading::OnRelease);
    // The model gets a plain pointer; the counter stays owned by the controller, and all three
    // libraries share it.
    library->setLibraryCounter(counter);
    return library;
}
} // namespace

EditionController::EditionController(QObject *parent)
    : QObject(parent)
{
    connect(&m_commands, &TaskCommands::undoableActionTriggered, this,
            [this](UndoRedoObject *record) { m_history.add(record); });
    // Tasks taken to the trash with their subtasks are gone from the rows only once read again.
    connect(&m_commands, &TaskCommands::itemListNeedsReload, this, [this] { m_taskList.readAgain(); });
}

// The models, counter and reader are deleted here, where the includes make their types complete.
EditionController::~EditionController() = default;

// Calling this again reuses the existing models and only publishes them anew, so lists already
// read are kept.
void EditionController::setSceneContext(QQmlContext *context)
{
    if (!m_focusModel) {
        // Made before the models, since each is handed its pointer.
        m_libraryCounter = std::make_unique<LibraryCounter>(masterConnection());
        m_focusModel = libraryModel(ProjectListModel::FocusModelType, m_libraryCounter.get());
        m_projectModel = libraryModel(ProjectListModel::ProjectModelType, m_libraryCounter.get());
        // The deck shows no focus list: its project list holds the joined projects too.
        m_projectModel->setListsJoinedProjects(true);
        m_contextModel = libraryModel(ProjectListModel::ContextModelType, m_libraryCounter.get());
    }
    // The note editor shows notes of others: nothing they name is fetched.
    LocalResourcesOnly::install(context->engine());
    // A context without this property leaves a null pointer here.
    m_globals = context->contextProperty(QStringLiteral("XAGlobalsHandler")).value<QObject *>();
    // These names are the contract with the scene: QML finds the objects by them, so a rename here
    // needs the same rename there.
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("focusSelectionModel"), m_focusModel.get());
    context->setContextProperty(QStringLiteral("projectSelectionModel"), m_projectModel.get());
    context->setContextProperty(QStringLiteral("contextSelectionModel"), m_contextModel.get());
    context->setContextProperty(QStringLiteral("fontColor"), fontColor());
}

// A null window is remembered too, after which calls such as closeWindow or setWindowSize do
// nothing.
void EditionController::attachWindow(QQuickWindow *window, double scale)
{
    m_window = window;
    if (!window)
        return;
    // QQuickCloseEvent is not declared in Qt Quick's public headers, so the signal is connected by
    // its text signature instead of a member pointer.
    connectNamed(window, SIGNAL(closing(QQuickCloseEvent *)), this, SIGNAL(windowClosed()));
    // The scene draws its own frame, title bar and resize edges.
    window->setFlags(window->flags() | Qt::FramelessWindowHint);
    // The names must match properties the scene's window declares. For an unknown name setProperty
    // reports no error and just adds a dynamic property that QML bindings do not see.
    window->setProperty("pixelScaleFactor", scale);
    window->setProperty("operationMode", OperationMode);
    // The account as the scene may know it: the e-mail, and a marker for a
    // logged-in account, never its token.
    window->setProperty("baseEmail", PreferenceStore::stringValue(CloudAccountSettings::EmailKey));
    window->setProperty("baseToken", CloudAccountSettings::isLoggedIn() ? CloudAccountSettings::sceneToken() : QString());
    window->setProperty("baseLoginMessage", QString());
    callWindow("setTitle", {tr("Inbox"), QString(ReservedUID::Inbox), ProjectListModel::FocusModelType});
    m_taskMap.attach(window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")));
    m_taskList.setEngine(qmlEngine(window), scale);
    m_taskList.showList(ReservedUID::Inbox);
    m_taskMap.takeFocus();
    // Comes after the Inbox has been asked for, so the first visible list goes ahead of the
    // libraries.
    readLibraries();
    for (auto moved : {&QWindow::xChanged, &QWindow::yChanged})
        connect(window, moved, this, &EditionController::keepDeckButtonClear);
    // The signals tell only of later moves, so the starting position needs a call of its own.
    keepDeckButtonClear();
}

// Runs once: an existing reader ends it early, which also keeps releaseCounts from being connected
// twice. It does nothing before setSceneContext has made the models.
void EditionController::readLibraries()
{
    if (m_libraryReader || !m_focusModel)
        return;
    m_libraryReader = std::make_unique<BackgroundReader>(masterConnection());
    for (ProjectListModel *library : {m_focusModel.get(), m_projectModel.get(), m_contextModel.get()}) {
        // Counted once its rows are in, for the rows it holds; a later build
        // counts on the counter by itself.
        connect(library, &ProjectListModel::projectListDidReload, library, &ProjectListModel::releaseCounts);
        // Released only after the connection above is in place, so the reload signal of the first
        // read cannot be missed.
        library->releaseReads(*m_libraryReader);
    }
}

// Runs at every move of the window. A bar is found only inside a pane, so the test for the bar
// covers the pane as well.
void EditionController::keepDeckButtonClear()
{
    QQuickItem *pane = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("normal_view_")) : nullptr;
    QQuickItem *bar = pane ? pane->findChild<QQuickItem *>(QStringLiteral("menu_bar_")) : nullptr;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!bar || !screen)
        return;
    // The bar's left end, where the deck button sits, on the screen.
    const QPointF topLeft = bar->mapToGlobal(QPointF(0, 0));
    const QRectF barOnScreen(topLeft, QSizeF(bar->width(), bar->height()));
    // QRect::right() is the last column inside the rectangle, hence the + 1 below. With a tab over
    // columns 0 to 39 and the bar starting at 10, the inset is 39 + 1 - 10 = 30.
    const QRect tab = DropTargetArea::area(screen->geometry(), false);
    double inset = 0;
    if (tab.isValid() && barOnScreen.intersects(tab))
        inset = qMax(0.0, tab.right() + 1 - barOnScreen.left());
    // Written even when it is 0, so an earlier inset goes away once the window has moved clear.
    pane->setProperty("leftEdgeInset", inset);
}

void EditionController::releaseTaskMap()
{
    m_taskList.setEngine(nullptr, 1.0);
    // Carries out pending deleteLater calls at once instead of waiting for the event loop. The
    // null receiver means all objects of this thread, so no pointer to an object awaiting deletion
    // may be used afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EditionController::callWindow(const char *function, const QVariantList &arguments)
{
    invokeSceneFunction(m_window, function, arguments);
}

void EditionController::closeWindow()
{
    qCDebug(lcEdition) << "closeWindow";
    if (m_window)
        m_window->close();
}

void EditionController::minimizeWindow()
{
    qCDebug(lcEdition) << "minimizeWindow";
    if (m_window)
        m_window->showMinimized();
}

void EditionController::zoomWindow()
{
    qCDebug(lcEdition) << "zoomWindow";
    if (!m_window)
        return;
    // The states are flags that can be combined, so the maximized bit is tested by itself rather
    // than by comparing the whole value.
    if (m_window->windowStates() & Qt::WindowMaximized)
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void EditionController::setWindowPosition(double x, double y)
{
    // The move comes back through xChanged and yChanged, which updates the deck button's inset.
    if (m_window)
        m_window->setPosition(qRound(x), qRound(y));
}

void EditionController::setWindowSize(double width, double height)
{
    // Rounds first, then raises each side to its minimum on its own, so a resize drag cannot
    // shrink the window below either limit.
    if (m_window)
        m_window->resize(qMax(MinimumWidth, qRound(width)), qMax(MinimumHeight, qRound(height)));
}

void EditionController::titleClicked()
{
    qCDebug(lcEdition) << "titleClicked";
}

void EditionController::showSettings()
{
    callWindow("showSettings");
}

void EditionController::setMapSizeByMax(double width, double height)
{
    // Only the width counts for the map's columns; a negative one is taken as 0.
    Q_UNUSED(height)
    m_taskMap.setColumnWidth(qMax(0, qRound(width)));
}

void EditionController::tapAction(double x, double y, bool doubleTap)
{
    qCDebug(lcEdition) << "tapAction" << x << y << doubleTap;
}

void EditionController::addPinchAction(double x, double y)
{
    qCDebug(lcEdition) << "addPinchAction" << x << y;
}

void EditionController::flagOrAddPinchAction(double x, double y, int level)
{
    qCDebug(lcEdition) << "flagOrAddPinchAction" << x << y << level;
}

void EditionController::completePinchAction(double x, double y)
{
    qCDebug(lcEdition) << "completePinchAction" << x << y;
}

void EditionController::debugScreen()
{
    // Without a window the screen is null as well, so the one check below covers both cases.
    const QScreen *screen = m_window ? m_window->screen() : nullptr;
    if (!screen)
        return;
    qCDebug(lcEdition) << "screen" << screen->name() << screen->geometry() << "dpi" << screen->logicalDotsPerInch()
                       << "ratio" << screen->devicePixelRatio();
}
