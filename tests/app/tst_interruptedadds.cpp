#include "handedoveradds.h"
#include "programprocess.h"
#include "testenvironment.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int Runs = 50;
constexpr int StartTimeoutMs = 30000;
// The kill comes at a random moment of this much adding.
constexpr int LongestAddingMs = 1500;
const QString AddPrefix = QStringLiteral("Add ");
} // namespace

// The real program adding tasks with rich-text notes, as links handed over by
// other programs bring them, killed (SIGKILL) at a random moment of that
// work, fifty times over one database: every task stored is whole, and every
// add the program answered as taken is stored.
class TestInterruptedAdds : public QObject
{
    Q_OBJECT

private slots:
    void everyTakenAddIsStoredWhole()
    {
        QTemporaryDir home;
        ProgramProcess program(home.path());
        int sent = 0;
        int killedWhileAdding = 0;
        QStringList acknowledged;
        for (int run = 0; run < Runs; ++run) {
            program.start();
            QVERIFY2(program.waitUntilReady(StartTimeoutMs), program.output().right(2000).constData());
            const std::unique_ptr<SingleInstance> channel = HandedOverAdds::channelOf(program);
            QVERIFY(channel->isRunning());
            // Adds are handed over until the kill cuts the channel.
            const HandedOverAdds::KilledRun killed =
                HandedOverAdds::handOverUntilKilled(program, *channel, LongestAddingMs, AddPrefix, sent);
            acknowledged << killed.acknowledged;
            killedWhileAdding += killed.killedWhileAdding ? 1 : 0;
            QVERIFY(program.process().waitForFinished(StartTimeoutMs));
            QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);

            const HandedOverAdds::Stored stored = HandedOverAdds::read(program.databaseFile(), AddPrefix);
            QVERIFY2(stored.broken.isEmpty(), qPrintable(QStringLiteral("after run %1: ").arg(run + 1)
                                                         + stored.broken.join(QStringLiteral("; "))));
            const QStringList lost = HandedOverAdds::missing(acknowledged, stored);
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("after run %1, taken but not stored: ").arg(run + 1)
                                                + lost.join(QStringLiteral(", "))));
        }
        const HandedOverAdds::Stored stored = HandedOverAdds::read(program.databaseFile(), AddPrefix);
        qInfo("%d tasks stored of %d sent; %d of %d kills came while adds were handed over", stored.tasks, sent,
              killedWhileAdding, Runs);
        // The kills met the program at work, or the test proves nothing.
        QVERIFY(stored.tasks > Runs);
        QVERIFY(killedWhileAdding > Runs / 2);
    }
};

QUORVANE_TEST_MAIN(TestInterruptedAdds)
#include "tst_interruptedadds.moc"
