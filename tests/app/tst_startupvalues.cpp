/*
 * Checks what the program works out as it starts: the language code for the stored setting, the
 * locale for that language, the French texts, the version strings and the launch counters. The
 * tests call the functions directly, with no window or controller. What they share is
 * process-wide, the settings and the application's version, and init puts both back before each
 * test.
 */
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
        // English has the empty code: its texts are the source texts, so it needs no translation.
        QTest::newRow("1 is English") << 1 << QString();
        QTest::newRow("2 is German") << 2 << QStringLiteral("de");
        QTest::newRow("3 is French") << 3 << QStringLiteral("fr");
        // A setting outside the known values gives English, not the system's French as 0 does.
        QTest::newRow("unknown is English") << 7 << QString();
    }
    void languageCode()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, code);
        // The row for setting 0 holds only on a French system; checked first, a wrong environment
        // shows up as such and not as a wrong code.
        QCOMPARE(QLocale::system().language(), QLocale::French);
        QCOMPARE(languageCodeForSetting(appLanguage, QLocale::system().language()), code);
    }

    void systemLanguageDecides()
    {
        // The system's language is passed in, so other systems can be tried whatever LANG says.
        QCOMPARE(languageCodeForSetting(0, QLocale::German), QStringLiteral("de"));
        QCOMPARE(languageCodeForSetting(0, QLocale::English), QString());
    }

    // A desktop may show its texts in one language and write its dates in
    // another: the system's locale is kept where it does both in the
    // program's language.
    void localeOfTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("dateLanguage");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German desktop keeps its country") << "de" << "de_AT" << int(QLocale::German) << "de_AT";
        // The dates are not in German, so Austria is dropped and the language's own default
        // country takes its place.
        QTest::newRow("German texts, C dates") << "de" << "de_AT" << int(QLocale::C) << "de_DE";
        QTest::newRow("German texts, English dates") << "de" << "de_DE" << int(QLocale::English) << "de_DE";
        QTest::newRow("French texts, English dates") << "fr" << "fr_CA" << int(QLocale::English) << "fr_FR";
        QTest::newRow("French desktop keeps its country") << "fr" << "fr_CA" << int(QLocale::French) << "fr_CA";
        QTest::newRow("French setting on a German desktop") << "fr" << "de_DE" << int(QLocale::German) << "fr_FR";
        // With the empty code the system's locale stays even though the dates are German.
        QTest::newRow("English keeps the system") << "" << "en_GB" << int(QLocale::German) << "en_GB";
    }
    void localeOfTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(int, dateLanguage);
        QFETCH(QString, locale);
        // The name holds language and country, so de_AT and de_DE count as different.
        QCOMPARE(localeForLanguage(code, QLocale(system), QLocale::Language(dateLanguage)).name(), locale);
    }

    void frenchTranslatorsTranslate()
    {
        const QString source = QStringLiteral("Loading Resources...");
        // Compared before the translators are in, so the French text below is known to come from
        // them.
        QCOMPARE(QCoreApplication::translate("main", "Loading Resources..."), source);
        installTranslators(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("main", "Loading Resources..."),
                 QStringLiteral("Chargement des ressources..."));
        QCOMPARE(QCoreApplication::translate("MainSceneWindow", "Loading..."), QStringLiteral("Chargement..."));
    }

    void versionString()
    {
        QCOMPARE(currentVersionString(), QStringLiteral("QuorvaneMe 4.0"));
        QCoreApplication::setApplicationVersion(QStringLiteral("5"));
        QCOMPARE(currentVersionString(), QStringLiteral("QuorvaneMe 5"));
        // The label still ends in 4 with the version at 5: it does not follow the application's
        // version.
        QCOMPARE(fullProductLabel(), QStringLiteral("Quorvane:Me 4"));
    }

    void firstStart()
    {
        updateLaunchCounters();
        QSettings settings;
        // A missing or malformed text gives a null QUuid, so this covers both.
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
        // Two starts of 4.0 leave both counters at 2; this one makes the total 3 and sets the
        // version's own counter back to 1.
        updateLaunchCounters();
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 3);
        QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("lastOpenedVersion")).toString(), QStringLiteral("QuorvaneMe 4.1"));
    }
};

QUORVANE_TEST_MAIN(TestStartupValues)
#include "tst_startupvalues.moc"
