#include "journeytest.h"
#include "renderthreadoverlap.h"
#include "threadclock.h"
#include "userbounds.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>

#include <atomic>
#include <functional>

namespace {
// The start's later steps (the parts made ahead at rest) come seconds after
// its first frame; the program rests once a window this long passes with
// less of the GUI thread's CPU than this.
constexpr int StartWatchMs = 4500;
constexpr int IdleWindowMs = 250;
constexpr qint64 IdleCpuNs = 8 * 1000000LL;
constexpr int RestLimitMs = 30000;
// The turn a user notices, with a frame and a half more for a slower
// machine, in the GUI thread's own CPU time: what a busy machine does not
// lengthen. (The clock's turns also wait for the windows' first frames.)
constexpr double MaxTurnCpuMs = UserBounds::TurnMs + UserBounds::UnnoticedMs;

bool waitUntilTheProgramRests()
{
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < RestLimitMs) {
        const qint64 cpuBefore = ThreadClock::nowNs();
        QTest::qWait(IdleWindowMs);
        if (ThreadClock::nowNs() - cpuBefore < IdleCpuNs && since.elapsed() >= StartWatchMs)
            return true;
    }
    return false;
}

// A window beside the program, followed as the program's windows are, with
// a frame that takes long on its render thread, as a first frame that
// builds its drawing code does.
class SlowFrameWindow
{
public:
    // Shown, and drawing that frame.
    bool showDrawingItsSlowFrame()
    {
        m_window.resize(80, 80);
        RenderThreadOverlap::followAlways(&m_window);
        QObject::connect(
            &m_window, &QQuickWindow::beforeRendering, &m_window,
            [this] {
                if (!m_slowFrameAsked.exchange(false))
                    return;
                m_drawing = true;
                QThread::msleep(SlowFrameMs);
                m_drawing = false;
            },
            Qt::DirectConnection);
        m_window.show();
        // The frames of an expose hold the GUI thread until they are drawn:
        // the slow frame is one asked for once they are.
        if (!QTest::qWaitForWindowExposed(&m_window))
            return false;
        QTest::qWait(ExposedFramesMs);
        m_slowFrameAsked = true;
        m_window.update();
        return QTest::qWaitFor([this] { return m_drawing.load(); });
    }
    bool drawing() const { return m_drawing; }

private:
    // Below the time after which a frame that never swapped counts as swapped.
    static constexpr int SlowFrameMs = RenderThreadOverlap::SwapWaitLimitMs * 9 / 10;
    static constexpr int ExposedFramesMs = 300;

    QQuickWindow m_window;
    std::atomic<bool> m_slowFrameAsked{false};
    std::atomic<bool> m_drawing{false};
};

// The windows shown while `meanwhile` holds, the splash aside.
class WindowsShownMeanwhile : public QObject
{
public:
    explicit WindowsShownMeanwhile(std::function<bool()> meanwhile)
        : m_meanwhile(std::move(meanwhile))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WindowsShownMeanwhile() override { QCoreApplication::instance()->removeEventFilter(this); }
    const QStringList &windows() const { return m_windows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType() && watched != Journey::splashWindow()
            && m_meanwhile())
            m_windows << QString::fromLatin1(watched->metaObject()->className());
        return false;
    }

private:
    std::function<bool()> m_meanwhile;
    QStringList m_windows;
};

QString figures(const TurnMeter::Watch &turns)
{
    return QStringLiteral("%1 turns, the longest %2 ms of the CPU (the longest of its own %3 ms, on the clock %4 ms)")
        .arg(turns.turns())
        .arg(turns.longestCpuNs() / 1e6, 0, 'f', 1)
        .arg(turns.longestOwn().ownNs() / 1e6, 0, 'f', 1)
        .arg(turns.longest().wallNs / 1e6, 0, 'f', 1);
}
} // namespace

// What the user meets while the program starts: from the launch until the
// program rests, the windows it shows answer, each turn of the GUI thread
// short enough to go unnoticed.
class TestStartJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void returningStartAnswersInEveryTurnUntilItRests()
    {
        startAnswersUntilItRests(Journey::Launch::Returning);
    }

    void firstStartAnswersInEveryTurnUntilItRests()
    {
        startAnswersUntilItRests(Journey::Launch::First);
    }

    // The edition's window, drawn while the start goes on, shows its content
    // and paces its frames as Qt does once the start rests.
    void editionStartAnswersInEveryTurnUntilItRests()
    {
        m_journey->setMainScene(QStringLiteral("edition"));
        watchTheStartUntilItRests(Journey::Launch::Returning);
        if (QTest::currentTestFailed())
            return;
        SEEN(m_journey->screen().text(QStringLiteral("Inbox")));
        QCOMPARE(m_journey->window()->contentItem()->opacity(), 1.0);
        QVERIFY(!RenderThreadOverlap::anyFrameDrawn());
        QVERIFY(!m_journey->window()->findChild<RenderThreadOverlap *>());
    }

    // While another window draws a frame, the program's windows wait to
    // show until it is drawn: the driver builds one window's code at a
    // time, so their first frames, which Qt has the GUI thread wait for,
    // would wait for that frame too. Only the splash shows at once.
    void windowsShowOnceAnotherWindowsFrameIsDrawn_data()
    {
        QTest::addColumn<QString>("mainScene");
        QTest::newRow("main window") << QString();
        QTest::newRow("edition") << QStringLiteral("edition");
    }
    void windowsShowOnceAnotherWindowsFrameIsDrawn()
    {
        QFETCH(QString, mainScene);
        m_journey->setMainScene(mainScene);
        SlowFrameWindow slow;
        QVERIFY(slow.showDrawingItsSlowFrame());
        const WindowsShownMeanwhile shown([&slow] { return slow.drawing(); });
        STEP(m_journey->start());
        QVERIFY2(shown.windows().isEmpty(),
                 qPrintable(QStringLiteral("shown while another window drew a frame: ")
                                + shown.windows().join(QStringLiteral(", "))));
    }

private:
    void startAnswersUntilItRests(Journey::Launch launch)
    {
        watchTheStartUntilItRests(launch);
        if (QTest::currentTestFailed())
            return;
        SEEN(m_journey->screen().list().title == QStringLiteral("Inbox"));
    }

    void watchTheStartUntilItRests(Journey::Launch launch)
    {
        m_journey->watchTurnsFromLaunch();
        STEP(m_journey->start(launch));
        QVERIFY2(waitUntilTheProgramRests(), "the program did not come to rest");
        QVERIFY2(!Journey::splashWindow(), "the splash stayed");
        const TurnMeter::Watch turns = *m_journey->turnsFromLaunch();
        qInfo().noquote() << figures(turns);
        QVERIFY2(turns.longestCpuNs() / 1e6 <= MaxTurnCpuMs, qPrintable(figures(turns)));
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list \"%1\" with texts: %2")
            .arg(m_journey->screen().list().title, m_journey->screen().texts().join(QStringLiteral(", ")));
    }
};

JOURNEY_MAIN(TestStartJourneys)
#include "tst_startjourneys.moc"
