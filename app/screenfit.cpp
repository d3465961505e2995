#include "screenfit.h"

#include "droptargetarea.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <memory>

namespace ScreenFit {
QRect fitted(const QRect &client, const QMargins &frame, const QRect &available)
{
    if (!available.isValid() || !client.isValid())
        return client;
    QRect rect = client;
    rect.setWidth(qMin(rect.width(), available.width() - frame.left() - frame.right()));
    rect.setHeight(qMin(rect.height(), available.height() - frame.top() - frame.bottom()));
    const int left = available.left() + frame.left();
    const int top = available.top() + frame.top();
    const int right = available.left() + available.width() - frame.right() - rect.width();
    const int bottom = available.top() + available.height() - frame.bottom() - rect.height();
    rect.moveTo(qBound(left, rect.x(), qMax(left, right)), qBound(top, rect.y(), qMax(top, bottom)));
    return rect;
}

namespace {
// Without a window system (an offscreen run) the screen's size is made up:
// nothing is fitted to it.
bool hasRealScreens()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}
} // namespace

QRect primaryAvailableGeometry()
{
    if (!hasRealScreens())
        return QRect();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    // The drop target's tab stays on top at its edge of the screen: the
    // window lies beside it.
    QRect free = screen->availableGeometry();
    const QRect tab = DropTargetArea::area(screen->geometry(), false);
    if (tab.isEmpty() || !tab.intersects(free))
        return free;
    if (DropTargetArea::storedPosition() == DropTargetArea::Left)
        free.setLeft(qMax(free.left(), tab.right() + 1));
    else
        free.setRight(qMin(free.right(), tab.left() - 1));
    return free;
}

void fitOnceFramed(QWindow *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow || !hasRealScreens())
        return;
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow, [quickWindow, firstFrame] {
        // Until the window manager has framed the window its frame reads as none.
        if (quickWindow->frameMargins().isNull())
            return;
        QObject::disconnect(*firstFrame);
        const QRect fit = fitted(quickWindow->geometry(), quickWindow->frameMargins(), primaryAvailableGeometry());
        if (fit != quickWindow->geometry())
            quickWindow->setGeometry(fit);
    }, Qt::QueuedConnection);
}
} // namespace ScreenFit
