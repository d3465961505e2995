#include "journeytest.h"
#include "renderthreadoverlap.h"
#include "threadclock.h"
#include "userbounds.h"

#include <QElapsedTimer>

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
