#include "addlink.h"
#include "programprocess.h"
#include "singleinstance.h"
#include "testenvironment.h"
#include "xadbhelper.h"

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
constexpr int StartTimeoutMs = 30000;
constexpr int HandOverTimeoutMs = 5000;
constexpr int Links = 50;
constexpr int KilledRuns = 8;
// The kill comes at a random moment of this much adding.
constexpr int LongestAddingMs = 800;
const QString CheckConnection = QStringLiteral("CHECK");
const QStringList EditionScene = {QStringLiteral("--main-scene"), QStringLiteral("edition")};

QString noteOf(const QString &name)
{
    return QStringLiteral("<p>The note of <b>%1</b></p>").arg(name);
}

struct StoredLinks
{
    QSet<QString> inbox;
    // Those stored without their note or its mark as rich text, or outside the Inbox.
    QStringList broken;
};

StoredLinks readStoredLinks(const QString &databaseFile)
{
    StoredLinks stored;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CheckConnection);
        db.setDatabaseName(databaseFile);
        if (!db.open()) {
            stored.broken << QStringLiteral("the database does not open: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.exec(QStringLiteral("select name, comment, delegatedto, aiprojects_uid from aiitems "
                                      "where name like 'Link %'"));
            while (query.next()) {
                const QString name = query.value(0).toString();
                if (query.value(1).toString() != noteOf(name) || query.value(2).toString() != QLatin1String("1")
                    || query.value(3).toString() != QLatin1String("GLOBAL INBOX"))
                    stored.broken << name;
                else
                    stored.inbox.insert(name);
            }
        }
    }
    QSqlDatabase::removeDatabase(CheckConnection);
    return stored;
}

QString linkOf(const QString &name)
{
    return AddLink::build(name, noteOf(name), true, false);
}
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
        const std::unique_ptr<SingleInstance> channel = channelOf(program);
        for (int i = 1; i <= Links; ++i) {
            const QString name = QStringLiteral("Link %1").arg(i);
            const SingleInstance::Answer answer = channel->sendMessage(linkOf(name), HandOverTimeoutMs);
            QVERIFY2(answer.kind == SingleInstance::Answer::Kind::Taken, qPrintable(answer.reason));
            const StoredLinks stored = readStoredLinks(program.databaseFile());
            QVERIFY2(stored.inbox.contains(name), qPrintable(name + QStringLiteral(" was answered before it was stored")));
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
            const std::unique_ptr<SingleInstance> channel = channelOf(program);
            const pid_t pid = pid_t(program.process().processId());
            const int killAfterMs = int(QRandomGenerator::global()->bounded(LongestAddingMs));
            std::atomic<bool> killed{false};
            std::thread killer([pid, killAfterMs, &killed] {
                std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
                killed = true;
                ::kill(pid, SIGKILL);
            });
            bool handedOver = true;
            while (handedOver) {
                const QString name = QStringLiteral("Link %1").arg(++sent);
                handedOver = channel->sendMessage(linkOf(name), HandOverTimeoutMs).kind
                             == SingleInstance::Answer::Kind::Taken;
                if (handedOver)
                    acknowledged << name;
                else if (killed)
                    ++killedWhileAdding;
            }
            killer.join();
            QVERIFY(program.process().waitForFinished(StartTimeoutMs));
            QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);
            const StoredLinks stored = readStoredLinks(program.databaseFile());
            QVERIFY2(stored.broken.isEmpty(), qPrintable(QStringLiteral("after run %1: ").arg(run + 1)
                                                         + stored.broken.join(QStringLiteral(", "))));
            QStringList lost;
            for (const QString &name : qAsConst(acknowledged)) {
                if (!stored.inbox.contains(name))
                    lost << name;
            }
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

    // The channel of the running program, as a second start finds it.
    static std::unique_ptr<SingleInstance> channelOf(ProgramProcess &program)
    {
        qputenv("XDG_RUNTIME_DIR", program.environment().value(QStringLiteral("XDG_RUNTIME_DIR")).toUtf8());
        return std::make_unique<SingleInstance>(XADBHelper::baseName());
    }
};

QUORVANE_TEST_MAIN(TestEditionLinks)
#include "tst_editionlinks.moc"
