// A Quick window whose render thread draws slowly, as a driver that draws on
// the processor draws a frame that compiles: in a real X display, drawn by
// its OpenGL in Qt's threaded render loop, the GUI thread of a followed
// window goes on meanwhile and loses no update; the first frame it exposes
// shows the window's colour only, the content in the frames after it.
#include "renderthreadoverlap.h"
#include "scenegraphbackend.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {
// Far above a frame of this window and below the test's patience.
constexpr int SlowFrameMs = 300;
constexpr int WatchMs = 1500;
constexpr int ChangeIntervalMs = 10;
constexpr int FrameWaitMs = 5000;
const QColor WindowColour(0, 0, 255);
const QColor ContentColour(255, 0, 0);
const QColor ChangedColour(0, 255, 0);

// An item filled with one colour.
class ColourItem : public QQuickItem
{
public:
    ColourItem() { setFlag(ItemHasContents); }

    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override
    {
        auto *rect = static_cast<QSGSimpleRectNode *>(node);
        if (!rect)
            rect = new QSGSimpleRectNode;
        rect->setRect(boundingRect());
        rect->setColor(m_colour);
        return rect;
    }

private:
    QColor m_colour = ContentColour;
};

// A window filled by one such item, whose render thread notes the centre's
// colour of each frame it draws and, when told to, sleeps in each frame.
class DrawnWindow
{
public:
    explicit DrawnWindow(bool followed)
    {
        m_window.setColor(WindowColour);
        m_window.resize(200, 150);
        m_content.setParentItem(m_window.contentItem());
        m_content.setSize(m_window.size());
        if (followed)
            RenderThreadOverlap::followAlways(&m_window);
        QObject::connect(
            &m_window, &QQuickWindow::beforeRendering, &m_window,
            [this] {
                m_drawing = true;
                if (m_slow)
                    QThread::msleep(SlowFrameMs);
            },
            Qt::DirectConnection);
        QObject::connect(
            &m_window, &QQuickWindow::afterRendering, &m_window, [this] { noteCentre(); }, Qt::DirectConnection);
    }

    QQuickWindow &window() { return m_window; }
    void setColour(const QColor &colour) { m_content.setColour(colour); }
    void setSlowFrames(bool slow) { m_slow = slow; }
    int frames() const { return m_frames; }
    bool drawing() const { return m_drawing; }
    QColor firstCentre() const { return QColor(m_firstCentre.load()); }
    QColor lastCentre() const { return QColor(m_lastCentre.load()); }

private:
    // On the render thread, its context current.
    void noteCentre()
    {
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        const QSize pixels = m_window.size() * m_window.effectiveDevicePixelRatio();
        uchar rgba[4] = {};
        gl->glReadPixels(pixels.width() / 2, pixels.height() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        const QRgb centre = qRgb(rgba[0], rgba[1], rgba[2]);
        if (m_frames.load() == 0)
            m_firstCentre = centre;
        m_lastCentre = centre;
        ++m_frames;
        m_drawing = false;
    }

    QQuickWindow m_window;
    ColourItem m_content;
    std::atomic<bool> m_slow{false};
    std::atomic<bool> m_drawing{false};
    std::atomic<int> m_frames{0};
    std::atomic<QRgb> m_firstCentre{0};
    std::atomic<QRgb> m_lastCentre{0};
};

// The longest the GUI thread went without serving its timers while the
// window's content changed every few milliseconds.
qint64 longestHoldWhileChanging(DrawnWindow &drawn)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    int changes = 0;
    QTimer change;
    change.setInterval(ChangeIntervalMs);
    QObject::connect(&change, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
        drawn.setColour(++changes % 2 ? ChangedColour : ContentColour);
    });
    change.start();
    QTest::qWait(WatchMs);
    change.stop();
    return longest;
}

bool shownAfterItsFirstFrame(DrawnWindow &drawn)
{
    drawn.window().show();
    return QTest::qWaitForWindowExposed(&drawn.window()) && QTest::qWaitFor([&] { return drawn.frames() >= 2; }, FrameWaitMs);
}
} // namespace

class TestRenderThreadOverlap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        chooseSceneGraphBackend();
        if (QQuickWindow::sceneGraphBackend() == QLatin1String("software"))
            QSKIP("the display has no OpenGL");
    }

    // Unfollowed, the GUI thread waits for each slow frame before asking
    // for the next: the fault the follow mends.
    void theGuiThreadGoesOnWhileAFrameIsDrawn_data()
    {
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("held");
        QTest::newRow("followed") << true << false << false;
        QTest::newRow("as Qt draws it") << false << false << true;
        QTest::newRow("followed no more") << true << true << true;
    }

    void theGuiThreadGoesOnWhileAFrameIsDrawn()
    {
        QFETCH(bool, followed);
        QFETCH(bool, stopped);
        QFETCH(bool, held);
        DrawnWindow drawn(followed);
        QVERIFY(shownAfterItsFirstFrame(drawn));
        if (stopped)
            RenderThreadOverlap::stopFollowing();
        drawn.setSlowFrames(true);
        const qint64 longest = longestHoldWhileChanging(drawn);
        drawn.setSlowFrames(false);
        QCOMPARE(longest >= SlowFrameMs / 2, held);
    }

    // What changes while a frame is drawn comes in a frame after it.
    void anUpdateAskedForWhileAFrameIsDrawnIsDrawn()
    {
        DrawnWindow drawn(true);
        QVERIFY(shownAfterItsFirstFrame(drawn));
        drawn.setSlowFrames(true);
        drawn.setColour(ChangedColour);
        QVERIFY(QTest::qWaitFor([&] { return drawn.lastCentre() == ChangedColour; }, FrameWaitMs));
        // Asked for in the middle of the next slow frame.
        const int framesBefore = drawn.frames();
        drawn.setColour(ContentColour);
        QTest::qWait(SlowFrameMs / 2);
        drawn.setColour(ChangedColour);
        QVERIFY(QTest::qWaitFor([&] { return drawn.frames() > framesBefore + 1; }, FrameWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return drawn.lastCentre() == ChangedColour; }, FrameWaitMs));
        drawn.setSlowFrames(false);
    }

    void theFirstExposedFrameShowsTheWindowsColourOnly_data()
    {
        QTest::addColumn<bool>("followed");
        QTest::addColumn<QColor>("firstFrame");
        QTest::newRow("followed") << true << WindowColour;
        QTest::newRow("as Qt draws it") << false << ContentColour;
    }

    void theFirstExposedFrameShowsTheWindowsColourOnly()
    {
        QFETCH(bool, followed);
        QFETCH(QColor, firstFrame);
        DrawnWindow drawn(followed);
        QVERIFY(shownAfterItsFirstFrame(drawn));
        QCOMPARE(drawn.firstCentre(), firstFrame);
        QVERIFY(QTest::qWaitFor([&] { return drawn.lastCentre() == ContentColour; }, FrameWaitMs));
        QCOMPARE(drawn.window().contentItem()->opacity(), 1.0);
    }

    // A window shown while a followed one draws waits for that frame; one
    // that stops being followed before its first frame shows its content.
    void aWindowShownWhileAnotherDrawsWaitsForItsFrame()
    {
        DrawnWindow drawing(true);
        QVERIFY(shownAfterItsFirstFrame(drawing));
        drawing.setSlowFrames(true);
        drawing.setColour(ChangedColour);
        QVERIFY(QTest::qWaitFor([&] { return drawing.drawing(); }, FrameWaitMs));
        QElapsedTimer waited;
        waited.start();
        qint64 shownAfterMs = -1;
        DrawnWindow next(true);
        RenderThreadOverlap::whenNoFrameIsDrawn(&next.window(), [&] {
            shownAfterMs = waited.elapsed();
            next.window().show();
        });
        QVERIFY(QTest::qWaitFor([&] { return shownAfterMs >= 0; }, FrameWaitMs));
        QVERIFY2(shownAfterMs >= SlowFrameMs / 3, qPrintable(QString::number(shownAfterMs)));
        drawing.setSlowFrames(false);
        RenderThreadOverlap::stopFollowing();
        QVERIFY(QTest::qWaitFor([&] { return next.lastCentre() == ContentColour; }, FrameWaitMs));
    }

    // Hidden while a frame is drawn and shown again, it draws what it shows.
    void aWindowHiddenDuringAFrameDrawsWhenShownAgain()
    {
        DrawnWindow drawn(true);
        QVERIFY(shownAfterItsFirstFrame(drawn));
        drawn.setSlowFrames(true);
        drawn.setColour(ChangedColour);
        QTest::qWait(SlowFrameMs / 3);
        drawn.window().hide();
        drawn.setSlowFrames(false);
        drawn.setColour(ContentColour);
        const int framesBefore = drawn.frames();
        drawn.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.window()));
        QVERIFY(QTest::qWaitFor(
            [&] { return drawn.frames() > framesBefore && drawn.lastCentre() == ContentColour; }, FrameWaitMs));
        drawn.setColour(ChangedColour);
        QVERIFY(QTest::qWaitFor([&] { return drawn.lastCentre() == ChangedColour; }, FrameWaitMs));
    }
};

QUORVANE_TEST_MAIN(TestRenderThreadOverlap)

#include "tst_renderthreadoverlap.moc"
