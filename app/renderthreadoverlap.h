#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>

class QQuickWindow;

// Keeps a Quick window's GUI thread working while the window's render thread
// draws, where an OpenGL driver draws on the processor and a window's first
// frames compile its programs (tens to hundreds of milliseconds each). Qt's
// threaded render loop has the GUI thread wait for a whole frame after every
// expose, and for the frame being drawn before each new one. Followed, the
// window's first exposed frame leaves its content out (the window's colour
// only, drawn at once); the content comes in the frame after it. An expose or
// an update asked for while a frame is drawn waits for that frame's swap
// instead of holding the GUI thread: one update follows the swap. The thread
// still waits while the scene is handed over (the sync), as always. The
// driver builds one window's code at a time, so a window first shown while
// another draws would wait for that one's frame too: whenNoFrameIsDrawn()
// shows it after. Meant for the start, until it rests.
class RenderThreadOverlap : public QObject
{
    Q_OBJECT

public:
    // How long an update waits for a drawn frame's swap at most: a frame that
    // never swaps does not hold the window's updates for good.
    static constexpr int SwapWaitLimitMs = 1000;

    // Before the window is first shown. Only where the scenes are drawn by an
    // OpenGL driver on the processor (chooseSceneGraphBackend() ran); the
    // window's own render loop elsewhere.
    static void follow(QQuickWindow *window);
    // The same, whatever draws the scenes (for the tests).
    static void followAlways(QQuickWindow *window);
    // Runs the step now, or once no followed window draws a frame, while the
    // context lives.
    static void whenNoFrameIsDrawn(QObject *context, const std::function<void()> &step);
    // Whether a followed window draws a frame, or is about to draw its
    // content's first.
    static bool anyFrameDrawn();
    // Once the start's first frames are drawn: from then on each window
    // paces its frames as Qt does, which shows a change a little sooner.
    static void stopFollowing();

    ~RenderThreadOverlap() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit RenderThreadOverlap(QQuickWindow *window);

    // A frame begun and not swapped yet.
    bool frameDrawn() const { return m_framesBegun.load() > m_framesSwapped.load(); }
    // That, or the content's first frame asked for and not swapped yet.
    bool drawsSoon() const { return frameDrawn() || m_framesSwapped.load() < m_contentFrame; }
    static void runWaitingSteps();
    QQuickWindow *window() const;
    // The content comes in the next frame, after the first one without it.
    void showContent();
    void releaseUpdate();
    // On the GUI thread, after a frame's swap.
    void swapped();
    void awaitSwap();
    void holdUpdate();

    // Counted on the render thread: frames whose drawing began, and swapped.
    std::atomic<int> m_framesBegun{0};
    std::atomic<int> m_framesSwapped{0};
    bool m_contentShown = false;
    // The number of swaps by the end of the content's first frame.
    int m_contentFrame = 0;
    qreal m_contentOpacity = 1;
    bool m_updateHeld = false;
    QTimer m_swapWait;
};
