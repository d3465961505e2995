/*
 * Runs the program as a child process, sends it links over a SingleInstance channel or a raw
 * socket, and checks its answers and the task rows in its SQLite file. The first test has a
 * program and home directory of its own, since it damages the database, kills the process and
 * starts it again. The others share the program that runningProgram() starts on first use, so
 * tasks stored by one test are still there for the next.
 */
#include "addlink.h"
#include "programprocess.h"
#include "singleinstance.h"
#include "startquestions.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>
#include <memory>

namespace {
constexpr int StartTimeoutMs = 30000;
constexpr int HandOverTimeoutMs = 5000;
constexpr int LinksDuringTheQuestion = 300;
const QString CheckConnection = QStringLiteral("CHECK");

// Names of the Inbox's tasks in the order they were stored.
QStringList inboxTaskNames(const QString &databaseFile)
{
    // Stays empty when the database cannot be opened or the query fails, so a caller that polls
    // simply tries again.
    QStringList names;
    {
        // The inner block ends the query and the connection handle before removeDatabase(), which
        // must not be called while either is in use. Removing the connection lets the next call
        // add the same name again.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CheckConnection);
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("select name from aiitems where aiprojects_uid = 'GLOBAL INBOX' order by id"));
            while (query.next())
                names << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(CheckConnection);
    return names;
}

QString linkNamed(const QString &name)
{
    return AddLink::build(name, QString(), false, false);
}
} // namespace

// Links handed over by second starts to the real program: taken only once
// stored (or kept on disk while a start-up question is up), refused with
// the reason when they cannot be added.
class TestHandedOverLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksDuringAStartQuestionAreAddedOnceTheDatabaseOpens()
    {
        QTemporaryDir home;
        ProgramProcess program(home.path());
        QVERIFY(writeDamagedDatabase(program.databaseFile()));
        program.start();
        // The failed open shows in the output before the first link goes out, so all 300 are sent
        // while the database is unavailable.
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("DB open error"), StartTimeoutMs);
        const std::unique_ptr<SingleInstance> channel = channelOf(program);
        QVERIFY(channel->isRunning());
        QStringList sent;
        for (int i = 1; i <= LinksDuringTheQuestion; ++i) {
            sent << QStringLiteral("Kept during the question %1").arg(i);
            const SingleInstance::Answer answer = channel->sendMessage(linkNamed(sent.last()), HandOverTimeoutMs);
            QVERIFY2(answer.kind == SingleInstance::Answer::Kind::Taken, qPrintable(answer.reason));
        }
        // Ended the hard way while the question is still up: what it took stays taken.
        program.process().kill();
        // The old process must be gone before its database file is renamed and the same home is
        // started again.
        QVERIFY(program.process().waitForFinished());

        // The user moves the damaged file away; the next start makes a new database.
        QVERIFY(QFile::rename(program.databaseFile(), program.databaseFile() + QStringLiteral(".damaged")));
        program.start();
        QVERIFY(program.waitUntilReady(StartTimeoutMs));
        // Adding may go on after the program is ready, so the count is polled until it reaches
        // 300. The comparison after it then catches a lost, repeated or reordered name.
        QTRY_COMPARE_WITH_TIMEOUT(inboxTaskNames(program.databaseFile()).size(), LinksDuringTheQuestion, StartTimeoutMs);
        QCOMPARE(inboxTaskNames(program.databaseFile()), sent);
        const QDir kept(home.filePath(QStringLiteral("xdg_data_home/zanderwick/QuorvaneMe/handed-over links")));
        // A directory that does not exist would list no files either, so its existence is checked
        // before its emptiness means anything.
        QVERIFY(kept.exists());
        QCOMPARE(kept.entryList(QDir::Files), QStringList());
    }

    void linkTakenIsStoredBeforeTheAnswer()
    {
        ProgramProcess &program = runningProgram();
        const std::unique_ptr<SingleInstance> channel = channelOf(program);
        for (int i = 1; i <= 20; ++i) {
            const QString name = QStringLiteral("Stored before the answer %1").arg(i);
            const SingleInstance::Answer answer = channel->sendMessage(linkNamed(name), HandOverTimeoutMs);
            QVERIFY2(answer.kind == SingleInstance::Answer::Kind::Taken, qPrintable(answer.reason));
            // Read once, without polling: a task stored shortly after the answer would fail here.
            QVERIFY2(inboxTaskNames(program.databaseFile()).contains(name), qPrintable(name));
        }
    }

    void refusedLinkSaysWhy_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        const QString longName(5000, QLatin1Char('n'));
        // Matches just the leading digits of the size, as the link is a little longer than its
        // 100,000-character name.
        QTest::newRow("100 KB link") << linkNamed(QString(100 * 1000, QLatin1Char('k'))) << QStringLiteral("100,0");
        QTest::newRow("name beyond the bound") << linkNamed(longName) << QStringLiteral("4,096");
        // Each %20 decodes to a space, so the name is three spaces rather than empty.
        QTest::newRow("name of spaces") << QStringLiteral("quorvane:///add?name=%20%20%20")
                                        << QStringLiteral("no visible character");
        QTest::newRow("not an add link") << QStringLiteral("quorvane:///remove?name=Milk")
                                         << QStringLiteral("does not add a task");
    }

    void refusedLinkSaysWhy()
    {
        QFETCH(QString, message);
        QFETCH(QString, reason);
        ProgramProcess &program = runningProgram();
        // The shared Inbox may already hold tasks, such as the 20 of the test before, so the count
        // is compared with itself and not with zero.
        const int before = inboxTaskNames(program.databaseFile()).size();
        const SingleInstance::Answer answer = channelOf(program)->sendMessage(message, HandOverTimeoutMs);
        QCOMPARE(int(answer.kind), int(SingleInstance::Answer::Kind::Refused));
        QVERIFY2(answer.reason.contains(reason), qPrintable(answer.reason));
        QCOMPARE(inboxTaskNames(program.databaseFile()).size(), before);
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    // A sender of another kind, which does not know the cap: the running
    // program refuses such a message by its size alone, and says why.
    void runningProgramRefusesAMessageBeyondTheCap()
    {
        ProgramProcess &program = runningProgram();
        const std::unique_ptr<SingleInstance> channel = channelOf(program);
        QLocalSocket socket;
        // Connects to the socket directly, without sendMessage(). For user id 1000 the file name
        // ends in "-1000.socket".
        socket.connectToServer(QDir(program.environment().value(QStringLiteral("XDG_RUNTIME_DIR")))
                                   .filePath(XADBHelper::baseName() + QStringLiteral("-%1.socket").arg(getuid())));
        QVERIFY(socket.waitForConnected(HandOverTimeoutMs));
        const QByteArray payload(SingleInstance::LargestMessageBytes + 1, 'x');
        QDataStream stream(&socket);
        // The length goes first as four big-endian bytes. writeRawData() then adds the payload
        // without a length of its own, which streaming the QByteArray would put in front.
        stream << quint32(payload.size());
        stream.writeRawData(payload.constData(), payload.size());
        // Waiting this way runs the event loop, which lets the socket send the payload and receive
        // the answer. It also ends when the socket closes.
        QVERIFY(QTest::qWaitFor([&socket] { return socket.bytesAvailable() >= 5 || !socket.isOpen(); }, HandOverTimeoutMs));
        const QByteArray answer = socket.readAll();
        QVERIFY2(answer.startsWith('\x15'), answer.toHex().constData());
        QVERIFY2(answer.contains("65,536"), answer.constData());
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    void cleanupTestCase() { m_running.reset(); }

private:
    // The channel of the running program, as a second start finds it.
    static std::unique_ptr<SingleInstance> channelOf(ProgramProcess &program)
    {
        // Set before the channel is built, so that it is looked up in the child's runtime
        // directory and not in the one this test was started with.
        qputenv("XDG_RUNTIME_DIR", program.environment().value(QStringLiteral("XDG_RUNTIME_DIR")).toUtf8());
        return std::make_unique<SingleInstance>(XADBHelper::baseName());
    }

    // Starts the shared program on the first call and returns the same one afterwards. If it does
    // not get ready in time, the end of its output is logged and the caller goes on to its own
    // checks.
    ProgramProcess &runningProgram()
    {
        if (!m_running) {
            m_running = std::make_unique<ProgramProcess>(m_home.path());
            m_running->start();
            if (!m_running->waitUntilReady(StartTimeoutMs))
                qWarning("%s", m_running->output().right(2000).constData());
        }
        return *m_running;
    }

    // Declared before m_running, so it is destroyed after it and the directory outlasts the
    // program that uses it.
    QTemporaryDir m_home;
    std::unique_ptr<ProgramProcess> m_running;
};

QUORVANE_TEST_MAIN(TestHandedOverLinks)
#include "tst_handedoverlinks.moc"
