#include "startup.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtTest>

class TestStartupValues : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0.6.0"));
    }

    void languageCode_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("code");
        // The test runs with LANG=fr: 0 follows the system.
        QTest::newRow("0 follows the French system") << 0 << QStringLiteral("fr");
        QTest::newRow("1 is English") << 1 << QString();
        QTest::newRow("2 is German") << 2 << QStringLiteral("de");
        QTest::newRow("3 is French") << 3 << QStringLiteral("fr");
        QTest::newRow("unknown is English") << 7 << QString();
    }
    void languageCode()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, code);
        QCOMPARE(QLocale::system().language(), QLocale::French);
        QCOMPARE(languageCodeForSetting(appLanguage, QLocale::system().language()), code);
    }

    void systemLanguageDecides()
    {
        QCOMPARE(languageCodeForSetting(0, QLocale::German), QStringLiteral("de"));
        QCOMPARE(languageCodeForSetting(0, QLocale::English), QString());
    }

    void frenchTranslatorsTranslate()
    {
        const QString source = QStringLiteral("Loading Resources...");
        QCOMPARE(QCoreApplication::translate("main", "Loading Resources..."), source);
        installTranslators(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("main", "Loading Resources..."),
                 QStringLiteral("Chargement des ressources..."));
        QCOMPARE(QCoreApplication::translate("mainWindows", "Loading..."), QStringLiteral("Chargement..."));
    }

    void versionString()
    {
        QCOMPARE(currentVersionString(), QStringLiteral("QuorvaneMe 4.0"));
        QCoreApplication::setApplicationVersion(QStringLiteral("5"));
        QCOMPARE(currentVersionString(), QStringLiteral("QuorvaneMe 5"));
        QCOMPARE(fullProductLabel(), QStringLiteral("Quorvane:Me 4"));
    }

    void firstStart()
    {
        updateLaunchCounters();
        QSettings settings;
        QVERIFY(!QUuid(settings.value(QStringLiteral("UUID")).toString()).isNull());
        QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("lastOpenedVersion")).toString(), QStringLiteral("QuorvaneMe 4.0"));
    }

    void sameVersionCountsOn()
    {
        updateLaunchCounters();
        const QString uuid = QSettings().value(QStringLiteral("UUID")).toString();
        updateLaunchCounters();
        updateLaunchCounters();
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("UUID")).toString(), uuid);
        QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 3);
        QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 3);
    }

    void newVersionRestartsItsCounter()
    {
        updateLaunchCounters();
        updateLaunchCounters();
        QCoreApplication::setApplicationVersion(QStringLiteral("4.1.0.0"));
        updateLaunchCounters();
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 3);
        QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("lastOpenedVersion")).toString(), QStringLiteral("QuorvaneMe 4.1"));
    }
};

QUORVANE_TEST_MAIN(TestStartupValues)
#include "tst_startupvalues.moc"
