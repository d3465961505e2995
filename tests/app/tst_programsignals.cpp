#include "programprocess.h"
#include "testenvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
constexpr int StartTimeoutMs = 30000;
constexpr int EndTimeoutMs = 15000;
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
};

QUORVANE_TEST_MAIN(TestProgramSignals)
#include "tst_programsignals.moc"
