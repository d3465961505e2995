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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        for (const QString &name : {QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
                                    QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_RUNTIME_DIR")}) {
            const QString path = m_home.filePath(name.toLower());
            QDir().mkpath(path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(name, path);
        }
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.app.debug=true"));
        m_environment = environment;

        m_first.setProcessEnvironment(m_environment);
        m_first.setProcessChannelMode(QProcess::SeparateChannels);
        m_first.start(QStringLiteral(QUORVANE_BINARY), {});
        QVERIFY(m_first.waitForStarted());
    }

    void cleanupTestCase()
    {
        m_first.kill();
        m_first.waitForFinished();
    }

    void firstStartCreatesTheDatabaseAndCounts()
    {
        const QString settingsFile = m_home.filePath(QStringLiteral("xdg_config_home/zanderwick/QuorvaneMe.conf"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settingsFile)
                                     && QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("appOpenCounter")).toInt() == 1,
                                 20000);
        QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("Documents/QuorvaneMe/quorvaneme.qvd"))));
        // Start-up reaches the Inbox of the main scene.
        QTRY_VERIFY_WITH_TIMEOUT(m_firstOutput.append(m_first.readAllStandardError()).contains("\"GLOBAL INBOX\""), 20000);
        QCOMPARE(m_first.state(), QProcess::Running);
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
        second.setProcessEnvironment(m_environment);
        QElapsedTimer elapsed;
        elapsed.start();
        second.start(QStringLiteral(QUORVANE_BINARY), arguments);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(elapsed.elapsed() < 5000, "the second start waited");
        if (!arguments.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(m_firstOutput.append(m_first.readAllStandardError())
                                         .contains("Message from a second start of 32 characters"),
                                     5000);
        }
        QCOMPARE(m_first.state(), QProcess::Running);
    }

    void firstStartLogsNoSceneProblem()
    {
        m_firstOutput.append(m_first.readAllStandardError());
        for (const QByteArray &line : m_firstOutput.split('\n')) {
            if (line.isEmpty())
                continue;
            QVERIFY2(line.startsWith("quorvane.app:"), line.constData());
        }
        QVERIFY(!m_firstOutput.contains("SPLASH ERROR"));
    }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_first;
    QByteArray m_firstOutput;
};

QUORVANE_TEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
