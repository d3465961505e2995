#include "renderthreadoverlap.h"

#include "scenegraphbackend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {
struct WaitingStep
{
    QPointer<QObject> context;
    std::function<void()> step;
};

std::vector<QPointer<RenderThreadOverlap>> &followedWindows()
{
    static std::vector<QPointer<RenderThreadOverlap>> followed;
    return followed;
}

std::vector<WaitingStep> &waitingSteps()
{
    static std::vector<WaitingStep> waiting;
    return waiting;
}
} // namespace

void RenderThreadOverlap::follow(QQuickWindow *window)
{
    if (window && openGLDrawsOnTheProcessor())
        followAlways(window);
}

void RenderThreadOverlap::followAlways(QQuickWindow *window)
{
    if (window && !window->findChild<RenderThreadOverlap *>(QString(), Qt::FindDirectChildrenOnly))
        new RenderThreadOverlap(window);
}

void RenderThreadOverlap::whenNoFrameIsDrawn(QObject *context, const std::function<void()> &step)
{
    if (!anyFrameDrawn()) {
        step();
        return;
    }
    waitingSteps().push_back({context, step});
    for (const QPointer<RenderThreadOverlap> &overlap : followedWindows()) {
        if (overlap && overlap->drawsSoon())
            overlap->awaitSwap();
    }
}

void RenderThreadOverlap::stopFollowing()
{
    const std::vector<QPointer<RenderThreadOverlap>> followed = std::exchange(followedWindows(), {});
    for (const QPointer<RenderThreadOverlap> &overlap : followed) {
        if (!overlap)
            continue;
        overlap->window()->removeEventFilter(overlap);
        overlap->m_swapWait.stop();
        overlap->showContent();
        overlap->releaseUpdate();
        overlap->deleteLater();
    }
    runWaitingSteps();
}

RenderThreadOverlap::RenderThreadOverlap(QQuickWindow *window)
    : QObject(window)
{
    followedWindows().push_back(this);
    m_swapWait.setSingleShot(true);
    m_swapWait.setInterval(SwapWaitLimitMs);
    // A frame that never swapped counts as swapped: later frames are held
    // for at most one frame too few, never for good.
    connect(&m_swapWait, &QTimer::timeout, this, [this] {
        m_framesSwapped.store(qMax(m_framesBegun.load(), m_contentFrame));
        swapped();
    });
    // A render loop that draws on the GUI thread holds it anyway: its frames
    // are not counted.
    connect(
        window, &QQuickWindow::beforeRendering, this,
        [this] {
            if (QThread::currentThread() != thread())
                ++m_framesBegun;
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (QThread::currentThread() != thread())
                ++m_framesSwapped;
            QMetaObject::invokeMethod(this, &RenderThreadOverlap::swapped, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    m_contentShown = window->isExposed();
    if (!m_contentShown) {
        m_contentOpacity = window->contentItem()->opacity();
        window->contentItem()->setOpacity(0);
    }
    window->installEventFilter(this);
}

RenderThreadOverlap::~RenderThreadOverlap()
{
    // Gone with its window: what waited for its frames goes on.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), &RenderThreadOverlap::runWaitingSteps);
}

bool RenderThreadOverlap::anyFrameDrawn()
{
    const auto &followed = followedWindows();
    return std::any_of(followed.begin(), followed.end(),
                       [](const QPointer<RenderThreadOverlap> &overlap) { return overlap && overlap->drawsSoon(); });
}

void RenderThreadOverlap::runWaitingSteps()
{
    auto &followed = followedWindows();
    followed.erase(std::remove(followed.begin(), followed.end(), nullptr), followed.end());
    // A step may show a window that draws at once: the rest wait for it.
    while (!waitingSteps().empty() && !anyFrameDrawn()) {
        const WaitingStep waiting = waitingSteps().front();
        waitingSteps().erase(waitingSteps().begin());
        if (waiting.context)
            waiting.step();
    }
}

QQuickWindow *RenderThreadOverlap::window() const
{
    return static_cast<QQuickWindow *>(parent());
}

void RenderThreadOverlap::showContent()
{
    if (std::exchange(m_contentShown, true))
        return;
    m_contentFrame = m_framesSwapped.load() + 1;
    window()->contentItem()->setOpacity(m_contentOpacity);
}

void RenderThreadOverlap::releaseUpdate()
{
    if (std::exchange(m_updateHeld, false))
        window()->requestUpdate();
}

void RenderThreadOverlap::swapped()
{
    if (frameDrawn())
        return;
    showContent();
    releaseUpdate();
    if (drawsSoon())
        return;
    m_swapWait.stop();
    runWaitingSteps();
}

void RenderThreadOverlap::awaitSwap()
{
    if (!m_swapWait.isActive())
        m_swapWait.start();
}

// Installed on its window only.
bool RenderThreadOverlap::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
        // A window that goes out of sight lets its render loop stop drawing.
        if (!window()->isExposed()) {
            m_updateHeld = false;
            return false;
        }
        // The render thread runs while it draws: the update that follows
        // the swap draws the window whole again, at its new size.
        if (m_contentShown && frameDrawn()) {
            holdUpdate();
            return true;
        }
        return false;
    case QEvent::UpdateRequest:
        if (frameDrawn()) {
            holdUpdate();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void RenderThreadOverlap::holdUpdate()
{
    m_updateHeld = true;
    awaitSwap();
}
