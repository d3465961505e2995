#include "handedoveradds.h"
#include "lockholder.h"
#include "phonepeer.h"
#include "programprocess.h"
#include "singleinstance.h"
#include "startquestions.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
constexpr int StartTimeoutMs = 30000;
constexpr int EndTimeoutMs = 15000;
// What the system waits before it ends a program by force.
constexpr int EndWithinMs = 5000;

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr int WaitingAdds = 20;
// The first add waits out the lock before it is kept.
constexpr int HandOverTimeoutMs = 15000;
const QString WaitingAdd = QStringLiteral("Waiting add");
const QString CheckConnection = QStringLiteral("CHECK");

// The first value a read gives in the file; an empty string when none.
QString storedValue(const QString &databaseFile, const QString &read)
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CheckConnection);
        db.setDatabaseName(databaseFile);
        QSqlQuery query(db);
        if (db.open() && query.exec(read) && query.next())
            value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(CheckConnection);
    return value;
}

// The note of the task "Noted task", as the file holds it.
QString storedNote(const QString &databaseFile)
{
    return storedValue(databaseFile, QStringLiteral("select coalesce(comment, '') from aiitems where name = 'Noted task'"));
}

// The port of the program's Wi-Fi sync server, as its trace names it; 0 until then.
quint16 syncServerPort(ProgramProcess &program)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Bonjour Server started on Port\\s+(\\d+)")).match(QString::fromUtf8(program.output()));
    return match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
}
} // namespace

// The real program, in use, asked to end by the system: a logout or shutdown
// sends SIGTERM, a terminal's Ctrl+C SIGINT. It ends through its orderly
// close, which stores the window's size, and with the exit code 0.
class TestProgramSignals : public QObject
{
    Q_OBJECT

private slots:
    void endRequestRunsTheOrderlyClose_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void endRequestRunsTheOrderlyClose()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir home;
        ProgramProcess program(home.path());
        program.start();
        QVERIFY(program.waitUntilReady(StartTimeoutMs));
        // In use: a task arrives while it runs.
        QProcess second;
        second.setProcessEnvironment(program.environment());
        second.start(QStringLiteral(QUORVANE_BINARY), {QStringLiteral("quorvane:///add?name=Arrived")});
        QVERIFY(second.waitForFinished(EndTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("Message from a second start"), EndTimeoutMs);
        // The first start sized the window; only the close stores its size.
        QVERIFY(!QSettings(program.settingsFile(), QSettings::IniFormat).contains(QStringLiteral("MainWindow/width")));

        QCOMPARE(::kill(pid_t(program.process().processId()), signalNumber), 0);
        QVERIFY(program.process().waitForFinished(EndTimeoutMs));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        const QSettings settings(program.settingsFile(), QSettings::IniFormat);
        QVERIFY(settings.value(QStringLiteral("MainWindow/width")).toInt() > 0);
        QVERIFY(settings.value(QStringLiteral("MainWindow/height")).toInt() > 0);
    }

    // A start-up question about the database is up: the request ends the
    // start with 0, the file as it was.
    void endRequestDuringAStartQuestionEndsWithZero()
    {
        QTemporaryDir home;
        ProgramProcess program(home.path());
        QVERIFY(writeDamagedDatabase(program.databaseFile()));
        const QByteArray before = fileContents(program.databaseFile());
        program.start();
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("DB open error"), StartTimeoutMs);

        endWithSigterm(program);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program.output().contains("Start ended on the system's request"));
        QCOMPARE(fileContents(program.databaseFile()), before);
    }

    // The GUI thread is busy for a minute when the request comes: script is
    // interrupted and the orderly close runs; a long layout cannot be cut
    // short, and the program ends without it. Either way it ends within five
    // seconds, with 0, the window's size stored.
    void endRequestWhileTheWindowIsBusy_data()
    {
        QTest::addColumn<QByteArray>("busyWith");
        QTest::addColumn<QByteArray>("endedBy");
        QTest::newRow("script") << QByteArray("script") << QByteArray("Ending on the system's request");
        QTest::newRow("layout") << QByteArray("layout") << QByteArray("ending without the orderly close");
    }

    void endRequestWhileTheWindowIsBusy()
    {
        QFETCH(QByteArray, busyWith);
        QFETCH(QByteArray, endedBy);
        QTemporaryDir home;
        ProgramProcess program(home.path());
        QProcessEnvironment environment = program.environment();
        environment.insert(QStringLiteral("BUSY_WITH"), QString::fromLatin1(busyWith));
        program.process().setProcessEnvironment(environment);
        program.start({}, QStringLiteral(BUSY_BINARY));
        QVERIFY(program.waitUntilReady(StartTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("busy from now"), EndTimeoutMs);
        QVERIFY(!QSettings(program.settingsFile(), QSettings::IniFormat).contains(QStringLiteral("MainWindow/width")));

        endWithSigterm(program);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(program.output().contains(endedBy), program.output().right(2000).constData());
        const QSettings settings(program.settingsFile(), QSettings::IniFormat);
        QVERIFY(settings.value(QStringLiteral("MainWindow/width")).toInt() > 0);
        QVERIFY(settings.value(QStringLiteral("MainWindow/height")).toInt() > 0);
    }

    // Phones of as many hosts have paired and wait for the user's answer, one
    // question on show and the others behind it: the request still ends the
    // program with 0 in time, by its own close, and no phone was allowed.
    void endRequestWithPairingQuestionsWaiting_data()
    {
        QTest::addColumn<int>("phones");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
    }

    void endRequestWithPairingQuestionsWaiting()
    {
        QFETCH(int, phones);
        QTemporaryDir home;
        ProgramProcess program(home.path());
        {
            QSettings settings(program.settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("enableWiFiServer"), 1);
        }
        program.start();
        QVERIFY(program.waitUntilReady(StartTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(syncServerPort(program) != 0, EndTimeoutMs);
        const quint16 port = syncServerPort(program);
        for (int phone = 0; phone < phones; ++phone) {
            PhonePeer peer;
            QVERIFY(peer.connectTo(port, QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + phone))));
            QVERIFY(peer.firstSync().contains(QStringLiteral("-FIRST SYNC")));
            // Asked about, the phone is sent away until the user answers.
            peer.sendLine(QStringLiteral("+GET SYNC PHONE-%1").arg(phone));
            QVERIFY(peer.waitForDisconnected());
        }

        endWithSigterm(program);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(program.output().contains("Ending on the system's request"), program.output().right(2000).constData());
        QVERIFY2(!program.output().contains("ending without the orderly close"), program.output().right(2000).constData());
        QCOMPARE(storedValue(program.databaseFile(),
                             QStringLiteral("select count(*) from aiconfig where ckey like 'syncpartner.host.%'")),
                 QStringLiteral("0"));
    }

    // Another program holds the database's lock while tasks are added and a
    // note is being typed: the adds wait in memory. Asked to end, the program
    // writes the note, waits for the lock as long as it can and stores
    // everything once the lock is let go; a lock never let go, and it ends in
    // time all the same, logging what was not saved.
    void endRequestStoresWhatWaitsForALock_data()
    {
        QTest::addColumn<int>("letGoAfterMs");
        QTest::newRow("let go soon") << 1000;
        QTest::newRow("never let go") << -1;
    }

    void endRequestStoresWhatWaitsForALock()
    {
        QFETCH(int, letGoAfterMs);
        QTemporaryDir home;
        ProgramProcess program(home.path());
        program.start({}, QStringLiteral(NOTING_BINARY));
        QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains("note open"), program.output().right(2000).constData(),
                                  StartTimeoutMs);
        LockHolder otherProgram(program.databaseFile(), QStringLiteral("begin immediate"), 60000);
        otherProgram.hold();
        program.process().write("type\n");
        QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains("note typed"), program.output().right(2000).constData(),
                                  EndTimeoutMs);
        const std::unique_ptr<SingleInstance> channel = HandedOverAdds::channelOf(program);
        QStringList added;
        for (int i = 1; i <= WaitingAdds; ++i) {
            added << WaitingAdd + QStringLiteral(" %1").arg(i);
            const SingleInstance::Answer answer = channel->sendMessage(HandedOverAdds::linkOf(added.last()), HandOverTimeoutMs);
            QVERIFY2(answer.kind == SingleInstance::Answer::Kind::NotSavedYet, qPrintable(answer.reason));
        }
        QVERIFY(!storedNote(program.databaseFile()).contains(QStringLiteral("Typed before the end")));

        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(::kill(pid_t(program.process().processId()), SIGTERM), 0);
        if (letGoAfterMs >= 0) {
            QTest::qWait(letGoAfterMs);
            otherProgram.letGo();
        }
        QVERIFY(program.process().waitForFinished(EndTimeoutMs));
        QVERIFY2(elapsed.elapsed() < EndWithinMs, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        otherProgram.letGo();
        otherProgram.wait();

        const QByteArray log = program.output();
        if (letGoAfterMs < 0) {
            QVERIFY2(log.contains(QByteArray("Ended with ") + QByteArray::number(WaitingAdds + 1) + " change(s) not saved"),
                     log.right(3000).constData());
            QVERIFY2(log.contains("the new task \"Waiting add 20\""), log.right(3000).constData());
            return;
        }
        const HandedOverAdds::Stored stored = HandedOverAdds::read(program.databaseFile(), WaitingAdd);
        QVERIFY2(stored.broken.isEmpty(), qPrintable(stored.broken.join(QStringLiteral("; "))));
        const QStringList lost = HandedOverAdds::missing(added, stored);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("not stored: ") + lost.join(QStringLiteral(", "))));
        const QString note = storedNote(program.databaseFile());
        QVERIFY2(note.contains(QStringLiteral("Typed before the end")), qPrintable(note));
    }

private:
    // SIGTERM, and the program ends with 0 within the time the system waits.
    static void endWithSigterm(ProgramProcess &program)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(::kill(pid_t(program.process().processId()), SIGTERM), 0);
        QVERIFY(program.process().waitForFinished(EndTimeoutMs));
        QVERIFY2(elapsed.elapsed() < EndWithinMs, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
    }
};

QUORVANE_TEST_MAIN(TestProgramSignals)
#include "tst_programsignals.moc"
