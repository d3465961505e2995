#include "handedoveradds.h"
#include "programprocess.h"
#include "testenvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int StartTimeoutMs = 30000;
constexpr int HandOverTimeoutMs = 5000;
constexpr int Links = 50;
constexpr int KilledRuns = 8;
// The kill comes at a random moment of this much adding.
constexpr int LongestAddingMs = 800;
const QString LinkPrefix = QStringLiteral("Link ");
const QStringList EditionScene = {QStringLiteral("--main-scene"), QStringLiteral("edition")};
} // namespace

// Add links that other programs hand over while the edition's window runs
// (--main-scene edition), sent to the real program in a process of its
// own: each is answered as taken only once its task is in the database
// file, and a program killed (SIGKILL) among the links has lost none of
// those it answered so.
class TestEditionLinks : public QObject
{
    Q_OBJECT

private slots:
    void eachLinkIsInTheFileWhenAnswered()
    {
        QTemporaryDir home;
        ProgramProcess program(home.path());
        QVERIFY2(startEdition(program), program.output().right(2000).constData());
        const std::unique_ptr<SingleInstance> channel = HandedOverAdds::channelOf(program);
        for (int i = 1; i <= Links; ++i) {
            const QString name = LinkPrefix + QString::number(i);
            const SingleInstance::Answer answer = channel->sendMessage(HandedOverAdds::linkOf(name), HandOverTimeoutMs);
            QVERIFY2(answer.kind == SingleInstance::Answer::Kind::Taken, qPrintable(answer.reason));
            const HandedOverAdds::Stored stored = HandedOverAdds::read(program.databaseFile(), LinkPrefix);
            QVERIFY2(stored.names.contains(name), qPrintable(name + QStringLiteral(" was answered before it was stored")));
            QVERIFY2(stored.broken.isEmpty(), qPrintable(stored.broken.join(QStringLiteral(", "))));
        }
        // None waits on disk for a later start: each went into the database.
        const QDir kept(home.filePath(QStringLiteral("xdg_data_home/zanderwick/QuorvaneMe/handed-over links")));
        QVERIFY(!kept.exists() || kept.entryList(QDir::Files).isEmpty());
    }

    void aKillAmongTheLinksLosesNoneAnswered()
    {
        QTemporaryDir home;
        ProgramProcess program(home.path());
        int sent = 0;
        int killedWhileAdding = 0;
        QStringList acknowledged;
        for (int run = 0; run < KilledRuns; ++run) {
            QVERIFY2(startEdition(program), program.output().right(2000).constData());
            const std::unique_ptr<SingleInstance> channel = HandedOverAdds::channelOf(program);
            const HandedOverAdds::KilledRun killed =
                HandedOverAdds::handOverUntilKilled(program, *channel, LongestAddingMs, LinkPrefix, sent);
            acknowledged << killed.acknowledged;
            killedWhileAdding += killed.killedWhileAdding ? 1 : 0;
            QVERIFY(program.process().waitForFinished(StartTimeoutMs));
            QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);
            const HandedOverAdds::Stored stored = HandedOverAdds::read(program.databaseFile(), LinkPrefix);
            QVERIFY2(stored.broken.isEmpty(), qPrintable(QStringLiteral("after run %1: ").arg(run + 1)
                                                         + stored.broken.join(QStringLiteral(", "))));
            const QStringList lost = HandedOverAdds::missing(acknowledged, stored);
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("after run %1, answered but not stored: ").arg(run + 1)
                                                + lost.join(QStringLiteral(", "))));
        }
        qInfo("%d links answered of %d sent; %d of %d kills came while links were handed over",
              int(acknowledged.size()), sent, killedWhileAdding, KilledRuns);
        // The kills met the program at work, or the test proves nothing.
        QVERIFY(acknowledged.size() > KilledRuns);
        QVERIFY(killedWhileAdding > KilledRuns / 2);
    }

private:
    // The edition started; it shows its Inbox, so it takes the links itself.
    static bool startEdition(ProgramProcess &program)
    {
        QProcessEnvironment environment = program.environment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("quorvane.app.debug=true\nquorvane.edition.debug=true"));
        program.process().setProcessEnvironment(environment);
        program.start(EditionScene);
        return QTest::qWaitFor([&program] { return program.output().contains("showing the list \"GLOBAL INBOX\""); },
                               StartTimeoutMs);
    }
};

QUORVANE_TEST_MAIN(TestEditionLinks)
#include "tst_editionlinks.moc"
