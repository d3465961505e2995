#include "addlink.h"
#include "programprocess.h"
#include "singleinstance.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

namespace {
constexpr int Runs = 50;
constexpr int StartTimeoutMs = 30000;
constexpr int HandOverTimeoutMs = 5000;
// The kill comes at a random moment of this much adding.
constexpr int LongestAddingMs = 1500;
const QString CheckConnection = QStringLiteral("CHECK");

QString noteOf(const QString &name)
{
    return QStringLiteral("<p>The note of <b>%1</b></p>").arg(name);
}

struct StoredAdds
{
    int tasks = 0;
    QSet<QString> names;
    QStringList broken;
};

// Every task the adds stored, and those that lack their note or its mark
// as rich text.
StoredAdds readStoredAdds(const QString &databaseFile)
{
    StoredAdds stored;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CheckConnection);
        db.setDatabaseName(databaseFile);
        if (!db.open()) {
            stored.broken << QStringLiteral("the database does not open: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.exec(QStringLiteral("select name, comment, delegatedto from aiitems where name like 'Add %'"));
            while (query.next()) {
                ++stored.tasks;
                const QString name = query.value(0).toString();
                stored.names.insert(name);
                if (query.value(1).toString() != noteOf(name) || query.value(2).toString() != QLatin1String("1"))
                    stored.broken << QStringLiteral("%1 (note \"%2\", mark \"%3\")")
                                         .arg(name, query.value(1).toString(), query.value(2).toString());
            }
        }
    }
    QSqlDatabase::removeDatabase(CheckConnection);
    return stored;
}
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
            // The channel of the running program, as a second start finds it.
            const std::unique_ptr<SingleInstance> channel = program.handOverChannel();
            QVERIFY(channel->isRunning());

            const pid_t pid = pid_t(program.process().processId());
            const int killAfterMs = int(QRandomGenerator::global()->bounded(LongestAddingMs));
            std::atomic<bool> killed{false};
            std::thread killer([pid, killAfterMs, &killed] {
                std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
                killed = true;
                ::kill(pid, SIGKILL);
            });
            // Adds are handed over until the kill cuts the channel.
            bool handedOver = true;
            while (handedOver) {
                const QString name = QStringLiteral("Add %1").arg(++sent);
                handedOver = channel->sendMessage(AddLink::build(name, noteOf(name), true, false), HandOverTimeoutMs).kind
                             == SingleInstance::Answer::Kind::Taken;
                if (handedOver)
                    acknowledged << name;
                else if (killed)
                    ++killedWhileAdding;
            }
            killer.join();
            QVERIFY(program.process().waitForFinished(StartTimeoutMs));
            QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);

            const StoredAdds stored = readStoredAdds(program.databaseFile());
            QVERIFY2(stored.broken.isEmpty(), qPrintable(QStringLiteral("after run %1: ").arg(run + 1)
                                                         + stored.broken.join(QStringLiteral("; "))));
            QStringList lost;
            for (const QString &name : qAsConst(acknowledged)) {
                if (!stored.names.contains(name))
                    lost << name;
            }
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("after run %1, taken but not stored: ").arg(run + 1)
                                                + lost.join(QStringLiteral(", "))));
        }
        const StoredAdds stored = readStoredAdds(program.databaseFile());
        qInfo("%d tasks stored of %d sent; %d of %d kills came while adds were handed over", stored.tasks, sent,
              killedWhileAdding, Runs);
        // The kills met the program at work, or the test proves nothing.
        QVERIFY(stored.tasks > Runs);
        QVERIFY(killedWhileAdding > Runs / 2);
    }
};

QUORVANE_TEST_MAIN(TestInterruptedAdds)
#include "tst_interruptedadds.moc"
