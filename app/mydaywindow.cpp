/*
 * Builds a separate Qt Quick tool window, places it beside the main window and passes commands on
 * to its scene. The constructor loads the scene, computes the place and only then lets size
 * changes reach the handler. The two static functions work on plain rectangles: one makes room in
 * the main window, the other places this window in what is left. Later access to the scene goes
 * through the root item and is skipped when that is null.
 */
#include "mydaywindow.h"

#include "applogging.h"
#include "namedcalls.h"
#include "pixelscale.h"
#include "scenetypes.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"
#include "xaqmlhelper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

namespace {
const QString SceneURL = QStringLiteral("qrc:///QMLUI/XAMyDayOverlay.qml");
constexpr int MinimumWidth = 320;
constexpr int MinimumHeight = 260;
constexpr int ScreenMargin = 100;
// Between the main window and My Day beside it, room for both frames.
constexpr int WindowGap = 12;
// The first-run cards and the task view's bars still read well in a main window this wide.
constexpr int FirstStartMainWidth = 700;
} // namespace

MyDayWindow::MyDayWindow(XAGlobalsHandler *globals, XAMyDayHandler *handler, const QRect &mainWindow,
                         QScreen *screen)
    : m_view(std::make_unique<QQuickView>())
{
    // Context properties go in before setSource, as the scene's bindings look these names up while
    // it loads.
    QQmlContext *context = m_view->rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    context->setContextProperty(QStringLiteral("QtMyDayHandler"), handler);
    qCDebug(lcApp) << "LOADING XAMyDayOverlay FROM " << SceneURL;
    XAQMLHelper::setAppImportPath(m_view->engine());
    registerListModelRelay();
    m_view->setSource(QUrl(SceneURL));
    if (!m_view->errors().isEmpty())
        qCWarning(lcApp) << "MY DAY ERROR ++++++++++++" << m_view->errors().constFirst().toString();
    m_view->setFlags(Qt::Tool);
    QCoreApplication::processEvents();

    const qreal scale = pixelScaleFactor();
    if (QQuickItem *root = rootItem()) {
        root->setProperty("pixelScaleFactor", scale);
        root->setProperty("baseColor", QStringLiteral("#e2000000"));
    }
    // The root item follows the window from here on, so the geometry set below also sizes the
    // scene.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setMinimumHeight(int(MinimumHeight * scale));
    m_view->setMinimumWidth(int(MinimumWidth * scale));

    const QSize size(handler->windowPrefsWidth(), handler->windowPrefsHeight());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect place = placement(screen ? screen->availableGeometry() : QRect(), size, scale, mainWindow);
    qCDebug(lcApp) << "LOADING MY DAY AT " << place.x() << place.y() << place.width() << place.height();
    if (screen)
        m_view->setScreen(screen);
    m_view->setGeometry(place);
    // Narrowed for a small screen, it keeps the size the user gave it.
    QObject::connect(m_view.get(), &QWindow::widthChanged, handler, &XAMyDayHandler::windowPrefsWidthChanged);
    QObject::connect(m_view.get(), &QWindow::heightChanged, handler, &XAMyDayHandler::windowPrefsHeightChanged);
    handler->setRootObject(rootItem());
}

MyDayWindow::~MyDayWindow() = default;

QQuickItem *MyDayWindow::rootItem() const
{
    return m_view->rootObject();
}

QRect MyDayWindow::placement(const QRect &available, const QSize &size, qreal scale, const QRect &mainWindow)
{
    // Right edges are x plus width, since QRect::right() is one pixel less.
    const int availableRight = available.x() + available.width();
    if (!mainWindow.isValid()) {
        const int margin = int(ScreenMargin * scale);
        return QRect(QPoint(availableRight - size.width() - margin, available.y() + margin), size);
    }
    const int gap = int(WindowGap * scale);
    // Moved up when the bottom would stick out; a window taller than the free area starts at its
    // top.
    const int top = qMax(available.top(), qMin(mainWindow.top(), available.top() + available.height() - size.height()));
    const int right = mainWindow.x() + mainWindow.width() + gap;
    // With 1920 free pixels from 0 at scale 1, a main window at x 200, 1200 wide, leaves 1920 -
    // 1412 = 508 here, so a 400 wide window goes to x 1412.
    const int roomRight = availableRight - right;
    const int roomLeft = mainWindow.x() - gap - available.x();
    if (roomRight >= size.width())
        return QRect(QPoint(right, top), size);
    if (roomLeft >= size.width())
        return QRect(QPoint(mainWindow.x() - gap - size.width(), top), size);
    // Both sides are narrower than the wanted width here. With the main window at x 100, 1450
    // wide, 358 pixels remain on the right, and a 400 wide window shrinks to 358.
    const int least = qMin(size.width(), int(MinimumWidth * scale));
    if (qMax(roomRight, roomLeft) >= least) {
        if (roomRight >= roomLeft)
            return QRect(right, top, roomRight, size.height());
        return QRect(available.x(), top, roomLeft, size.height());
    }
    // The size the user gave it, at the side the inspector takes.
    const int edge = qMin(mainWindow.x() + mainWindow.width(), availableRight);
    return QRect(QPoint(qMax(available.x(), edge - size.width()), top), size);
}

QRect MyDayWindow::roomBesideOnFirstStart(const QRect &available, const QRect &mainWindow, qreal scale)
{
    // A gap each side of My Day: its frame stays off the main window and on the screen.
    const int limit = available.x() + available.width() - int((2 * WindowGap + MinimumWidth) * scale);
    const int right = mainWindow.x() + mainWindow.width();
    if (!mainWindow.isValid() || right <= limit)
        return mainWindow;
    const int least = int(FirstStartMainWidth * scale);
    // On 1920 pixels at scale 1 the limit is 1576. A main window at x 200, 1500 wide, stays there
    // and shrinks to 1376; one at x 1000, 800 wide, moves to 876 to keep 700.
    const int left = qMax(available.x(), qMin(mainWindow.x(), limit - least));
    if (limit - left < least)
        return mainWindow;
    return QRect(left, mainWindow.y(), limit - left, mainWindow.height());
}

void MyDayWindow::showInFrontOf(QQuickWindow *mainWindow)
{
    // Without a window system (an offscreen run) windows have no order.
    if (!mainWindow || !m_view->isVisible() || !m_view->geometry().intersects(mainWindow->geometry())
        || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QQuickView *view = m_view.get();
    // The lambda must end its own connection, which connect returns only afterwards, hence the
    // shared holder. With the view as context it runs in the view's thread, though frameSwapped
    // may come from the render thread, and it goes with the view.
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = QObject::connect(mainWindow, &QQuickWindow::frameSwapped, view, [view, firstFrame] {
        QObject::disconnect(*firstFrame);
        view->raise();
    });
}

void MyDayWindow::show(const QString &list)
{
    // Asked for while open behind another window, it comes to the front.
    if (m_view->isVisible()) {
        m_view->raise();
        m_view->requestActivate();
    }
    // Shown first, so the scene's function runs after the window has been asked to appear.
    m_view->show();
    if (QQuickItem *root = rootItem())
        invokeSceneFunction(root, "showAsOverlay", {list});
}

void MyDayWindow::setLoadAnimation(bool on)
{
    if (QQuickItem *root = rootItem())
        root->setProperty("showLoadAnimation", on);
}
