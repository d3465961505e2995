#include "closerequests.h"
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
constexpr int SessionEndMs = 5000;
// The program ends at its own deadline, inside the system's wait; beyond it,
// room for a loaded machine to end the process, which the program does not
// decide (what must outlast a forced end is on disk before the deadline).
constexpr int EndWithinMs = CloseRequests::EndWithinMs + 1500;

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

// The files of writes a program kept on disk for its next start.
QStringList keptWritesFiles(const QString &home)
{
    return QDir(QDir(home).filePath(QStringLiteral("xdg_data_home/zanderwick/QuorvaneMe/kept writes")))
        .entryList(QDir::Files);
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
// sends SIGTERM, a terminal's Ctrl+C SIGINT and Ctrl+\ SIGQUIT, a closed
// terminal SIGHUP. It ends through its orderly close, which stores the
// window's size, and with the exit code 0.
class TestProgramSignals : public QObject
{
    Q_OBJECT

private slots:
    void endRequestRunsTheOrderlyClose_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGQUIT") << int(SIGQUIT);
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

    // The request comes as the main window scene is being made, a slice a
    // turn: the start ends with 0, or the orderly close does once the scene
    // is there.
    void endRequestWhileTheMainSceneIsMadeEndsWithZero()
    {
        QTemporaryDir home;
        ProgramProcess program(home.path());
        program.start();
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("Setting up the main window"), StartTimeoutMs);

        endWithSigterm(program);
        if (QTest::currentTestFailed())
            return;
        qInfo() << (program.output().contains("Start ended on the system's request") ? "the start ended"
                                                                                    : "the orderly close ran");
    }

    // The GUI thread is busy when the request comes, for longer than the
    // system waits: script is interrupted and the orderly close runs within
    // five seconds; a long layout cannot be cut short, and the orderly close
    // runs as soon as it ends. Either way the program ends with 0, the
    // window's size stored.
    void endRequestWhileTheWindowIsBusy_data()
    {
        QTest::addColumn<QByteArray>("busyWith");
        QTest::newRow("script") << QByteArray("script");
        QTest::newRow("layout") << QByteArray("layout");
    }

    void endRequestWhileTheWindowIsBusy()
    {
        QFETCH(QByteArray, busyWith);
        const bool script = busyWith == "script";
        QTemporaryDir home;
        ProgramProcess program(home.path());
        QProcessEnvironment environment = program.environment();
        environment.insert(QStringLiteral("BUSY_WITH"), QString::fromLatin1(busyWith));
        // Script runs for a minute; the layout for longer than the system waits, not as long.
        if (!script)
            environment.insert(QStringLiteral("BUSY_FOR_MS"), QString::number(2 * SessionEndMs));
        program.process().setProcessEnvironment(environment);
        program.start({}, QStringLiteral(BUSY_BINARY));
        QVERIFY(program.waitUntilReady(StartTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("busy from now"), EndTimeoutMs);
        QVERIFY(!QSettings(program.settingsFile(), QSettings::IniFormat).contains(QStringLiteral("MainWindow/width")));

        if (script) {
            endWithSigterm(program);
        } else {
            QCOMPARE(::kill(pid_t(program.process().processId()), SIGTERM), 0);
            QVERIFY(program.process().waitForFinished(EndTimeoutMs + 2 * SessionEndMs));
            QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.process().exitCode(), 0);
        }
        if (QTest::currentTestFailed())
            return;
        const QByteArray log = program.output();
        QVERIFY2(!log.contains("ending without the orderly close"), log.right(2000).constData());
        const int closed = log.indexOf("Ending on the system's request");
        QVERIFY2(closed >= 0, log.right(2000).constData());
        // After the layout's turn, not in place of its end.
        if (!script)
            QVERIFY2(log.contains("busy no more") && log.indexOf("busy no more") < closed, log.right(2000).constData());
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
    // note is being typed: the adds wait in memory. Asked to end by any of
    // the signals that end a program, the program writes the note, waits for
    // the lock as long as it can and stores everything once the lock is let
    // go. A lock never let go, or a second signal that ends the waits, and it
    // ends in time all the same, names in its log what was not saved and
    // keeps it on disk: the next start stores it, once.
    void endRequestStoresWhatWaitsForALock_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("signalsSent");
        QTest::addColumn<int>("letGoAfterMs");
        QTest::newRow("HUP, let go soon") << int(SIGHUP) << 1 << 1000;
        QTest::newRow("HUP, never let go") << int(SIGHUP) << 1 << -1;
        QTest::newRow("INT, never let go") << int(SIGINT) << 1 << -1;
        QTest::newRow("QUIT, never let go") << int(SIGQUIT) << 1 << -1;
        QTest::newRow("TERM, let go soon") << int(SIGTERM) << 1 << 1000;
        QTest::newRow("TERM, never let go") << int(SIGTERM) << 1 << -1;
        QTest::newRow("TERM twice, never let go") << int(SIGTERM) << 2 << -1;
    }

    void endRequestStoresWhatWaitsForALock()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, signalsSent);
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
        const pid_t pid = pid_t(program.process().processId());
        QCOMPARE(::kill(pid, signalNumber), 0);
        if (signalsSent > 1) {
            // Again while the close waits for the lock.
            QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains("Ending on the system's request"),
                                      program.output().right(2000).constData(), EndTimeoutMs);
            QCOMPARE(::kill(pid, signalNumber), 0);
        }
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
            QVERIFY2(log.contains("a change to the task \"Noted task\""), log.right(3000).constData());
            QVERIFY2(log.contains("saved at the next start"), log.right(3000).constData());
            if (signalsSent > 1)
                QVERIFY2(log.contains("during the close: its waits end now"), log.right(3000).constData());
            // Nothing of it is stored yet; the next start stores it all.
            QCOMPARE(HandedOverAdds::read(program.databaseFile(), WaitingAdd).tasks, 0);
            program.start();
            QVERIFY2(program.waitUntilReady(StartTimeoutMs), program.output().right(2000).constData());
            QVERIFY2(program.output().contains(QByteArray("Stored the ") + QByteArray::number(WaitingAdds + 1)
                                               + " change(s) kept at the last end"),
                     program.output().right(3000).constData());
            QCOMPARE(keptWritesFiles(home.path()), QStringList());
        }
        const HandedOverAdds::Stored stored = HandedOverAdds::read(program.databaseFile(), WaitingAdd);
        QVERIFY2(stored.broken.isEmpty(), qPrintable(stored.broken.join(QStringLiteral("; "))));
        const QStringList lost = HandedOverAdds::missing(added, stored);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("not stored: ") + lost.join(QStringLiteral(", "))));
        QCOMPARE(stored.tasks, WaitingAdds);
        const QString note = storedNote(program.databaseFile());
        QVERIFY2(note.contains(QStringLiteral("Typed before the end")), qPrintable(note));
    }

private:
    // SIGTERM, and the program ends with 0 at its own deadline.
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
