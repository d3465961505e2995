#include "programprocess.h"
#include "testenvironment.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program: a first start in an empty HOME, then second starts
// that must hand over to it.
class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_first.start();
        QVERIFY(m_first.process().waitForStarted());
    }

    void firstStartCreatesTheDatabaseAndCounts()
    {
        const QString settingsFile = m_first.settingsFile();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settingsFile)
                                     && QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("appOpenCounter")).toInt() == 1,
                                 20000);
        QVERIFY(QFile::exists(m_first.databaseFile()));
        // Start-up reaches the Inbox of the main scene.
        QVERIFY(m_first.waitUntilReady(20000));
        QCOMPARE(m_first.process().state(), QProcess::Running);
    }

    void secondStartEndsAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("without argument") << QStringList();
        QTest::newRow("with a link") << QStringList(QStringLiteral("quorvane:///add?name=Handed over"));
    }
    void secondStartEndsAtOnce()
    {
        QFETCH(QStringList, arguments);
        QProcess second;
        second.setProcessEnvironment(m_first.environment());
        QElapsedTimer elapsed;
        elapsed.start();
        second.start(QStringLiteral(QUORVANE_BINARY), arguments);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(elapsed.elapsed() < 5000, "the second start waited");
        if (!arguments.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(m_first.output().contains("Message from a second start of 32 characters"), 5000);
        }
        QCOMPARE(m_first.process().state(), QProcess::Running);
    }

    void firstStartLogsNoSceneProblem()
    {
        for (const QByteArray &line : m_first.output().split('\n')) {
            if (line.isEmpty())
                continue;
            QVERIFY2(line.startsWith("quorvane.app:"), line.constData());
        }
        QVERIFY(!m_first.output().contains("SPLASH ERROR"));
    }

    // The scenes are compiled into the program: a user's very first start,
    // with no cache of compiled scenes yet, compiles none of them.
    void aFirstStartCompilesNoSceneOfItsOwn()
    {
        QTemporaryDir home;
        ProgramProcess first(home.path());
        QProcessEnvironment environment = first.environment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("quorvane.app.debug=true;qt.qml.diskcache.debug=true"));
        // Its cache in its own HOME, not the tests' shared one.
        environment.remove(QStringLiteral("QML_DISK_CACHE_PATH"));
        first.process().setProcessEnvironment(environment);
        first.start();
        QVERIFY(first.waitUntilReady(20000));
        // The engine looks into its cache only for a scene it compiles itself.
        const QList<QByteArray> lookups = first.output().split('\n');
        QStringList compiled;
        for (const QByteArray &line : lookups) {
            if (line.startsWith("qt.qml.diskcache:") && line.contains("qrc:/")
                && !line.contains("qrc:/ExtrasImports/"))
                compiled << QString::fromUtf8(line);
        }
        QVERIFY2(compiled.isEmpty(), qPrintable(compiled.join(QLatin1Char('\n'))));
        QVERIFY(first.output().contains("qt.qml.diskcache:"));
    }

private:
    QTemporaryDir m_home;
    ProgramProcess m_first{m_home.path()};
};

QUORVANE_TEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
